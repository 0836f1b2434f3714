/*
 * Grows a track in the preview: a move draws two legs from the last fixed point to the pointer,
 * and a click or a lifted finger fixes what is drawn. Apply hands the fixed points over as one
 * track.
 */
#include "editor/tools/TrackPlacementBehaviour.h"

#include "editor/InputDispatcher.h"
#include "editor/tools/ShapeCheck.h"
#include "model/elements/Track.h"
#include "model/geometry/GeometricHelper.h"

namespace lumetra {

TrackPlacementBehaviour::TrackPlacementBehaviour() : PlacementBehaviour(Track::createFromPrototype(), "bt_track") {}

void TrackPlacementBehaviour::Deactivate() {
    Apply();
    PlacementBehaviour::Deactivate();
}

bool TrackPlacementBehaviour::Apply() {
    if (m_fixedPoints.empty())
        return false;
    const auto track = elementCast<Track>(copyOfPreview());
    // Emptying the fixed points here makes a second Apply, such as the one on leaving the tool,
    // return false and place nothing twice.
    track->coordList = std::exchange(m_fixedPoints, {});
    show({});
    showAppLyBtn(false);
    if (hasUsableShape(*track))
        commit(track);
    return true;
}

void TrackPlacementBehaviour::MouseMove(MetricCoord coord) {
    showCrossHair(coord);
    CoordList points = m_fixedPoints.empty() ? CoordList{m_anchor.value_or(coord)} : m_fixedPoints;
    points.push_back(GeometricHelper::calculateTrackMiddlePoint(points.back(), coord));
    points.push_back(coord);
    show(std::move(points));
}

void TrackPlacementBehaviour::TouchDown(MetricCoord coord) {
    m_anchor = coord;
    MouseMove(coord);
}

void TrackPlacementBehaviour::Cancel() {
    m_anchor.reset();
    // Drops only the legs that follow the pointer; what was fixed stays.
    show(m_fixedPoints);
}

void TrackPlacementBehaviour::extend() {
    // Takes the points from the last preview, not from the click's own coordinate.
    Track grown(preview<Track>().coordList, 0, {});
    grown.simplify();
    m_fixedPoints = grown.coordList;
    m_anchor.reset();
    showAppLyBtn(input().isTouchInput());
}

void TrackPlacementBehaviour::show(CoordList points) {
    preview<Track>().coordList = std::move(points);
    if (preview<Track>().coordList.empty())
        hidePreview();
    else
        showPreview();
}

} // namespace lumetra
