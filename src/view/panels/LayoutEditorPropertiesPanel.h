#pragma once

#include "view/panels/LayoutEditorProperty.h"

namespace lumetra {

/// Edits the element that the active tool reports: a preview, or a picked element together with all selected ones of
/// its kind. In the board mode it edits the board. The rows follow the element through undo and synchronisation.
class LayoutEditorPropertiesPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY subjectChanged)
    Q_PROPERTY(QString panelLabel READ panelLabel NOTIFY subjectChanged)
    /// How many elements of the design an apply changes.
    Q_PROPERTY(int targetCount READ targetCount NOTIFY subjectChanged)
    /// A row shows something that has not been applied.
    Q_PROPERTY(bool pending MEMBER m_pending NOTIFY pendingChanged)
    Q_PROPERTY(lumetra::LayoutEditorShapeProperty* shapeProperty MEMBER m_shape CONSTANT)
    Q_PROPERTY(lumetra::LayoutEditorTextProperty* textProperty MEMBER m_text CONSTANT)
    Q_PROPERTY(QList<QObject*> numberProperties MEMBER m_numbers CONSTANT)
    Q_PROPERTY(QList<QObject*> switchProperties MEMBER m_switches CONSTANT)
    Q_PROPERTY(lumetra::LayoutEditorProperty* rasterProperty READ rasterProperty CONSTANT)

public:
    explicit LayoutEditorPropertiesPanel(QObject* parent = nullptr);

    bool isShown() const { return m_subject != nullptr; }
    QString panelLabel() const;
    int targetCount() const { return m_targetCount; }
    LayoutEditorProperty* rasterProperty() const { return m_rows.at(ElementProperties::Property::Raster); }

    /// Writes all rows.
    Q_INVOKABLE void OnApplyButtonPressed();
    /// Multiplies the board's raster and applies it, unless that passes a limit.
    Q_INVOKABLE void scaleRaster(float factor);

Q_SIGNALS:
    void subjectChanged();
    void pendingChanged();

private:
    static ElementPtr findSubject();

    void followSubject();
    void showRows();
    void reloadChangedValues();
    void setPending(bool pending);

    LayoutEditorShapeProperty* m_shape = new LayoutEditorShapeProperty(this);
    LayoutEditorTextProperty* m_text = new LayoutEditorTextProperty(this);
    QList<QObject*> m_numbers;
    QList<QObject*> m_switches;
    std::map<ElementProperties::Property, LayoutEditorProperty*> m_rows;

    ElementPtr m_subject;
    /// The subject's values when the rows last took them.
    ElementProperties::Values m_loadedValues;
    int m_targetCount = 0;
    bool m_pending = false;
    /// The rows are being changed by the panel, not by the user.
    bool m_busy = false;
};

} // namespace lumetra
