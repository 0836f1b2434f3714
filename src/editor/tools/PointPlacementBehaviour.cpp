/*
 * Moves a preview with the pointer and commits a copy on a click or when a finger lifts. The
 * crosshair and the placement use the same check, so a spot marked invalid also takes no element.
 */
#include "editor/tools/PointPlacementBehaviour.h"

#include "editor/InputDispatcher.h"
#include "model/elements/Pad.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {

PadPlacementBehaviour::PadPlacementBehaviour()
    : PointPlacementBehaviour(Pad::createFromPrototype(), "bt_throughhole") {}

SMDPadPlacementBehaviour::SMDPadPlacementBehaviour()
    : PointPlacementBehaviour(SMDPad::createFromPrototype(), "bt_smd") {}

TextPlacementBehaviour::TextPlacementBehaviour() : PointPlacementBehaviour(Text::createFromPrototype(), "bt_text") {}

void PointPlacementBehaviour::Activate(MetricCoord coord) {
    // Set first, so that the preview is in place before it is shown and before the base class
    // reports it.
    preview<PositionablePcbElement>().position = coord;
    // A mouse that has not been over the board has no place for the preview yet; its first move shows it.
    if (!input().isTouchInput() && input().hasSeenPointer())
        showPreview();
    PlacementBehaviour::Activate(coord);
}

void PointPlacementBehaviour::MouseMove(MetricCoord coord) {
    showCrossHair(coord, isValid());
    // A click's own point is not used: the copy lands where the last move or the activation put
    // the preview.
    preview<PositionablePcbElement>().position = coord;
    showPreview();
}

void PointPlacementBehaviour::TouchUp(MetricCoord) {
    hidePreview();
    place();
}

bool PointPlacementBehaviour::isValid() const {
    // Elements that are not connectable pass on any layer.
    return !preview().as<ConnectablePcbElement>() || PcbEditorSettings::Instance().ActiveLayer().isCopperBased();
}

void PointPlacementBehaviour::place() {
    if (isValid())
        commit(copyOfPreview());
}

} // namespace lumetra
