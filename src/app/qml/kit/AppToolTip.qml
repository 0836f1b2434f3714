import QtQuick
import QtQuick.Controls
import Lumetra.App

ToolTip {
    id: root

    // To the side of its button, as for the buttons of a column, rather than above it over the one before.
    property bool beside: false

    objectName: "toolTip"
    // A long text wraps, and the tip stays within the window.
    width: Math.min(implicitWidth, 360)
    margins: Theme.spaceS
    x: beside ? parent.width + Theme.spaceS : Math.round((parent.width - width) / 2)
    y: beside ? Math.round((parent.height - implicitHeight) / 2) : -implicitHeight - Theme.spaceXS
    delay: 600
    horizontalPadding: Theme.spaceS
    verticalPadding: 6
    closePolicy: Popup.NoAutoClose
    enabled: false

    contentItem: CaptionText {
        text: root.text
        color: Theme.text
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        color: Theme.surfaceHighest
        radius: Theme.spaceXS
    }
}
