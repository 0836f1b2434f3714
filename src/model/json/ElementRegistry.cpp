/*
 * Maps element kinds to their stored class names and back, and creates elements by kind. One
 * constant table serves all three lookups, so a class added there is known to each of them. To
 * load a state, `PcbDeserializer` first turns its class name into a kind and then has that kind
 * created.
 */
#include "model/json/ElementRegistry.h"

#include "model/elements/Arc.h"
#include "model/elements/Board.h"
#include "model/elements/Circle.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/MeasurementObject.h"
#include "model/elements/Pad.h"
#include "model/elements/Polygon.h"
#include "model/elements/Rectangle.h"
#include "model/elements/SMDPad.h"
#include "model/elements/SettingsElement.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"

namespace lumetra::ElementRegistry {
namespace {

// `create` is a plain function pointer, which lets the table be a compile-time constant.
struct Entry {
    ElementKind kind;
    std::string_view className;
    ElementPtr (*create)();
};

// Kind and factory both come from `T`, so a row cannot pair the kind of one class with the
// constructor of another.
template <typename T>
constexpr Entry entry(std::string_view className) {
    return {T::KIND, className, []() -> ElementPtr { return std::make_shared<T>(); }};
}

/// The names are part of the stored format.
constexpr std::array ENTRIES{
    entry<Board>("pcbeditor.elements.pcbelements.Board"),
    entry<ElementGroup>("pcbeditor.elements.pcbelements.ElementGroup"),
    entry<SettingsElement>("Extensions.pcbeditor.elements.utilelements.SettingsElement"),
    entry<Text>("pcbeditor.elements.pcbelements.Text"),
    entry<Pad>("Extensions.pcbeditor.elements.Pad"),
    entry<SMDPad>("Extensions.pcbeditor.elements.SMDPad"),
    entry<Junction>("Extensions.pcbeditor.elements.schematic.Junction"),
    entry<Arc>("pcbeditor.elements.pcbelements.Arc"),
    entry<FilledArc>("pcbeditor.elements.pcbelements.FilledArc"),
    entry<Circle>("pcbeditor.elements.pcbelements.Circle"),
    entry<FilledCircle>("pcbeditor.elements.pcbelements.FilledCircle"),
    entry<MeasurementObject>("pcbeditor.elements.pcbelements.MeasurementObject"),
    entry<Rectangle>("Extensions.pcbeditor.elements.pcbelements.Rectangle"),
    entry<FilledRectangle>("pcbeditor.elements.pcbelements.FilledRectangle"),
    entry<Polygon>("pcbeditor.elements.pcbelements.Polygon"),
    entry<Track>("Extensions.pcbeditor.elements.pcbelements.Track"),
};

// The kind must have a row in the table, since the search result is dereferenced without a check
// for the end.
const Entry& entryOf(ElementKind kind) {
    return *std::ranges::find(ENTRIES, kind, &Entry::kind);
}

} // namespace

// The view refers to a string literal and stays valid for the whole run.
std::string_view classNameOf(ElementKind kind) {
    return entryOf(kind).className;
}

// The match is exact and includes the prefix, so "Track" alone finds nothing. An unknown name is
// an ordinary result here, unlike an unlisted kind above.
std::optional<ElementKind> kindOf(std::string_view className) {
    const auto found = std::ranges::find(ENTRIES, className, &Entry::className);
    return found == ENTRIES.end() ? std::nullopt : std::optional(found->kind);
}

// Each call makes a new element. `PcbDeserializer` holds a `WithoutNewUuid` around this call and
// settles the uuid afterwards.
ElementPtr createInstance(ElementKind kind) {
    return entryOf(kind).create();
}

} // namespace lumetra::ElementRegistry
