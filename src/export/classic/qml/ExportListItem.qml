import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

// One row of the ExportsPanel.
Card {
    id: root

    // An ExportItem.
    required property var file

    objectName: "exportRow"
    clickable: !file.failed
    padding: 12
    rightPadding: Theme.spaceXS
    onClicked: {
        if (clickable)
            file.open();
    }

    RowLayout {
        spacing: 12

        FileBadge { file: root.file }
        ColumnLayout {
            spacing: 2

            BodyText {
                objectName: "fileName"
                Layout.fillWidth: true
                text: root.file.name
                font.weight: Font.Medium
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            CaptionText {
                objectName: "fileDetails"
                Layout.fillWidth: true
                text: [root.file.failed ? Strings.get("downloadable_failed") : root.file.sizeText,
                       root.file.createdDate, root.file.createdTime].join("  ·  ")
                color: root.file.failed ? Theme.error : Theme.textMuted
            }
        }
        IconButton {
            objectName: "dots"
            iconName: "more_vert"
            text: Strings.get("downloadable_actions")
            onClicked: menu.open()

            AppMenu {
                id: menu

                AppMenuItem {
                    iconName: "open_in_new"
                    text: Strings.get("downloadable_open")
                    enabled: !root.file.failed
                    onTriggered: root.file.open()
                }
                AppMenuItem {
                    iconName: "share"
                    text: Strings.get("downloadable_share")
                    enabled: !root.file.failed
                    onTriggered: root.file.share()
                }
                AppMenuItem {
                    iconName: "delete"
                    text: Strings.get("common_delete")
                    destructive: true
                    onTriggered: root.file.remove()
                }
            }
        }
    }
}
