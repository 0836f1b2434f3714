import QtQuick
import QtQuick.Layouts
import Lumetra.App

// A question, and the button that leads to another area.
RowLayout {
    id: root

    property alias question: label.text
    property alias answer: button.text

    signal clicked

    Layout.alignment: Qt.AlignHCenter
    spacing: 0

    BodyText {
        id: label

        Layout.fillHeight: true
        verticalAlignment: Text.AlignVCenter
        color: Theme.textMuted
    }
    AppButton {
        id: button

        objectName: "link"
        kind: AppButton.Flat
        onClicked: root.clicked()
    }
}
