/*
 * Turns gestures on the board into pointer and key calls on an InputDispatcher. A tap or drag is a
 * hold followed by a release, so the hook set by setMeanwhile runs in each of them. Drawing picks
 * the tool, enters the points, applies, and then looks at the end of the element list for
 * something new.
 */
#include "support/EditorDriver.h"

#include "editor/selection/Selector.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra::test {

namespace {

// One hook shared by all drivers of the process; it stays set until replaced, and an empty
// function turns it off.
std::function<void()>& meanwhile() {
    static std::function<void()> work;
    return work;
}

} // namespace

void InputDriver::setMeanwhile(std::function<void()> work) {
    meanwhile() = std::move(work);
}

void InputDriver::drag(const CoordList& path, Qt::KeyboardModifiers modifiers) const {
    hold(path, modifiers);
    release();
}

// The path needs at least one point; with exactly one, as in a tap, the pointer goes down and does
// not move.
void InputDriver::hold(const CoordList& path, Qt::KeyboardModifiers modifiers) const {
    m_input.setModifiers(modifiers);
    m_input.pointerDown(path.front());
    for (const MetricCoord point : path | std::views::drop(1))
        m_input.pointerMove(point);
}

void InputDriver::release() const {
    if (meanwhile())
        meanwhile()();
    m_input.pointerUp(m_input.pointerPosition());
    // The modifiers given to hold last until here, so a Ctrl held at the press also counts at the
    // release.
    m_input.setModifiers({});
}

bool InputDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    const bool isTaken = m_input.keyPress(key, modifiers);
    m_input.setModifiers({});
    return isTaken;
}

void EditorDriver::useTool(EditorMode mode) const {
    if (PcbEditorSettings::Instance().ActiveMode() != mode)
        InputHandler::Instance().activateMode(mode);
}

ElementPtr EditorDriver::draw(EditorMode mode, const CoordList& points) const {
    useTool(mode);
    const ElementPtr newestBefore = PCBElementsHolder::Instance().elementList().back();
    enterPoints(mode, points);
    m_input.Apply();
    // Compares pointers, so a tool that leaves the last element in place gives null.
    const ElementPtr newest = PCBElementsHolder::Instance().elementList().back();
    return newest == newestBefore ? nullptr : newest;
}

void EditorDriver::enterPoints(EditorMode mode, const CoordList& points) const {
    using enum EditorMode;
    const auto isOneOf = [mode](std::initializer_list<EditorMode> modes) {
        return std::ranges::count(modes, mode) > 0;
    };
    // These tools take their first two points as one drag and the rest as taps. An arc of three
    // points is a drag and a tap by touch, but three taps with a mouse.
    const bool beginsWithDrag = isOneOf({RECTANGLE, FILLED_RECTANGLE, CIRCLE, FILLED_CIRCLE}) ||
                                (m_input.isTouchInput() && isOneOf({TRACK, ARC, FILLED_ARC}));
    if (beginsWithDrag)
        drag({points.at(0), points.at(1)});
    for (const MetricCoord point : points | std::views::drop(beginsWithDrag ? 2 : 0))
        tap(point);
}

void EditorDriver::select(const CoordList& points) const {
    useTool(EditorMode::SELECT);
    Selector::Instance().DeselectAll();
    // Ctrl is held only once something is selected, so a first tap that hits nothing is followed
    // by another plain one.
    for (const MetricCoord point : points)
        tap(point, Selector::Instance().isAnyItemSelected() ? Qt::ControlModifier : Qt::NoModifier);
}

void EditorDriver::selectAll() const {
    useTool(EditorMode::SELECT);
    key(Qt::Key_A, Qt::ControlModifier);
}

void EditorDriver::move(MetricCoord from, MetricCoord to) const {
    useTool(EditorMode::SELECT);
    // The midpoint makes the drag two moves: from (0, 0) to (10, 0) it passes (5, 0).
    drag({from, from.getMiddlePoint(to), to});
}

} // namespace lumetra::test
