/*
 * Ties each kind of element to its editable rows and carries values between elements and maps
 * keyed by property. One table in `entryOf` serves both `rowsOf` and `prototypeOf`. `read` fills a
 * map from an element and `write` puts one back, so a property added to the table needs its place
 * in both, or for the board in `applyToBoard`. Stored elements change through `ModifyAction` and
 * the board through `SettingsChangeAction`, while prototypes and previews are written directly.
 */
#include "view/panels/ElementProperties.h"

#include "editor/InputHandler.h"
#include "editor/actions/ModifyAction.h"
#include "editor/actions/SettingsChangeAction.h"
#include "editor/selection/Selector.h"
#include "model/elements/Arc.h"
#include "model/elements/Board.h"
#include "model/elements/Circle.h"
#include "model/elements/Pad.h"
#include "model/elements/Polygon.h"
#include "model/elements/Rectangle.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "view/panels/DefaultPropertiesValueLimits.h"

namespace lumetra::ElementProperties {
namespace {

using namespace DefaultPropertiesValueLimits;
using P = Property;

// `prototype` stays null for a kind that no tool places, such as the board.
struct KindEntry {
    std::vector<Row> rows;
    PCBElement& (*prototype)() = nullptr;
};

// The lambda captures nothing and so converts to a plain function pointer. The prototype is asked
// for when the pointer is called, not while the table is built.
template <typename T>
std::pair<ElementKind, KindEntry> placed(std::vector<Row> rows) {
    return {T::KIND, {std::move(rows), []() -> PCBElement& { return T::Prototype(); }}};
}

const KindEntry& entryOf(ElementKind kind) {
    // Rectangles, filled rectangles and polygons share the limits of a track's width.
    constexpr Row lineWidth{P::Width, TrackWidthMin, TrackWidthMax};
    // Static like the table, because callers keep references to what is returned.
    static const KindEntry none;
    static const std::map<ElementKind, KindEntry> entries{
        placed<Pad>({{P::Shape},
                     {P::Width, PadWidthMin, PadWidthMax},
                     {P::Height, PadHeightMin, PadHeightMax},
                     {P::Drilling, DrillingDiameterMin, DrillingDiameterMax},
                     {P::Mask}}),
        placed<SMDPad>({{P::Shape},
                        {P::Width, SmdPadWidthMin, SmdPadWidthMax},
                        {P::Height, SmdPadHeightMin, SmdPadHeightMax},
                        {P::Mask},
                        {P::Paste}}),
        placed<Track>({lineWidth}),
        placed<Rectangle>({lineWidth}),
        placed<FilledRectangle>({lineWidth}),
        placed<Polygon>({lineWidth}),
        placed<Arc>({{P::Width, ArcWidthMin, ArcWidthMax}}),
        placed<FilledArc>({{P::Width, FilledArcWidthMin, FilledArcWidthMax}}),
        placed<Circle>({{P::Width, CircleWidthMin, CircleWidthMax}, {P::Radius, CircleRadiusMin, CircleRadiusMax}}),
        placed<FilledCircle>({{P::Width, FilledCircleWidthMin, FilledCircleWidthMax},
                              {P::Radius, FilledCircleRadiusMin, FilledCircleRadiusMax}}),
        placed<Text>({{P::Text}, {P::Size, TextSizeMin, TextSizeMax}, {P::Rotation, -ANGLE_LIMIT, ANGLE_LIMIT}}),
        {ElementKind::Board,
         {{{P::Width, BoardWidthMin, BoardWidthMax},
           {P::Height, BoardHeightMin, BoardHeightMax},
           {P::Raster, BoardRasterMin, BoardRasterMax}}}},
    };
    const auto entry = entries.find(kind);
    return entry == entries.end() ? none : entry->second;
}

// The stored type must be the one asked for, as `std::get` throws on any other. Numbers are
// therefore stored as float, the shape as int, and switches as bool.
template <typename T = float>
std::optional<T> valueOf(const Values& values, Property property) {
    const auto entry = values.find(property);
    return entry == values.end() ? std::nullopt : std::optional(std::get<T>(entry->second));
}

// Without an entry, the field is assigned its own value and so stays as it is.
template <typename T>
void take(T& field, const Values& values, Property property) {
    field = valueOf<T>(values, property).value_or(field);
}

/// The rows say what a pad has; the pad stores what it lacks.
void takeLack(bool& lacks, const Values& values, Property property) {
    // Mask switched off arrives as false and sets `noMaskOpening` to true. Without an entry the
    // flag stays.
    if (const auto has = valueOf<bool>(values, property))
        lacks = !*has;
}

// The shape goes in as an int, since `Value` has no alternative for the enum; `writeCopper` casts
// it back.
Values readCopper(const BasicShape& copper) {
    return {{P::Shape, int(copper.shape)}, {P::Width, copper.width}, {P::Height, copper.height}};
}

void writeCopper(BasicShape& copper, const Values& values) {
    if (const auto shape = valueOf<int>(values, P::Shape))
        copper.shape = ShapeType(*shape);
    take(copper.width, values, P::Width);
    take(copper.height, values, P::Height);
}

// Writes only what `values` holds, into whatever fields the element's type has. It records no undo
// step itself, so for elements of the design it must run inside `ModifyAction::change`.
void write(PCBElement& element, const Values& values) {
    if (auto* pad = element.as<Pad>()) {
        // Each shape that the pad returns gets the same values, while `read` reports the middle
        // one alone. An apply therefore evens out shapes that differed.
        for (BasicShape* copper : pad->ShapesInProperOrder())
            writeCopper(*copper, values);
        // The row shows a hole's width only, so a slot or an offset stays unless the width is changed.
        if (const auto diameter = valueOf(values, P::Drilling); diameter && *diameter != pad->hole.width)
            pad->hole = Hole(*diameter);
        takeLack(pad->noMaskOpening, values, P::Mask);
    } else if (auto* smdPad = element.as<SMDPad>()) {
        writeCopper(smdPad->shape, values);
        takeLack(smdPad->noMaskOpening, values, P::Mask);
        takeLack(smdPad->noPaste, values, P::Paste);
    } else if (auto* text = element.as<Text>()) {
        take(text->textSize, values, P::Size);
        take(text->textString, values, P::Text);
        // Set through the method and not with `take`, because the row admits angles far beyond a
        // full turn.
        text->setRotation(valueOf(values, P::Rotation).value_or(text->rotation));
    } else if (auto* line = element.as<LineBasedObject>()) {
        // Serves all line-based kinds. Circles are among them, so their radius is taken within
        // this branch.
        take(line->width, values, P::Width);
        if (auto* circle = element.as<CircleBasedObject>())
            take(circle->radius, values, P::Radius);
    }
}

} // namespace

const std::vector<Row>& rowsOf(ElementKind kind) {
    return entryOf(kind).rows;
}

Values read(const PCBElement& element) {
    if (const auto* pad = element.as<Pad>()) {
        // One row stands for all the pad's shapes, and the middle one supplies its value.
        Values values = readCopper(pad->middleShape);
        values.emplace(P::Drilling, pad->hole.width);
        // Inverted, as `takeLack` inverts it again on the way back.
        values.emplace(P::Mask, !pad->noMaskOpening);
        return values;
    }
    if (const auto* smdPad = element.as<SMDPad>()) {
        Values values = readCopper(smdPad->shape);
        values.emplace(P::Mask, !smdPad->noMaskOpening);
        values.emplace(P::Paste, !smdPad->noPaste);
        return values;
    }
    if (const auto* text = element.as<Text>())
        return {{P::Text, text->textString}, {P::Size, text->textSize}, {P::Rotation, text->rotation}};
    if (const auto* board = element.as<Board>())
        return {{P::Width, board->width}, {P::Height, board->height}, {P::Raster, board->RasterSize()}};
    // Must come before the line-based case, which matches circles too and would leave out the
    // radius.
    if (const auto* circle = element.as<CircleBasedObject>())
        return {{P::Width, circle->width}, {P::Radius, circle->radius}};
    if (const auto* line = element.as<LineBasedObject>())
        return {{P::Width, line->width}};
    return {};
}

ElementList selectedOfKind(ElementKind kind) {
    // A copy, so removing the other kinds does not touch the selection.
    ElementList elements = Selector::Instance().SelectedList();
    std::erase_if(elements, [kind](const ElementPtr& element) { return element->kind() != kind; });
    return elements;
}

PCBElement* prototypeOf(ElementKind kind) {
    // Null both for a kind outside the table and for one listed without a prototype.
    const auto prototype = entryOf(kind).prototype;
    return prototype ? &prototype() : nullptr;
}

void applyToStored(const ElementList& elements, Values values) {
    // One string would otherwise overwrite all the texts. `values` is a copy, so the caller's map
    // keeps its entry.
    if (elements.size() > 1)
        values.erase(P::Text);
    ModifyAction::change(elements, [&](PCBElement& element) { write(element, values); });
}

// The prototype carries the values over to elements placed later, and the preview shows them at
// once.
void applyToNew(ElementKind kind, const Values& values) {
    if (PCBElement* prototype = prototypeOf(kind))
        write(*prototype, values);
    const ElementPtr preview = InputHandler::Instance().reportedElement();
    // `reportedElement` can also be a picked element of the design. Writing to that here would
    // bypass the undo step, hence the check of `isInStore`.
    if (preview && preview->kind() == kind && !preview->isInStore())
        write(*preview, values);
    // Neither write goes through an action, so the redraw is requested here.
    PCBElementsHolder::Instance().notifyRender();
}

void applyToBoard(const Values& values) {
    // A value missing from the map is passed on as an empty optional, not as zero.
    SettingsChangeAction::changeBoard(valueOf(values, P::Width), valueOf(values, P::Height),
                                      valueOf(values, P::Raster));
}

} // namespace lumetra::ElementProperties
