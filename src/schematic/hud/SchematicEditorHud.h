#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// What the schematic editor's buttons do, and what its toolbar and status bar show.
class SchematicEditorHud : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The name of the active tool's button.
    Q_PROPERTY(QString activeTool READ activeTool NOTIFY activeToolChanged)
    Q_PROPERTY(QString mousePositionText READ MousePositionText NOTIFY pointerChanged)
    /// Empty without a selection.
    Q_PROPERTY(QString selectionInfo MEMBER m_selectionInfo NOTIFY selectionChanged)

public:
    explicit SchematicEditorHud(QObject* parent = nullptr);

    static QString activeTool();
    static QString MousePositionText();

    Q_INVOKABLE void onViewModeClicked();
    Q_INVOKABLE void onSelectBtnClicked();
    Q_INVOKABLE void onRubberwireBtnClicked();
    Q_INVOKABLE void OnMacroBtnClicked();

    /// Deselects, or puts away the part being placed.
    Q_INVOKABLE void onActionBackBtnClicked();
    Q_INVOKABLE void onActionDeleteBtnClicked();
    Q_INVOKABLE void onActionDuplicateBtnClicked();
    Q_INVOKABLE void onActionRotateBtnClicked();
    Q_INVOKABLE void onActionMirrorVerticalBtnClicked();
    /// Moves each selected symbol onto the sheet's grid, as one step.
    Q_INVOKABLE void onActionSnapToGridBtnClicked();

Q_SIGNALS:
    void activeToolChanged();
    void pointerChanged();
    void selectionChanged();

private:
    void countSelection();

    QString m_selectionInfo;
};

} // namespace lumetra
