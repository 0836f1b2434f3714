#pragma once

#include "view/panels/DockedPanel.h"

namespace lumetra {

/// Places the floating menu: a strip of buttons that lies along the edge where it is docked, and shrinks when that edge
/// is too short. It starts in the top-left corner.
class DraggablePanelHandler : public lumetra::DockedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    /// Upright and unscaled.
    Q_PROPERTY(QSizeF stripSize MEMBER m_stripSize NOTIFY geometryChanged)
    Q_PROPERTY(qreal preferredScale MEMBER m_preferredScale NOTIFY geometryChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY arranged)
    /// Where the menu would snap; empty unless it is being dragged near an edge.
    Q_PROPERTY(QRectF ghostPanel READ ghostPanel NOTIFY arranged)
    /// The way from one button of an open row to the next, away from the edge: a unit vector.
    Q_PROPERTY(QPoint rowDirection READ rowDirection NOTIFY arranged)

public:
    qreal scale() const { return scaleAt(edge()); }
    QRectF ghostPanel() const { return frameAfterDrop().value_or(QRectF()); }
    QPoint rowDirection() const;

protected:
    explicit DraggablePanelHandler(QObject* parent);

private:
    QSizeF sizeAt(Qt::Edge edge) const override;
    qreal scaleAt(Qt::Edge edge) const;

    QSizeF m_stripSize{0, 0};
    qreal m_preferredScale = 1;
};

} // namespace lumetra
