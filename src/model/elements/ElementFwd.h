/*
 * Declares the element classes and their helpers ahead of their definitions, with aliases for
 * shared pointers to them, so that headers can refer to elements without including each other. The
 * kinds tell concrete classes apart.
 */
#pragma once

#include <memory>
#include <vector>

namespace lumetra {

class Board;
class ConnectablePcbElement;
class ElementGroup;
class Junction;
class PCBElement;
class StoredFields;
class Track;
struct ExporterConfig;

using ElementPtr = std::shared_ptr<PCBElement>;
using ElementList = std::vector<ElementPtr>;
using TrackList = std::vector<std::shared_ptr<Track>>;

/// The concrete element classes.
enum class ElementKind {
    Board,
    ElementGroup,
    SettingsElement,
    Text,
    Pad,
    SMDPad,
    Junction,
    Arc,
    FilledArc,
    Circle,
    FilledCircle,
    MeasurementObject,
    Rectangle,
    FilledRectangle,
    Polygon,
    Track,
};

} // namespace lumetra
