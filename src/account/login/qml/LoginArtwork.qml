import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Account

// A picture of a board with the product's name and, unless it is only a banner, what the product is for.
Item {
    id: root

    property bool banner: false
    readonly property bool roomy: !banner && height >= 600
    // Of the scene as a whole, which the side's own enlargement multiplies.
    property real magnification: 1
    readonly property real textScale: magnification * sideScaler.scale

    objectName: "left_side"

    clip: true

    Image {
        // Keeps the chip, which lies at 39% of the picture's height, in the clear part of the shade.
        x: (root.width - width) / 2
        y: Math.max(root.height - height, Math.min(0, (root.banner ? 0.54 : 0.39) * root.height - 0.39 * height))
        width: Math.max(root.width, 0.9 * root.height)
        height: width / 0.9
        source: "qrc:/artwork/login-board.svg"
        sourceSize: Qt.size(Math.ceil(width / 90) * 90, Math.ceil(width / 90) * 100)
        opacity: root.height >= 200 ? 1 : 0
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.background, 0.9) }
            GradientStop { position: 0.25; color: Qt.alpha(Theme.background, 0) }
            GradientStop { position: root.banner ? 0.7 : 0.5; color: Qt.alpha(Theme.background, 0) }
            GradientStop { position: root.banner ? 1 : 0.84; color: Theme.background }
        }
    }

    // Enlarged text needs a calmer ground than the clear middle of the picture.
    Rectangle {
        anchors.fill: parent
        visible: root.textScale > 1
        color: Qt.alpha(Theme.background, 0.65)
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        visible: !root.banner
        color: Theme.divider
    }

    LoginPanelLeftSideScaler { id: sideScaler }

    ColumnLayout {
        readonly property int margin: root.roomy ? 48 : Theme.spaceL
        readonly property int topMargin: root.roomy ? Theme.spaceXL : Theme.spaceL

        x: margin
        y: topMargin
        width: (root.width - 2 * margin) / scale
        height: (root.height - margin - topMargin) / scale
        scale: root.textScale
        transformOrigin: Item.TopLeft
        spacing: sideScaler.spacings[""] ?? Theme.spaceM

        RowLayout {
            spacing: Theme.spaceS

            Icon {
                name: "logo"
                size: 28
                color: Theme.accent
            }
            TitleText { text: Strings.get("app_name") }
        }
        Item { Layout.fillHeight: true }
        ColumnLayout {
            objectName: "title_text_holder"
            Layout.fillWidth: true
            spacing: sideScaler.spacings[objectName] ?? Theme.spaceM

            TitleText {
                Layout.fillWidth: true
                visible: !root.banner
                text: Strings.get("login_headline")
                font.pixelSize: root.roomy ? 36 : Theme.fontHeadline
            }
            BodyText {
                Layout.fillWidth: true
                Layout.maximumWidth: 460
                visible: root.roomy
                text: Strings.get("login_tagline")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSubtitle
                lineHeight: 1.3
            }
        }
    }
}
