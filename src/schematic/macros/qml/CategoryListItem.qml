import QtQuick
import QtQuick.Controls
import Lumetra.App

// A category of parts that is switched on and off.
AbstractButton {
    id: root

    property bool isSelected: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.touchTarget
    horizontalPadding: 12
    topInset: Theme.spaceS
    bottomInset: Theme.spaceS
    hoverEnabled: true

    contentItem: BodyText {
        text: root.text
        color: root.isSelected ? Theme.accent : Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap

        Behavior on color {
            ColorAnimation { duration: 1000; easing.type: Easing.OutQuint }
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: root.isSelected ? Theme.accentSoft : "transparent"
        border.color: root.isSelected ? Theme.accent : Theme.outline

        StateLayer { control: root }
    }
}
