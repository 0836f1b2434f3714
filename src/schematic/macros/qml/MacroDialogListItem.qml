import QtQuick
import QtQuick.Layouts
import Lumetra.App

// One entry of `MacroDialog.items`.
Item {
    id: root

    required property var macro
    property bool busy: false

    signal use

    objectName: "macro " + macro.name + " " + macro.packageName
    implicitHeight: Math.max(row.implicitHeight, Theme.touchTarget) + 2 * Theme.spaceS

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.spaceS
        anchors.rightMargin: Theme.compact ? 0 : 12
        spacing: Theme.compact ? Theme.spaceS : Theme.spaceM

        ServerImage {
            objectName: "previewImage"
            Layout.preferredWidth: Theme.compact ? 88 : 128
            Layout.preferredHeight: Layout.preferredWidth / 2
            url: root.macro.imageUrl
            fitType: Picaso.FIT_KEEP_RATIO
            radius: Theme.radius
            placeholderIcon: "part"
        }
        ColumnLayout {
            spacing: 2

            BodyText {
                objectName: "macroNameText"
                Layout.fillWidth: true
                text: root.macro.name
                font.weight: Font.Medium
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            CaptionText {
                objectName: "packageNameText"
                Layout.fillWidth: true
                text: root.macro.packageName
                color: Theme.accent
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            CaptionText {
                objectName: "descriptionText"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.macro.description
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
        AppButton {
            objectName: "useMacroButton"
            kind: Theme.compact ? AppButton.Flat : AppButton.Outlined
            text: Strings.get("macro_use")
            busy: root.busy
            onClicked: root.use()
        }
    }
}
