#pragma once

#include "editor/InputHandler.h"

namespace lumetra::test {

/// Works an editor as a user does, through its `InputDispatcher` and in either input mode. No window is needed.
class InputDriver {
public:
    explicit InputDriver(InputDispatcher& input) : m_input(input) {}

    void tap(MetricCoord point, Qt::KeyboardModifiers modifiers = {}) const { drag({point}, modifiers); }
    /// Presses at the first point, moves through the others and releases at the last.
    void drag(const CoordList& path, Qt::KeyboardModifiers modifiers = {}) const;
    /// The same without the release.
    void hold(const CoordList& path, Qt::KeyboardModifiers modifiers = {}) const;
    void release() const;
    bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    /// Runs just before every release, while the pointer is still down, as when the network has its turn in the middle
    /// of a gesture. Nothing runs by default.
    static void setMeanwhile(std::function<void()> meanwhile);

protected:
    InputDispatcher& m_input;
};

/// The gestures of the layout editor, whose `InputHandler` must have been started. Those that draw return the newest
/// element of the board, or null when nothing was added.
class EditorDriver : public InputDriver {
public:
    EditorDriver() : InputDriver(InputHandler::Instance()) {}

    /// Keeps the running tool, and so its preview or the selection, when it is of that mode.
    void useTool(EditorMode mode) const;
    /// Draws with the tool of that mode: a pad or a text takes one point, a rectangle, a circle or a rubber wire two,
    /// an arc its two ends and a point of the bend, and a track or an area any number.
    ElementPtr draw(EditorMode mode, const CoordList& points) const;
    ElementPtr placePad(MetricCoord point) const { return draw(EditorMode::TROUGHHOLE, {point}); }
    ElementPtr drawTrack(const CoordList& points) const { return draw(EditorMode::TRACK, points); }

    /// Takes the selection tool and selects nothing but what lies under these points.
    void select(const CoordList& points) const;
    void selectAll() const;
    /// Takes the selection tool and drags from a point.
    void move(MetricCoord from, MetricCoord to) const;

    void undo() const { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() const { key(Qt::Key_Y, Qt::ControlModifier); }

private:
    void enterPoints(EditorMode mode, const CoordList& points) const;
};

} // namespace lumetra::test
