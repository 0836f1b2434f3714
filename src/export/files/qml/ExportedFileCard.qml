import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

// One exported file in the main menu's grid.
Card {
    id: root

    // An ExportItem.
    required property var file

    objectName: "exportedFileCard"
    implicitWidth: 300
    spacing: Theme.spaceS

    RowLayout {
        spacing: 12

        FileBadge { file: root.file }
        BodyText {
            objectName: "fileName"
            Layout.fillWidth: true
            text: root.file.name
            font.weight: Font.Medium
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    ColumnLayout {
        spacing: 2

        CaptionText {
            objectName: "fileSize"
            Layout.fillWidth: true
            text: root.file.failed ? Strings.get("downloadable_failed") : Strings.get("downloadable_size", root.file.sizeText)
            color: root.file.failed ? Theme.error : Theme.textMuted
        }
        CaptionText {
            objectName: "dateOfExport"
            Layout.fillWidth: true
            text: Strings.get("downloadable_date", [root.file.createdDate, root.file.createdTime])
        }
    }
    AppButton {
        objectName: "download"
        Layout.fillWidth: true
        kind: AppButton.Outlined
        iconName: "file_download"
        text: Strings.get("downloadable_download")
        enabled: !root.file.failed
        onClicked: root.file.open()
    }
}
