import QtQuick
import QtQuick.Controls
import Lumetra.App

// The card that ends the user's own projects.
AbstractButton {
    id: root

    objectName: "newProjectCard"
    text: Strings.get("project_new")
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        color: "transparent"
        radius: Theme.radius + 6
        border.color: root.hovered ? Theme.accent : Theme.outline

        StateLayer {
            control: root
            radius: parent.radius
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            radius: 28
            color: Theme.accentSoft

            Icon {
                anchors.centerIn: parent
                name: "add"
                size: 28
                color: Theme.accent
            }
        }

        BodyText {
            text: root.text
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Medium
        }
    }
}
