/*
 * Works out where a panel lies from its placement: the edge it faces, a pivot in the panel and an
 * anchor in the area. A drag moves the anchor alone, so the panel keeps its edge and size until
 * the drop, when `placementNear` may replace all three. The frame is never stored but computed on
 * each read, and `arranged` tells the view to read it again.
 */
#include "view/panels/DockedPanel.h"

#include "editor/InputDispatcher.h"

namespace lumetra {
namespace {

constexpr qreal SNAP_MARGIN = 20;

QPointF scaled(QPointF fraction, QSizeF size) {
    return {fraction.x() * size.width(), fraction.y() * size.height()};
}

/// 0 near the start, 1 near the end and a half in between.
qreal zoneOf(qreal position, qreal extent) {
    // The start wins where the margins overlap: in an extent of 30, position 15 gives 0.
    if (position < SNAP_MARGIN)
        return 0;
    return position > extent - SNAP_MARGIN ? 1 : 0.5;
}

} // namespace

DockedPanel::DockedPanel(InputDispatcher& input, const Placement& start, QObject* parent)
    : QObject(parent), m_input(input), m_placement(start) {
    // The frame depends on the area's size too, but its property notifies by `arranged` only.
    connect(this, &DockedPanel::geometryChanged, this, &DockedPanel::arranged);
}

DockedPanel::~DockedPanel() {
    // Without this, a panel destroyed during a drag would leave the dispatcher's dragging flag
    // set.
    stopDragging();
}

QRectF DockedPanel::frameOf(const Placement& placement) const {
    const QSizeF size = sizeAt(placement.edge);
    // In an area 1000 wide, a panel 200 wide with pivot and anchor at 1 starts at 1000 - 200 =
    // 800, flush with the right edge.
    const QPointF corner = scaled(placement.anchor, m_areaSize) - scaled(placement.pivot, size);
    return {corner.toPoint(), size};
}

QRectF DockedPanel::keptInside(const QRectF& frame) const {
    // A panel larger than the area gets no room instead of a negative one, which `std::clamp` must
    // not get as its upper bound. It then lies at the start.
    const QSizeF room = (m_areaSize - frame.size()).expandedTo({0, 0});
    return {QPointF(std::clamp(frame.x(), 0.0, room.width()), std::clamp(frame.y(), 0.0, room.height())), frame.size()};
}

std::optional<QRectF> DockedPanel::frameAfterDrop() const {
    const auto placement = m_drag ? placementNear(m_drag->pointer) : std::nullopt;
    return placement ? std::optional(keptInside(frameOf(*placement))) : std::nullopt;
}

void DockedPanel::OnBeginDrag(QPointF pointer) {
    m_input.setUiElementDraggingActive(true);
    const QRectF now = frame();
    // Measured on the frame as shown, which may have been moved inside the area, so the first move
    // continues from there.
    m_drag = Drag{pointer, pointer - now.topLeft() - scaled(m_placement.pivot, now.size())};
}

void DockedPanel::OnDrag(QPointF pointer) {
    if (!m_drag)
        return;
    m_drag->pointer = pointer;
    m_placement.anchor = fractionOfArea(pointer - m_drag->dragpointOffset);
    Q_EMIT arranged();
}

void DockedPanel::OnEndDrag(QPointF pointer) {
    if (!m_drag)
        return;
    // The drag ends first, so that whoever reads the frame on `arranged` gets it kept inside the
    // area.
    stopDragging();
    snapToEdge(pointer);
}

void DockedPanel::stopDragging() {
    if (std::exchange(m_drag, {}))
        m_input.setUiElementDraggingActive(false);
}

void DockedPanel::snapToEdge(QPointF point) {
    // Near no edge, the panel keeps its old edge and the anchor that the drag left.
    m_placement = placementNear(point).value_or(m_placement);
    Q_EMIT arranged();
}

std::optional<DockedPanel::Placement> DockedPanel::placementNear(QPointF point) const {
    const QPointF zone(zoneOf(point.x(), m_areaSize.width()), zoneOf(point.y(), m_areaSize.height()));
    const bool isAtSide = zone.x() != 0.5;
    const bool isAtEnd = zone.y() != 0.5;
    if (!isAtSide && !isAtEnd)
        return std::nullopt;
    const Qt::Edge side = zone.x() == 0 ? Qt::LeftEdge : Qt::RightEdge;
    const Qt::Edge end = zone.y() == 0 ? Qt::TopEdge : Qt::BottomEdge;
    const QPointF along = fractionOfArea(point);
    // In an area of 1000 by 600, the point (10, 150) gives the left edge, pivot (0, 0.5) and
    // anchor (0, 0.25): the middle of the panel's left side lies a quarter of the way down.
    return Placement{isAtSide ? side : end, zone, {isAtSide ? zone.x() : along.x(), isAtEnd ? zone.y() : along.y()}};
}

QPointF DockedPanel::fractionOfArea(QPointF point) const {
    return m_areaSize.isEmpty() ? QPointF() : QPointF(point.x() / m_areaSize.width(), point.y() / m_areaSize.height());
}

} // namespace lumetra
