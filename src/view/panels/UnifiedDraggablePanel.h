#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lumetra {

class InputDispatcher;

/// Base of the side panels that the user drags about, shown by `DraggablePanel.qml`. Dropped near an edge or a corner
/// of its area, a panel snaps to it and turns its side button, which opens and closes it, to that edge.
///
/// Lengths are pixels of that area, from its top-left corner. The area ends where the editor's bottom bar begins.
class UnifiedDraggablePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    // What the screen measures.
    Q_PROPERTY(QSizeF areaSize MEMBER m_areaSize NOTIFY geometryChanged)
    Q_PROPERTY(QSizeF rowsSize MEMBER m_rowsSize NOTIFY geometryChanged)
    Q_PROPERTY(qreal labelWidth MEMBER m_labelWidth NOTIFY geometryChanged)
    // Where it is to put things; the last two are within the frame.
    Q_PROPERTY(QRectF frame READ frame NOTIFY arranged)
    Q_PROPERTY(QRectF sidebar READ sidebar NOTIFY arranged)
    Q_PROPERTY(QPointF rowsPosition READ rowsPosition NOTIFY arranged)
    Q_PROPERTY(bool rotated READ isRotated NOTIFY arranged)
    /// Clockwise, for an arrow that points right. It points to the edge while the panel is open.
    Q_PROPERTY(int arrowRotation READ arrowRotation NOTIFY arranged)
    Q_PROPERTY(bool open READ isOpen NOTIFY arranged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QString sidebarLabel READ sidebarLabel NOTIFY sidebarLabelChanged)

public:
    ~UnifiedDraggablePanel() override;

    /// Always inside the area.
    QRectF frame() const;
    QRectF sidebar() const;
    QPointF rowsPosition() const;
    Qt::Edge edge() const { return m_edge; }
    bool isRotated() const { return m_edge == Qt::TopEdge || m_edge == Qt::BottomEdge; }
    int arrowRotation() const;
    bool isOpen() const { return m_open; }
    bool isActive() const { return m_active; }
    const QString& sidebarLabel() const { return m_sidebarLabel; }

    /// From the first to the last of these, the editor takes no input.
    Q_INVOKABLE void OnBeginDrag(QPointF pointer);
    Q_INVOKABLE void OnDrag(QPointF pointer);
    Q_INVOKABLE void OnEndDrag(QPointF pointer);
    /// Does nothing for a point that is near no edge.
    void snapToEdge(QPointF point);
    /// Opens or closes the rows.
    Q_INVOKABLE void changeStance();
    Q_INVOKABLE virtual void onApplyButtonPressed() = 0;

Q_SIGNALS:
    void geometryChanged();
    void arranged();
    void activeChanged();
    void sidebarLabelChanged();

protected:
    /// It starts hidden and open, in the top-right corner. `input` is that of its editor.
    UnifiedDraggablePanel(InputDispatcher& input, QObject* parent);

    void setActive(bool active);
    void setSidebarLabel(const QString& label);

private:
    QSizeF size() const;
    qreal sidebarLength() const;
    void placePivotAt(QPointF point);
    void stopDragging();

    InputDispatcher& m_input;
    QSizeF m_areaSize{0, 0};
    QSizeF m_rowsSize{0, 0};
    qreal m_labelWidth = 0;
    QString m_sidebarLabel;
    bool m_active = false;
    bool m_open = true;
    Qt::Edge m_edge = Qt::RightEdge;
    /// This point of the panel lies on that point of the area. Both are fractions, so a resize keeps the placement.
    QPointF m_pivot{1, 0};
    QPointF m_anchor{1, 0};
    /// From the pivot to the pointer; present during a drag.
    std::optional<QPointF> m_dragpointOffset;
};

} // namespace lumetra
