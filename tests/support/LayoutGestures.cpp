/*
 * Registers weighted gestures for the layout editor with a `GesturePlayer`: drawing, dragging, and
 * commands on a selection or the board. A gesture is only stored at first; when played, it draws
 * its choices from the player and looks at the board as it then is. Most act through
 * `EditorDriver`, some directly on the editor's services. They share the board, the selection and
 * the input handler, so each starts from whatever the one before left behind.
 */
#include "base/PcbEnumParser.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/ModifyAction.h"
#include "editor/actions/SettingsChangeAction.h"
#include "editor/groups/GroupUtility.h"
#include "editor/selection/Selector.h"
#include "model/elements/Circle.h"
#include "model/elements/Pad.h"
#include "model/elements/Text.h"
#include "model/elements/TrackBasedObject.h"
#include "model/layers/ComplexityManager.h"
#include "model/store/PCBElementsHolder.h"
#include "support/EditorDriver.h"
#include "support/GesturePlayer.h"

namespace lumetra::test {
namespace {

using enum EditorMode;
using AddGesture = std::function<void(const QString& name, int weight, const GesturePlayer::Gesture&)>;

/// Keeps select-all and duplicate from doubling the board without end.
constexpr size_t MOST_ELEMENTS_TO_DUPLICATE = 40;

ElementList leaves() {
    return PCBElementsHolder::Instance().getAllElementsExplodeGroups();
}

/// A point of some element of that class; any point when there is none.
template <typename T = PCBElement>
MetricCoord pointOn(GesturePlayer& player) {
    // A matching element adds at most one candidate, so a track of many points is offered no more
    // often than a pad.
    CoordList candidates;
    for (const ElementPtr& element : leaves()) {
        if (!element->as<T>())
            continue;
        // An empty shape must not reach `pick` and falls through to the later cases. A circle
        // gives the point right of its centre, on its radius: centre (10, 5) and radius 2 give
        // (12, 5).
        if (const auto* shape = element->as<TrackBasedObject>(); shape && !shape->coordList.empty())
            candidates.push_back(player.number(3) ? player.pick(shape->coordList) : shape->CalculateMiddlePoints()[0]);
        else if (const auto* circle = element->as<CircleBasedObject>())
            candidates.push_back(circle->centerCoord.add({circle->radius, 0}));
        else if (const auto point = element->getRelevantCoordForSnapping())
            candidates.push_back(*point);
    }
    return candidates.empty() ? player.point() : player.pick(candidates);
}

// Number 0 selects all; 1 and 2 clear the selection and drag from (-50, -50) to some point; 3 to 6
// select at two points. A 7 keeps the present selection, or selects at two points if there is
// none. On an empty board nothing is selected afterwards, so callers must cope with that.
void selectSomething(GesturePlayer& player) {
    const EditorDriver editor;
    const int way = player.number(8);
    if (way == 0) {
        editor.selectAll();
    } else if (way < 3) {
        editor.select({});
        editor.drag({{-50, -50}, player.point()});
    } else if (way < 7 || !Selector::Instance().isAnyItemSelected()) {
        // A braced list is evaluated from left to right, so the two points use up the player's
        // numbers in a fixed order.
        editor.select({pointOn(player), pointOn(player)});
    }
}

Qt::KeyboardModifiers sometimesFreeHand(GesturePlayer& player) {
    return player.number(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
}

void changeProperty(GesturePlayer& player, PCBElement& element) {
    // Drawn before the kind of element is known, so a text uses up a number too. Adding 1 keeps
    // the size above zero: 0 gives 1/7, about 0.143, and 5 gives 6/7, about 0.857.
    const float size = float(1 + player.number(12)) / 7;
    // The first kind that fits wins. A pad's shape and hole get the same width, and the texts
    // include quotes, a backslash and a character outside ASCII, which saving has to preserve.
    if (auto* line = element.as<LineBasedObject>())
        line->width = size;
    else if (auto* pad = element.as<Pad>())
        pad->shape1.width = pad->hole.width = size;
    else if (auto* text = element.as<Text>())
        text->textString = player.pick(std::array{"R1", "say \"hi\"", "a\\b", "5 µF"});
    // Comes on top of the change above; an element of none of those kinds gets at most this one.
    if (player.number(3) == 0)
        element.setLayer(player.pick(std::array{PCBLayer::COPPER_TOP_0, PCBLayer::COPPER_BOTTOM_0}));
}

void addDrawing(const AddGesture& add) {
    // Each mode with the number of points that its drawing gets. A mode that stands twice is
    // registered twice, each time with weight 1.
    const std::pair<EditorMode, int> pointCounts[] = {
        {TROUGHHOLE, 1}, {TROUGHHOLE, 1},    {SMDPAD, 1}, {TEXT, 1},       {RECTANGLE, 2}, {FILLED_RECTANGLE, 2},
        {CIRCLE, 2},     {FILLED_CIRCLE, 2}, {ARC, 3},    {FILLED_ARC, 3}, {POLYGON, 4},   {TRACK, 3}};
    for (const auto& [mode, count] : pointCounts) {
        // The captures copy, because the gesture is played after this table is gone.
        add(PcbEnumParser::nameOf(mode), 1,
            [mode = mode, count = count](GesturePlayer& player) { EditorDriver().draw(mode, player.points(count)); });
    }
    for (const EditorMode mode : {TRACK, TRACK, CONNECTION}) {
        add(PcbEnumParser::nameOf(mode) + " between pads", 1, [mode](GesturePlayer& player) {
            EditorDriver().draw(mode, {pointOn<ConnectablePcbElement>(player), pointOn<ConnectablePcbElement>(player)});
        });
    }
    // The tool changes straight after the last tap, with no step in between that finishes the
    // track.
    add("leave a growing track", 1, [](GesturePlayer& player) {
        const EditorDriver editor;
        editor.useTool(TRACK);
        editor.drag(player.points(2));
        editor.tap(player.point());
        editor.useTool(SELECT);
    });
}

void addDragging(const AddGesture& add) {
    add("drag", 4, [](GesturePlayer& player) {
        // The drag's start is picked independently of the selection, so it may lie on an element
        // that is not selected.
        selectSomething(player);
        EditorDriver().drag({pointOn(player), player.point(), player.point()}, sometimesFreeHand(player));
    });
    add("drag a pad", 2, [](GesturePlayer& player) {
        const MetricCoord pad = pointOn<ConnectablePcbElement>(player);
        EditorDriver().move(pad, player.point());
    });
    add("drag a point", 3, [](GesturePlayer& player) {
        // Kept for both steps: a second `pointOn` would draw again and could name another element
        // than the one selected.
        const MetricCoord point = pointOn<TrackBasedObject>(player);
        EditorDriver().select({point});
        EditorDriver().drag({point, player.point(), player.point()}, sometimesFreeHand(player));
    });
    add("interrupt a drag", 2, [](GesturePlayer& player) {
        const EditorDriver editor;
        selectSomething(player);
        // `hold` leaves the pointer down, so the interruption below arrives in the middle of the
        // drag.
        editor.hold({pointOn(player), player.point()});
        if (player.number(2))
            InputHandler::Instance().pointerCancel();
        else if (player.number(2))
            editor.key(player.pick(std::array{Qt::Key_Z, Qt::Key_R}), Qt::ControlModifier);
        else
            editor.key(player.pick(std::array{Qt::Key_Delete, Qt::Key_Escape}));
        // The pointer goes on after the interruption, as a hand would, even if the dragged
        // elements have just been deleted or undone.
        InputHandler::Instance().pointerMove(player.point());
        editor.release();
    });
}

void addCommands(const AddGesture& add) {
    // Selects when played, just before the command. `add` is captured by reference since it is
    // needed only during this function, but `command` is copied into the stored gesture.
    const auto onSelection = [&](const QString& name, int weight, const GesturePlayer::Gesture& command) {
        add(name, weight, [command](GesturePlayer& player) {
            selectSomething(player);
            command(player);
        });
    };
    const std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {"rotate", Qt::Key_R, Qt::ControlModifier}, {"mirror", Qt::Key_H, {}}, {"flip", Qt::Key_V, {}},
        {"snap", Qt::Key_S, Qt::ControlModifier},   {"nudge", Qt::Key_Up, {}}, {"delete", Qt::Key_Delete, {}}};
    for (const auto& [name, key, modifiers] : keys)
        onSelection(name, 1, [key, modifiers](GesturePlayer&) { EditorDriver().key(key, modifiers); });
    onSelection("duplicate", 2, [](GesturePlayer&) {
        // Above the limit the selection is deleted instead, which shrinks the board again. At
        // exactly 40 it still duplicates: with all selected that makes up to 80, and the next turn
        // deletes.
        if (leaves().size() > MOST_ELEMENTS_TO_DUPLICATE)
            EditorDriver().key(Qt::Key_Delete);
        else
            EditorDriver().key(Qt::Key_D, Qt::ControlModifier);
    });
    onSelection("group", 3, [](GesturePlayer&) { GroupUtility::group(); });
    onSelection("ungroup", 2, [](GesturePlayer&) { GroupUtility::ungroup(); });
    onSelection("change a property", 2, [](GesturePlayer& player) {
        // `std::ref` keeps `bind_front` from copying the player; numbers drawn from a copy would
        // not advance the real one.
        ModifyAction::change(Selector::Instance().SelectedList(), std::bind_front(changeProperty, std::ref(player)));
    });

    add("change the board", 1, [](GesturePlayer& player) {
        // The board's size is a number of thirds: 21 gives 61/3, about 20.33.
        if (player.number(2))
            SettingsChangeAction::changeBoard(float(40 + player.number(40)) / 3, {});
        else if (player.number(2))
            ComplexityManager::Instance().onComplexityIncrease();
        else
            ComplexityManager::Instance().onComplexityDecrease();
    });
    add("undo", 5, [](GesturePlayer&) { EditorDriver().undo(); });
    add("redo", 2, [](GesturePlayer&) { EditorDriver().redo(); });
    // With three or more steps to undo, this ends one step back.
    add("undo thrice and redo twice", 1, [](GesturePlayer&) {
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Z, Qt::Key_Z, Qt::Key_Y, Qt::Key_Y})
            EditorDriver().key(key, Qt::ControlModifier);
    });
    add("change the input mode", 1, [](GesturePlayer&) {
        InputHandler& input = InputHandler::Instance();
        input.setInputMode(input.isTouchInput() ? InputMode::Mouse : InputMode::Touch);
        // The handler is started again after the change of mode, in the same order as
        // `HeadlessEditor` does it.
        input.start();
    });
}

} // namespace

void addLayoutGestures(GesturePlayer& player) {
    // Another editor's gestures may have been played in between.
    const auto add = [&](const QString& name, int weight, const GesturePlayer::Gesture& gesture) {
        // The check sits in the wrapper so that it runs at each play, not once at registration,
        // and before the gesture's first input.
        player.add(name, weight, [gesture](GesturePlayer& playing) {
            if (ActionManager::Instance().lastStartedEditor != EditorType::LAYOUT_EDITOR)
                InputHandler::Instance().start();
            gesture(playing);
        });
    };
    addDrawing(add);
    addDragging(add);
    addCommands(add);
}

} // namespace lumetra::test
