#pragma once

namespace lumetra {

class TrackBasedObject;

/// Whether a factory can make the simplified element: a track has a length, and an outline encloses an area without
/// crossing itself.
bool hasUsableShape(const TrackBasedObject& element);

} // namespace lumetra
