import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

ColumnLayout {
    id: root

    required property LoginScreen screen

    objectName: "mailSentArea"
    Layout.fillWidth: true
    spacing: Theme.spaceM

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 88
        implicitHeight: 88
        radius: 44
        color: Theme.accentSoft
        scale: root.visible ? 1 : 0.5

        Behavior on scale {
            NumberAnimation { duration: 2 * Theme.animationTime; easing.type: Easing.OutBack }
        }

        Icon {
            anchors.centerIn: parent
            name: "mail_outline"
            size: 44
            color: Theme.accent
        }
    }
    TitleText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.screen.mailSentTitle
        font.pixelSize: Theme.fontHeadline
    }
    BodyText {
        objectName: "mailSentText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.screen.mailSentText
        color: Theme.textMuted
        lineHeight: 1.2
    }
    BackToLoginButton {
        screen: root.screen
        // The sign-in button may come back just where this one is, and take a click meant for it.
        onHoveredChanged: root.screen.holdMailSent(hovered || pressed)
        onPressedChanged: root.screen.holdMailSent(hovered || pressed)
    }
}
