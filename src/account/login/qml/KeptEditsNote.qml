import QtQuick
import QtQuick.Layouts
import Lumetra.App

// The sentence about the changes of the account being signed in that wait on this device, beside a quiet icon.
RowLayout {
    id: root

    property string text

    objectName: "keptEdits"
    Layout.fillWidth: true
    visible: text !== ""
    spacing: 12

    Icon {
        Layout.alignment: Qt.AlignTop
        name: "cloud_off"
        size: 20
        color: Theme.warning
    }
    BodyText {
        Layout.fillWidth: true
        text: root.text
        wrapMode: Text.Wrap
        lineHeight: 1.2
    }
}
