import QtQuick
import Lumetra.View

// The layout editor without its controls, which each design's scene adds as children. The board fills the window.
FocusScope {
    id: stage

    readonly property BoardView view: boardView
    readonly property PCBHud hud: pcbHud
    property alias freeArea: boardView.freeArea
    property alias groundColor: boardView.backgroundColor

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
        width: stage.width
        height: stage.height
        focus: true
    }

    PCBHud {
        id: pcbHud

        objectName: "PCBHUD"
    }
}
