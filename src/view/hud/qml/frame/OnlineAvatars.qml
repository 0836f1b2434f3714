import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.View

// Who has the project open: this device first. Those who do not fit are counted.
Row {
    id: root

    readonly property var users: EditorSession.onlineUsers
    property int mostShown: 6

    objectName: "onlineUsers"
    spacing: -12

    Repeater {
        model: root.users.slice(0, root.mostShown)

        Control {
            id: entry

            required property var modelData

            // Dimmed while the server cannot be reached: the last list it sent may be out of date.
            readonly property bool known: modelData.known

            objectName: "onlineUser"
            opacity: known ? 1 : 0.4
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            hoverEnabled: true
            Accessible.name: modelData.text

            Rectangle {
                anchors.centerIn: parent
                width: 34
                height: width
                radius: width / 2
                color: entry.modelData.isYou || !entry.known ? Theme.outline : Theme.accent

                Avatar {
                    anchors.centerIn: parent
                    size: 30
                    name: entry.modelData.name
                    imageUuid: entry.modelData.imageUuid
                }
            }
            MouseArea {
                id: touch

                anchors.fill: parent
            }
            AppToolTip {
                visible: entry.hovered || touch.pressed
                delay: 0
                text: entry.modelData.text
            }
        }
    }

    CaptionText {
        height: Theme.touchTarget
        leftPadding: 12
        verticalAlignment: Text.AlignVCenter
        visible: root.users.length > root.mostShown
        text: "+" + (root.users.length - root.mostShown)
    }
}
