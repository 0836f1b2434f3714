/*
 * Works out the menu's size, scale and row direction for the edge where it is docked.
 */
#include "view/classic/menu/DraggablePanelHandler.h"

#include "editor/InputHandler.h"

namespace lumetra {

DraggablePanelHandler::DraggablePanelHandler(QObject* parent)
    : DockedPanel(InputHandler::Instance(), {Qt::LeftEdge, {0, 0}, {0, 0}}, parent) {}

QPoint DraggablePanelHandler::rowDirection() const {
    const int inwards = edge() == Qt::LeftEdge || edge() == Qt::TopEdge ? 1 : -1;
    return isRotated() ? QPoint(0, inwards) : QPoint(inwards, 0);
}

QSizeF DraggablePanelHandler::sizeAt(Qt::Edge edge) const {
    return (isRotatedAt(edge) ? m_stripSize.transposed() : m_stripSize) * scaleAt(edge);
}

qreal DraggablePanelHandler::scaleAt(Qt::Edge edge) const {
    if (m_stripSize.isEmpty() || areaSize().isEmpty())
        return m_preferredScale;
    const qreal room = isRotatedAt(edge) ? areaSize().width() : areaSize().height();
    // The strip's length has to fit along the edge, and the preferred scale is the upper bound. A
    // strip of 60 by 600 on an edge of 300 gets 0.5, and so measures 30 by 300.
    return std::min(m_preferredScale, room / m_stripSize.height());
}

} // namespace lumetra
