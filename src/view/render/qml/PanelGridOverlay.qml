import QtQuick
import Lumetra.View

// A grid overlay whose lines always start at the board's corner.
GridOverlay {
    Component.onCompleted: {
        startX = 0
        startY = 0
    }
}
