/*
 * Builds an arc from two optional points that also serve as the tool's state. With only the start
 * set, moves stretch a straight chord; once the end is set, they change the bend alone. A commit
 * copies the preview as the last move left it.
 */
#include "editor/tools/ArcPlacemenetBehaviour.h"

#include "model/elements/Arc.h"
#include "model/geometry/MathLogic.h"

namespace lumetra {
namespace {

/// The sweep that bulges towards the pointer; the farther it is from the chord, the nearer to a half circle.
float bendTowards(MetricCoord pointer, MetricCoord start, MetricCoord end) {
    const float distance = pointer.getSignedDistanceFromLineDefinedByTwoPoints(start, end);
    // A pointer on the chord's line gives a straight wire and would otherwise divide by zero
    // below.
    if (MathLogic::isEqual(distance, 0))
        return 0;
    const float halfChord = start.calculateDistance(end) / 2;
    // With a chord of 10 and the pointer 5 away, atan(1) is 45 degrees and the sweep 180 - 90 =
    // 90. At 50 away it is already about 169.
    const float sweep = 180 - MathLogic::RadianToDegree(2 * std::atan(halfChord / std::abs(distance)));
    return distance < 0 ? sweep : -sweep;
}

} // namespace

ArcPlacemenetBehaviour::ArcPlacemenetBehaviour() : PlacementBehaviour(Arc::createFromPrototype(), "bt_arc") {}

FilledArcPlacemenetBehaviour::FilledArcPlacemenetBehaviour()
    : ArcPlacemenetBehaviour(FilledArc::createFromPrototype(), "bt_filled_arc") {}

bool ArcPlacemenetBehaviour::Apply() {
    m_end.reset();
    hidePreview();
    // Clears the start and tells in one step whether an arc was in progress.
    return std::exchange(m_start, {}).has_value();
}

void ArcPlacemenetBehaviour::MouseButtonDown(MetricCoord coord) {
    if (!m_start)
        m_start = coord;
    else if (!m_end)
        fixEnd(coord);
    else
        commit(copyOfPreview());
}

void ArcPlacemenetBehaviour::MouseMove(MetricCoord coord) {
    showCrossHair(coord);
    if (!m_start)
        return;
    const float angle = m_end ? bendTowards(coord, *m_start, *m_end) : 0;
    preview<ArcBasedObject>().wire = {m_start, m_end.value_or(coord), angle};
    showPreview();
}

void ArcPlacemenetBehaviour::TouchDown(MetricCoord coord) {
    m_start = m_start.value_or(coord);
    MouseMove(coord);
}

void ArcPlacemenetBehaviour::TouchUp(MetricCoord coord) {
    if (m_end) {
        commit(copyOfPreview());
        // Ends the chord as well, so the next touch sets a new start.
        Apply();
    } else if (m_start) {
        fixEnd(coord);
    }
}

void ArcPlacemenetBehaviour::Cancel() {
    // With a fixed end only the bend is undone and the chord stays; before that the whole arc is
    // dropped.
    if (m_end)
        preview<ArcBasedObject>().wire.angle = 0;
    else
        Apply();
}

void ArcPlacemenetBehaviour::fixEnd(MetricCoord coord) {
    // An end on the start is ignored, so a chord never has zero length and the next click can try
    // again.
    if (!coord.isEqual(*m_start))
        m_end = coord;
}

} // namespace lumetra
