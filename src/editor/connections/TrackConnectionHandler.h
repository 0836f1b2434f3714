#pragma once

#include "model/elements/ElementFwd.h"

/// Keeps the links between track ends and the pads under them true. An end lies on a pad when the pad's position is
/// within a square as wide as the track; only top-level tracks and pads get linked. Call these inside a recording.
namespace lumetra::TrackConnectionHandler {

/// A track's ends are linked anew to what lies under them. A pad is linked to
/// the free ends that lie on it. Any other element is ignored.
void handleAfterAction(PCBElement& element);

/// Pulls the linked ends onto the pads among `moved`. Tracks that are among them have moved already and stay.
void followConnectables(const ElementList& moved);
/// The moved tracks lose the links to pads that they have left; the moved pads are linked to the free ends on them.
void relinkAfterMove(const ElementList& moved);

/// Frees the tracks on the board that end on these elements, unless they are among them.
void disconnectOnDeleteAction(const ElementList& deleted);
/// The wires that have no copper and hang on the element or on anything within it.
ElementList wiresOn(const PCBElement& element);

} // namespace lumetra::TrackConnectionHandler
