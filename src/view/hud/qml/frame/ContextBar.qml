import QtQuick
import Lumetra.App

// A row of buttons that floats over a point and stays inside its parent. It goes below the point when there is no room
// above, and wraps when the parent is too narrow.
Panel {
    id: root

    default property alias buttons: grid.data
    // In the parent's coordinates.
    property point target
    // From there to the bar's middle.
    property real offset: 80
    // The part of the parent, from its top left, that the bar may use.
    property size room: Qt.size(parent.width, parent.height)

    function within(position, space) {
        return Math.round(Math.max(Theme.spaceXS, Math.min(position, space - Theme.spaceXS)));
    }

    x: within(target.x - width / 2, room.width - width)
    y: within(target.y + (target.y - offset < height / 2 ? offset : -offset) - height / 2, room.height - height)
    width: grid.width + Theme.spaceS
    height: grid.height + Theme.spaceXS
    color: Theme.surfaceRaised
    border.color: Theme.outline

    Grid {
        id: grid

        anchors.centerIn: parent
        columns: Math.max(1, Math.floor((root.room.width - Theme.spaceM) / Theme.touchTarget))
    }
}
