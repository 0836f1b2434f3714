import QtQuick
import Lumetra.App

// The outlined box of a text field or a drop-down.
Rectangle {
    property bool editing: false
    property bool rejected: false

    implicitWidth: 120
    implicitHeight: Theme.touchTarget
    radius: Theme.radius
    color: Theme.background
    border.width: editing ? 2 : 1
    border.color: rejected ? Theme.error : editing ? Theme.accent : enabled ? Theme.outline : Theme.divider

    Behavior on border.color {
        ColorAnimation { duration: Theme.animationTime }
    }
}
