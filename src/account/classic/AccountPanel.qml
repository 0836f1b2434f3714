import QtQuick
import QtQuick.Layouts
import Lumetra.App

// A note on the account screen that can be closed; its children follow the text.
Card {
    id: root

    signal closed

    Layout.fillWidth: true
    padding: Theme.spaceXS
    leftPadding: Theme.pageMargin
    spacing: 0
    active: true
    enabled: visible

    RowLayout {
        BodyText {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            Layout.bottomMargin: Theme.spaceS
            text: root.text
        }
        IconButton {
            objectName: "close"
            iconName: "close"
            iconColor: Theme.textMuted
            text: Strings.get("common_close")
            onClicked: root.closed()
        }
    }
}
