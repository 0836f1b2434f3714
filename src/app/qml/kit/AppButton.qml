import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Lumetra.App

// Filled is for the one main action of a screen, Outlined for the others, Flat for the least.
Button {
    id: root

    enum Kind { Filled, Outlined, Flat }

    property int kind: AppButton.Filled
    property string iconName
    property bool destructive: false
    // Shows a spinner in place of the icon.
    property bool busy: false

    readonly property color tint: destructive ? Theme.error : Theme.accent
    readonly property color ink: !enabled ? Theme.textDisabled : kind === AppButton.Filled ? Theme.accentText : tint

    implicitHeight: Theme.touchTarget
    topInset: Theme.spaceXS
    bottomInset: Theme.spaceXS
    horizontalPadding: kind === AppButton.Flat ? 12 : 20

    contentItem: Item {
        implicitWidth: row.implicitWidth

        RowLayout {
            id: row

            anchors.centerIn: parent
            width: Math.min(Math.ceil(implicitWidth), parent.width + 1)
            spacing: Theme.spaceS

            Spinner {
                visible: root.busy
                size: 20
                Material.accent: root.ink
            }
            Icon {
                visible: root.iconName !== "" && !root.busy
                name: root.iconName
                size: 20
                color: root.ink
            }
            BodyText {
                Layout.fillWidth: true
                text: root.text
                color: root.ink
                font.weight: Font.Medium
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: 64
        radius: Theme.radius
        color: root.kind !== AppButton.Filled ? "transparent" : root.enabled ? root.tint : Theme.hover
        border.width: root.kind === AppButton.Outlined ? 1 : 0
        border.color: root.enabled ? Theme.outline : Theme.divider

        StateLayer { control: root }
    }
}
