import QtQuick
import Lumetra.View

// The layout editor: the board fills the window, and the controls float over it.
FocusScope {
    id: scene

    // Shortcuts work whichever button was pressed last.
    Keys.forwardTo: [boardView]

    LayoutEditor {
        objectName: "LayoutEditor"
        board: boardView
    }

    BoardView {
        id: boardView

        objectName: "boardView"
        // Not anchors: the view needs its size before the editor starts.
        width: scene.width
        height: scene.height
        freeArea: controls.freeArea
        focus: true
    }

    PCBHud {
        id: pcbHud

        objectName: "PCBHUD"
    }

    LayoutEditorHud {
        id: controls

        width: scene.width
        height: scene.height
        hud: pcbHud
        view: boardView
    }
}
