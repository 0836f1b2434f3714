/*
 * Registers weighted gestures for the schematic sheet with a `GesturePlayer`. Each one runs in a
 * wrapper that stops the other input handler, picks mouse or touch, and starts and stops the
 * sheet's handler around it. The gestures look up pins and wires in the store at the moment they
 * play, so they act on whatever earlier gestures left there. Their choices all come from the
 * player, and most of their input goes through the `InputDriver`.
 */
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/values/SchematicPropertiesPanel.h"
#include "support/EditorDriver.h"
#include "support/GesturePlayer.h"
#include "support/TwoPinPart.h"

namespace lumetra::test {
namespace {

using enum SchematicEditorMode;
using Gesture = std::function<void(GesturePlayer&, const InputDriver& sheet)>;

// Compared with the whole store, not with the selection. Everything may be selected when Ctrl+D is
// pressed, so without a bound the sheet could keep doubling.
constexpr size_t MOST_ELEMENTS_TO_DUPLICATE = 20;

SchematicEditorInputHandler& input() {
    return SchematicEditorInputHandler::Instance();
}

const ElementList& elements() {
    return PCBElementsHolder::Instance().elementList();
}

/// Any point when there is no pin or junction.
MetricCoord pointOnPin(GesturePlayer& player) {
    CoordList candidates;
    for (const ElementPtr& element : elements()) {
        if (element->kind() == ElementKind::Junction)
            candidates.push_back(element->sheetPosition().add({0.5f, 0.5f}));
        // An element without a symbol yields an empty list here, so no null symbol is read.
        for (const Pin& pin : element->schSymbol ? element->schSymbol->pins : std::vector<Pin>())
            candidates.push_back(pin.getAbsolutePosition(*element));
    }
    return candidates.empty() ? player.point() : player.pick(candidates);
}

// The middle of any section of a wire, or any point when there is none. A wire through (0, 0),
// (10, 0) and (10, 6) offers (5, 0) and (10, 3).
MetricCoord pointOnWire(GesturePlayer& player) {
    CoordList candidates;
    for (const ElementPtr& element : elements()) {
        const auto* wire = element->as<Track>();
        for (size_t i = 1; wire && i < wire->schematicCoordList.size(); ++i)
            candidates.push_back(wire->schematicCoordList[i - 1].getMiddlePoint(wire->schematicCoordList[i]));
    }
    return candidates.empty() ? player.point() : player.pick(candidates);
}

/// The point that was tapped last.
MetricCoord selectSomething(GesturePlayer& player, const InputDriver& sheet) {
    input().chooseTool(Schematic_Selection);
    const int way = player.number(8);
    // Picked before the branches because the caller needs a point whichever way is taken. Ways 0
    // and 1 return it without a tap; from way 2 on it is tapped with Ctrl, in way 2 after a wire
    // was tapped plainly.
    const MetricCoord point = pointOnPin(player).add({0.4f, 0.4f});
    if (way == 0)
        sheet.key(Qt::Key_A, Qt::ControlModifier);
    else if (way == 1)
        sheet.drag({{-50, -50}, {30, player.point().y}});
    else if (way == 2)
        sheet.tap(pointOnWire(player));
    if (way > 1)
        sheet.tap(point, Qt::ControlModifier);
    return point;
}

void placePart(GesturePlayer& player, const InputDriver& sheet) {
    input().placePart(twoPinPart(player.pick(std::array{"R", "C", "RL"})));
    for (int copies = 1 + player.number(2); copies > 0; --copies) {
        sheet.key(player.pick(std::array{Qt::Key_R, Qt::Key_M, Qt::Key_X}));
        // Doubling spreads the parts over twice the range of the other free points: (10, 8)
        // becomes (20, 16).
        sheet.tap(player.point().multiply(2));
    }
}

void drawWire(GesturePlayer& player, const InputDriver& sheet) {
    input().chooseTool(Schematic_Connection);
    // Elements in braces are evaluated from left to right, so the player is asked in a fixed
    // order. As plain function arguments they would have no such order.
    const CoordList path{pointOnPin(player), player.point(),
                         player.number(3) ? pointOnPin(player) : pointOnWire(player)};
    // Touch draws the wire in one stroke through the three points, the mouse with a tap at each.
    if (input().isTouchInput())
        return sheet.drag(path);
    for (const MetricCoord point : path)
        sheet.tap(point);
}

void splitWire(GesturePlayer& player, const InputDriver& sheet) {
    input().chooseTool(Schematic_Connection);
    sheet.tap(pointOnWire(player));
}

/// Sometimes cancelled, or interrupted by a key.
void dragFrom(MetricCoord point, GesturePlayer& player, const InputDriver& sheet) {
    // The pointer stays down after `hold` until `release`, so the cancel or the key comes in the
    // middle of the drag.
    sheet.hold({point, player.point(), player.point()});
    if (const int way = player.number(6); way == 0)
        input().pointerCancel();
    else if (way == 1)
        sheet.key(player.pick(std::array{Qt::Key_R, Qt::Key_Delete, Qt::Key_Escape}));
    // Sent after a cancel or a key too, so the handler also meets a move and a release whose drag
    // may have ended, or whose elements may be gone.
    input().pointerMove(player.point());
    sheet.release();
}

void dragSection(GesturePlayer& player, const InputDriver& sheet) {
    input().chooseTool(Schematic_Connection);
    dragFrom(pointOnWire(player), player, sheet);
}

void dragParts(GesturePlayer& player, const InputDriver& sheet) {
    // The drag starts at the point that the selection returned, even when that was made by key or
    // by box.
    dragFrom(selectSomething(player, sheet), player, sheet);
}

void pressKey(GesturePlayer& player, const InputDriver& sheet) {
    selectSomething(player, sheet);
    if (elements().size() <= MOST_ELEMENTS_TO_DUPLICATE && player.number(5) == 0)
        sheet.key(Qt::Key_D, Qt::ControlModifier);
    else
        sheet.key(player.pick(std::array{Qt::Key_R, Qt::Key_M, Qt::Key_Left, Qt::Key_Delete}));
}

void giveValue(GesturePlayer& player, const InputDriver& sheet) {
    SchematicPropertiesPanel panel;
    selectSomething(player, sheet);
    // Converted before the division, so that fractions survive: 100 gives about 14.29, not 14.
    panel.valueInput()->setValue(float(player.number(5000)) / 7);
    panel.valueInput()->setProperty("prefixIndex", player.number(17));
    panel.onApplyButtonPressed();
}

} // namespace

void addSchematicGestures(GesturePlayer& player) {
    const auto add = [&](const QString& name, int weight, const Gesture& gesture) {
        // Copies `gesture`, since the player keeps this function after the reference has ended.
        player.add(name + " on the sheet", weight, [gesture](GesturePlayer& playing) {
            // Not started again here, so whatever uses this handler next has to start it.
            InputHandler::Instance().stop();
            input().setInputMode(playing.number(2) ? InputMode::Touch : InputMode::Mouse);
            input().start();
            gesture(playing, InputDriver(input()));
            input().stop();
        });
    };
    // The weights add up to 50 and count against each other and against those of other gestures in
    // the same player.
    add("place a part", 8, placePart);
    add("draw a wire", 14, drawWire);
    add("split a wire", 5, splitWire);
    add("drag a section", 5, dragSection);
    add("drag", 6, dragParts);
    add("press a key", 9, pressKey);
    add("give a value", 3, giveValue);
}

} // namespace lumetra::test
