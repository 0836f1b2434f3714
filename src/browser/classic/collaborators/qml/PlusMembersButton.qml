import QtQuick
import QtQuick.Controls
import Lumetra.App

// Stands for the collaborators whose avatars do not fit into a row.
AbstractButton {
    id: root

    objectName: "plusMembersBtn"
    implicitWidth: 40
    implicitHeight: 40
    visible: text !== ""
    hoverEnabled: true

    contentItem: BodyText {
        text: root.text
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: width / 2
        color: Theme.surfaceHighest

        StateLayer {
            control: root
            radius: parent.radius
        }
    }
}
