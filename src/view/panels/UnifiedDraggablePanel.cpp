#include "view/panels/UnifiedDraggablePanel.h"

#include "editor/InputDispatcher.h"

namespace lumetra {
namespace {

constexpr qreal SNAP_MARGIN = 20;
constexpr qreal SIDEBAR_WIDTH = 36;
/// Across the side button; along it the rows get more room.
constexpr qreal ROW_MARGIN = 12;
constexpr qreal ROOM_BESIDE_UPRIGHT_ROWS = 52;
constexpr qreal ROOM_BESIDE_ROTATED_ROWS = 56;
constexpr qreal ROOM_BESIDE_LABEL = 80;

QPointF scaled(QPointF fraction, QSizeF size) {
    return {fraction.x() * size.width(), fraction.y() * size.height()};
}

/// 0 near the start, 1 near the end and a half in between.
qreal zoneOf(qreal position, qreal extent) {
    if (position < SNAP_MARGIN)
        return 0;
    return position > extent - SNAP_MARGIN ? 1 : 0.5;
}

} // namespace

UnifiedDraggablePanel::UnifiedDraggablePanel(InputDispatcher& input, QObject* parent)
    : QObject(parent), m_input(input) {
    connect(this, &UnifiedDraggablePanel::geometryChanged, this, &UnifiedDraggablePanel::arranged);
}

UnifiedDraggablePanel::~UnifiedDraggablePanel() {
    stopDragging();
}

qreal UnifiedDraggablePanel::sidebarLength() const {
    if (isRotated())
        return m_rowsSize.width() + ROOM_BESIDE_ROTATED_ROWS;
    return std::max(m_rowsSize.height() + ROOM_BESIDE_UPRIGHT_ROWS, m_labelWidth + ROOM_BESIDE_LABEL);
}

QSizeF UnifiedDraggablePanel::size() const {
    const qreal rows = isRotated() ? m_rowsSize.height() : m_rowsSize.width();
    const QSizeF upright(SIDEBAR_WIDTH + (m_open ? rows + 2 * ROW_MARGIN : 0), sidebarLength());
    return isRotated() ? upright.transposed() : upright;
}

QRectF UnifiedDraggablePanel::frame() const {
    const QPointF corner = scaled(m_anchor, m_areaSize) - scaled(m_pivot, size());
    const QSizeF room = (m_areaSize - size()).expandedTo({0, 0});
    return {QPointF(std::clamp(corner.x(), 0.0, room.width()), std::clamp(corner.y(), 0.0, room.height())).toPoint(),
            size()};
}

QRectF UnifiedDraggablePanel::sidebar() const {
    const QSizeF whole = size();
    if (isRotated())
        return {0, m_edge == Qt::TopEdge ? 0 : whole.height() - SIDEBAR_WIDTH, whole.width(), SIDEBAR_WIDTH};
    return {m_edge == Qt::LeftEdge ? 0 : whole.width() - SIDEBAR_WIDTH, 0, SIDEBAR_WIDTH, whole.height()};
}

QPointF UnifiedDraggablePanel::rowsPosition() const {
    const qreal across = ROW_MARGIN + (m_edge == Qt::LeftEdge || m_edge == Qt::TopEdge ? SIDEBAR_WIDTH : 0);
    const QSizeF centred = (size() - m_rowsSize) / 2;
    return (isRotated() ? QPointF(centred.width(), across) : QPointF(across, centred.height())).toPoint();
}

int UnifiedDraggablePanel::arrowRotation() const {
    const int toEdge = m_edge == Qt::RightEdge ? 0 : m_edge == Qt::BottomEdge ? 90 : m_edge == Qt::LeftEdge ? 180 : 270;
    return m_open ? toEdge : (toEdge + 180) % 360;
}

void UnifiedDraggablePanel::OnBeginDrag(QPointF pointer) {
    m_input.setUiElementDraggingActive(true);
    m_dragpointOffset = pointer - frame().topLeft() - scaled(m_pivot, size());
}

void UnifiedDraggablePanel::OnDrag(QPointF pointer) {
    if (m_dragpointOffset)
        placePivotAt(pointer - *m_dragpointOffset);
}

void UnifiedDraggablePanel::OnEndDrag(QPointF pointer) {
    if (m_dragpointOffset)
        snapToEdge(pointer);
    stopDragging();
}

void UnifiedDraggablePanel::stopDragging() {
    if (std::exchange(m_dragpointOffset, {}))
        m_input.setUiElementDraggingActive(false);
}

void UnifiedDraggablePanel::snapToEdge(QPointF point) {
    const QPointF zone(zoneOf(point.x(), m_areaSize.width()), zoneOf(point.y(), m_areaSize.height()));
    const bool isAtSide = zone.x() != 0.5;
    const bool isAtEnd = zone.y() != 0.5;
    if (!isAtSide && !isAtEnd)
        return;
    // A corner counts as its side.
    if (isAtSide)
        m_edge = zone.x() == 0 ? Qt::LeftEdge : Qt::RightEdge;
    else
        m_edge = zone.y() == 0 ? Qt::TopEdge : Qt::BottomEdge;
    m_pivot = zone;
    const QPointF border = scaled(zone, m_areaSize);
    placePivotAt({isAtSide ? border.x() : point.x(), isAtEnd ? border.y() : point.y()});
}

void UnifiedDraggablePanel::placePivotAt(QPointF point) {
    if (!m_areaSize.isEmpty())
        m_anchor = {point.x() / m_areaSize.width(), point.y() / m_areaSize.height()};
    Q_EMIT arranged();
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
