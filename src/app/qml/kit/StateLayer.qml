import QtQuick
import Lumetra.App

// The tint that shows a control hovered, pressed or focused by keyboard.
Rectangle {
    required property var control

    anchors.fill: parent
    radius: Theme.radius
    color: !control.enabled ? "transparent" : control.down ? Theme.pressed : control.hovered ? Theme.hover : "transparent"
    border.width: control.visualFocus ? 2 : 0
    border.color: Theme.text
}
