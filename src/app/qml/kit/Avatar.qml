import QtQuick
import Lumetra.App

// A user's round picture by `imageUuid`; until there is one, the first letter of `name`.
Picaso {
    id: root

    property string name
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    fitType: Picaso.CROP
    radius: width / 2
    Accessible.name: name

    Rectangle {
        objectName: "placeholder"
        anchors.fill: parent
        visible: root.status !== Picaso.Ready
        radius: root.radius
        color: Qt.tint(Theme.surfaceRaised, Theme.accentSoft)

        BodyText {
            id: initial

            anchors.centerIn: parent
            text: root.name.trim() ? String.fromCodePoint(root.name.trim().codePointAt(0)).toUpperCase() : ""
            color: Theme.accent
            font.pixelSize: Math.round(0.44 * root.size)
            font.weight: Font.Medium
        }
        Icon {
            anchors.centerIn: parent
            visible: initial.text === ""
            name: "person"
            size: Math.round(0.6 * root.size)
            color: Theme.accent
        }
    }
}
