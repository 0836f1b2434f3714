#pragma once

#include "base/Service.h"
#include "editor/InputDispatcher.h"
#include "schematic/SchematicEditorSettings.h"

namespace lumetra {

/// The input of the schematic editor: its tools and keyboard shortcuts. It never snaps; each tool does that itself.
class SchematicEditorInputHandler : public InputDispatcher, public Service<SchematicEditorInputHandler> {
    Q_OBJECT

public:
    SchematicEditorInputHandler();

    /// Makes the schematic editor the one that was started last, with the view tool for a finger and the selection
    /// tool for a mouse.
    void start();
    /// Drops what the tool has in progress, and the selection.
    void stop();
    bool isRunning() const { return ActiveBehaviour() != nullptr; }

    /// A tool button: offered to the active tool first; unless that takes it, the mode gets a new tool. A reader gets
    /// selection in place of a tool that edits.
    void chooseTool(SchematicEditorMode mode);

    /// The way for a library part, which is not in the store, into the design. On the sheet it goes to the placement
    /// tool, and every tap places a copy. In the layout editor it is added at once. Either way its copper first moves
    /// to the sides that the board has (`PartSides`). Each placement is recorded as one undo step; nothing happens for
    /// a reader.
    void placePart(const std::shared_ptr<ElementGroup>& part);
    /// The preview of the placement tool; null with any other tool.
    ElementPtr partBeingPlaced() const;

    // What the action buttons and their keys do. Turning and mirroring also work on the part being placed.
    void deleteSelection();
    void duplicateSelection();
    void rotateSelection();
    void mirrorSelection();

protected:
    void handleRightClick(MetricCoord point) override;
    bool handleKey(Qt::Key key) override;

private:
    void activate(SchematicEditorMode mode, std::unique_ptr<BehaviourBase> tool);
    /// False when the tool took the request to finish its work instead.
    bool returnToSelection();
    bool handleShortcut(Qt::Key key);
    /// Escape: drops the gesture in progress, or else returns to selection, or else clears the selection.
    void cancelStep();
    void followAccess();
};

} // namespace lumetra
