import QtQuick
import QtQuick.Controls
import Lumetra.App

ToolTip {
    id: root

    objectName: "toolTip"
    delay: 600
    horizontalPadding: Theme.spaceS
    verticalPadding: 6
    closePolicy: Popup.NoAutoClose
    enabled: false

    contentItem: CaptionText {
        text: root.text
        color: Theme.text
    }
    background: Rectangle {
        color: Theme.surfaceHighest
        radius: Theme.spaceXS
    }
}
