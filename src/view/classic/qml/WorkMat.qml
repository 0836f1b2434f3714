import QtQuick
import Lumetra.App
import Lumetra.View

// The ground under the board, ruled in centimetres. Give it the place and size of the board's view.
GridOverlay {
    id: root

    // Tints the area that the largest board would cover.
    property alias showsBoardLimit: limit.visible

    backgroundColor: Theme.background
    boardColor: "transparent"
    startX: -1000
    startY: -1000
    boardSizeX: 2500
    boardSizeY: 2500
    rasterSize: 10
    showSub: true
    mainColor: "#0cffffff"
    subColor: "#08ffffff"

    PanelGridOverlay {
        id: limit

        anchors.fill: parent
        boardSizeX: 500
        boardSizeY: 500
        rasterSize: root.rasterSize
        boardColor: Qt.alpha(Theme.accent, 0.04)
        mainColor: Qt.alpha(Theme.accent, 0.1)
    }
}
