import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

// What the areas of the login scene share: a heading above their children, and fading in.
ColumnLayout {
    id: root

    required property LoginScreen screen
    property string title
    property string subtitle
    readonly property bool busy: screen.busy

    Layout.fillWidth: true
    spacing: Theme.spaceM
    // A hidden field would keep the keyboard.
    enabled: visible
    opacity: visible ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.animationTime }
    }

    TitleText {
        Layout.fillWidth: true
        text: root.title
        font.pixelSize: Theme.fontHeadline
    }
    BodyText {
        objectName: "subtitle"
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceS
        Layout.bottomMargin: Theme.spaceS
        text: root.subtitle
        color: Theme.textMuted
        lineHeight: 1.2
    }
}
