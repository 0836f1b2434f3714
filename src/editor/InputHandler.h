#pragma once

#include "base/Service.h"
#include "editor/InputDispatcher.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {

/// The input of the layout editor: its tools and keyboard shortcuts. While it runs, the tool follows the editor mode,
/// whoever sets that.
class InputHandler : public InputDispatcher, public Service<InputHandler> {
    Q_OBJECT

public:
    InputHandler();

    /// Makes the layout editor the one that was started last, and activates the tool of the editor mode.
    void start();
    /// Deactivates the tool, which first records what it has finished, such as a growing track.
    void stop();

    /// A tool button: offered to the active tool first; unless that takes it, the mode is set and gets a new tool.
    void chooseTool(EditorMode mode);
    /// Sets the mode and activates a new tool for it, without asking the old one. Where the mode has no tool for this
    /// input mode or this user, selection takes its place.
    void activateMode(EditorMode mode);
    /// Records a growing track. Call it before exporting or capturing the board.
    void commitPendingWork();

Q_SIGNALS:
    /// The back key, with nothing left for it to cancel.
    void backRequested();

protected:
    MetricCoord toolPoint(MetricCoord position) const override;
    void handleRightClick(MetricCoord point) override;
    bool handleKey(Qt::Key key) override;

private:
    bool handleShortcut(Qt::Key key);
    /// Escape: drops the gesture in progress, or else returns to selection, or else clears the selection. False when
    /// there was nothing left to drop.
    bool cancelStep();
    /// False when the tool took the request to finish its work instead.
    bool returnToSelection();
    EditorMode usableMode(EditorMode wanted) const;
    void followMode();

    /// The mode of the running tool; nothing while stopped.
    std::optional<EditorMode> m_toolMode;
};

} // namespace lumetra
