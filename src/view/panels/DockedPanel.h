#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lumetra {

class InputDispatcher;

/// Base of whatever the user drags about over an editor, by a `PanelGrip`. Dropped near an edge or a corner of its
/// area, a panel snaps to it and turns to that edge; a corner counts as its side.
///
/// Lengths are pixels of that area, from its top-left corner. The area ends where the editor's bottom bar begins.
class DockedPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QSizeF areaSize MEMBER m_areaSize NOTIFY geometryChanged)
    Q_PROPERTY(QRectF frame READ frame NOTIFY arranged)
    Q_PROPERTY(Qt::Edge edge READ edge NOTIFY arranged)
    /// It lies along the top or the bottom.
    Q_PROPERTY(bool rotated READ isRotated NOTIFY arranged)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY arranged)

public:
    ~DockedPanel() override;

    /// Inside the area, except during a drag, so a resize loses no panel.
    QRectF frame() const { return m_drag ? frameOf(m_placement) : keptInside(frameOf(m_placement)); }
    Qt::Edge edge() const { return m_placement.edge; }
    bool isRotated() const { return isRotatedAt(edge()); }
    bool isDragging() const { return m_drag.has_value(); }

    /// From the first to the last of these, the editor takes no input.
    Q_INVOKABLE void OnBeginDrag(QPointF pointer);
    Q_INVOKABLE void OnDrag(QPointF pointer);
    Q_INVOKABLE void OnEndDrag(QPointF pointer);
    /// Does nothing for a point that is near no edge.
    void snapToEdge(QPointF point);

Q_SIGNALS:
    /// Something that the screen measures has changed.
    void geometryChanged();
    void arranged();

protected:
    struct Placement {
        Qt::Edge edge;
        /// This point of the panel lies on that point of the area. Both are fractions, which a resize keeps.
        QPointF pivot;
        QPointF anchor;
    };

    /// `input` is that of its editor.
    DockedPanel(InputDispatcher& input, const Placement& start, QObject* parent);

    static bool isRotatedAt(Qt::Edge edge) { return edge == Qt::TopEdge || edge == Qt::BottomEdge; }

    virtual QSizeF sizeAt(Qt::Edge edge) const = 0;
    QSizeF areaSize() const { return m_areaSize; }
    /// Where the panel would snap if it were dropped now.
    std::optional<QRectF> frameAfterDrop() const;
    void stopDragging();

private:
    struct Drag {
        QPointF pointer;
        /// From the pivot to the pointer.
        QPointF dragpointOffset;
    };

    QRectF frameOf(const Placement& placement) const;
    QRectF keptInside(const QRectF& frame) const;
    std::optional<Placement> placementNear(QPointF point) const;
    QPointF fractionOfArea(QPointF point) const;

    InputDispatcher& m_input;
    QSizeF m_areaSize{0, 0};
    Placement m_placement;
    std::optional<Drag> m_drag;
};

} // namespace lumetra
