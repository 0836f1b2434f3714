/*
 * Works out the size of the panel's frame and where the side button and the rows lie in it, from
 * the measured rows and label, the docked edge and whether the panel is open. At the left and
 * right edges the panel opens in width, at the top and bottom in height.
 */
#include "view/panels/UnifiedDraggablePanel.h"

namespace lumetra {
namespace {

constexpr qreal SIDEBAR_WIDTH = 36;
/// Across the side button; along it the rows get more room.
constexpr qreal ROW_MARGIN = 12;
constexpr qreal ROOM_BESIDE_UPRIGHT_ROWS = 52;
constexpr qreal ROOM_BESIDE_ROTATED_ROWS = 56;
constexpr qreal ROOM_BESIDE_LABEL = 80;

} // namespace

qreal UnifiedDraggablePanel::closedPanelWidth() const {
    return SIDEBAR_WIDTH;
}

// Rows 200 wide give 36 + 200 + 2 * 12 = 260.
qreal UnifiedDraggablePanel::openPanelWidth(qreal rowsWidth) const {
    return closedPanelWidth() + rowsWidth + 2 * ROW_MARGIN;
}

// Opening changes only the extent away from the edge. Upright rows of 200 by 300 with a label of
// 100 give 260 by max(352, 180) = 352 when open, and 36 by 352 when closed.
QSizeF UnifiedDraggablePanel::sizeAt(Qt::Edge edge) const {
    const auto reach = [this](qreal rows) { return m_open ? openPanelWidth(rows) : closedPanelWidth(); };
    if (isRotatedAt(edge))
        return {m_rowsSize.width() + ROOM_BESIDE_ROTATED_ROWS, reach(m_rowsSize.height())};
    return {reach(m_rowsSize.width()),
            std::max(m_rowsSize.height() + ROOM_BESIDE_UPRIGHT_ROWS, m_labelWidth + ROOM_BESIDE_LABEL)};
}

QRectF UnifiedDraggablePanel::sidebar() const {
    const QSizeF whole = sizeAt(edge());
    const qreal width = closedPanelWidth();
    if (isRotated())
        return {0, edge() == Qt::TopEdge ? 0 : whole.height() - width, whole.width(), width};
    return {edge() == Qt::LeftEdge ? 0 : whole.width() - width, 0, width, whole.height()};
}

// Centres the rows in the space that the side button leaves, by moving them half its width away
// from the docked edge. At the right edge, a frame of 260 and rows of 200 give 30 - 18 = 12, which
// is the row margin.
QPointF UnifiedDraggablePanel::rowsPosition() const {
    const qreal shift = closedPanelWidth() / (edge() == Qt::LeftEdge || edge() == Qt::TopEdge ? 2 : -2);
    const QSizeF centred = (sizeAt(edge()) - m_rowsSize) / 2;
    return (QPointF(centred.width(), centred.height()) + (isRotated() ? QPointF(0, shift) : QPointF(shift, 0)))
        .toPoint();
}

int UnifiedDraggablePanel::arrowRotation() const {
    const int toEdge = edge() == Qt::RightEdge ? 0 : edge() == Qt::BottomEdge ? 90 : edge() == Qt::LeftEdge ? 180 : 270;
    // Closed at the top edge, 270 + 180 = 450 wraps to 90, so the arrow points down, the way the
    // panel opens.
    return m_open ? toEdge : (toEdge + 180) % 360;
}

void UnifiedDraggablePanel::changeStance() {
    m_open = !m_open;
    Q_EMIT arranged();
}

void UnifiedDraggablePanel::setActive(bool active) {
    if (!active)
        stopDragging();
    if (std::exchange(m_active, active) != active)
        Q_EMIT activeChanged();
}

void UnifiedDraggablePanel::setSidebarLabel(const QString& label) {
    m_sidebarLabel = label;
    Q_EMIT sidebarLabelChanged();
}

} // namespace lumetra
