import QtQuick
import QtQuick.Layouts
import Lumetra.App

// The kind of an exported file.
Rectangle {
    id: root

    // An ExportItem.
    required property var file

    implicitWidth: 56
    implicitHeight: 56
    radius: Theme.radius
    color: Theme.accentSoft

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 2

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: root.file.icon
            color: Theme.accent
        }
        CaptionText {
            objectName: "fileType"
            Layout.alignment: Qt.AlignHCenter
            text: root.file.typeText
            color: Theme.accent
            font.weight: Font.Medium
        }
    }
}
