import QtQuick
import Lumetra.App

// The ground of a toolbar, a side panel or a menu. Input does not reach what lies under it.
Rectangle {
    color: Theme.surface
    radius: Theme.radius + Theme.spaceXS
    border.color: Theme.divider

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
