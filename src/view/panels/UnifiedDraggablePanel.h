#pragma once

#include "view/panels/DockedPanel.h"

namespace lumetra {

/// Base of the side panels that `DraggablePanel.qml` shows: rows, and a side button that opens and closes them and
/// lies at the edge where the panel is docked.
class UnifiedDraggablePanel : public lumetra::DockedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    // What the screen measures.
    Q_PROPERTY(QSizeF rowsSize MEMBER m_rowsSize NOTIFY geometryChanged)
    Q_PROPERTY(qreal labelWidth MEMBER m_labelWidth NOTIFY geometryChanged)
    // Where it is to put things within the frame.
    Q_PROPERTY(QRectF sidebar READ sidebar NOTIFY arranged)
    Q_PROPERTY(QPointF rowsPosition READ rowsPosition NOTIFY arranged)
    /// Clockwise, for an arrow that points right. It points to the edge while the panel is open.
    Q_PROPERTY(int arrowRotation READ arrowRotation NOTIFY arranged)
    Q_PROPERTY(bool open READ isOpen NOTIFY arranged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QString sidebarLabel READ sidebarLabel NOTIFY sidebarLabelChanged)

public:
    QRectF sidebar() const;
    QPointF rowsPosition() const;
    int arrowRotation() const;
    bool isOpen() const { return m_open; }
    bool isActive() const { return m_active; }
    const QString& sidebarLabel() const { return m_sidebarLabel; }

    /// Opens or closes the rows.
    Q_INVOKABLE void changeStance();
    Q_INVOKABLE virtual void onApplyButtonPressed() = 0;

Q_SIGNALS:
    void activeChanged();
    void sidebarLabelChanged();

protected:
    /// It starts hidden and open, by default in the top-right corner.
    UnifiedDraggablePanel(InputDispatcher& input, QObject* parent,
                          const Placement& start = {Qt::RightEdge, {1, 0}, {1, 0}})
        : DockedPanel(input, start, parent) {}

    /// How far the panel reaches from its edge: closed, which is the side button alone, and open.
    virtual qreal closedPanelWidth() const;
    virtual qreal openPanelWidth(qreal rowsWidth) const;

    void setActive(bool active);
    void setSidebarLabel(const QString& label);

private:
    QSizeF sizeAt(Qt::Edge edge) const override;

    QSizeF m_rowsSize{0, 0};
    qreal m_labelWidth = 0;
    QString m_sidebarLabel;
    bool m_active = false;
    bool m_open = true;
};

} // namespace lumetra
