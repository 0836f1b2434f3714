import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

DialogFrame {
    id: root

    readonly property PcbImagePicker picker: dialog as PcbImagePicker

    objectName: "imagePicker"
    preferredWidth: 560
    preferredHeight: 640

    RowLayout {
        IconButton {
            objectName: "parentFolder"
            enabled: !root.picker.atRoot
            iconName: "arrow_upward"
            text: Strings.get("image_picker_parent_folder")
            onClicked: root.picker.choose("..")
        }
        BodyText {
            Layout.fillWidth: true
            text: root.picker.folder
            color: Theme.textMuted
            wrapMode: Text.NoWrap
            elide: Text.ElideLeft
        }
    }

    Panel {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: -Theme.spaceS
        implicitHeight: 3 * Theme.touchTarget
        color: Theme.background

        ListView {
            id: files

            objectName: "files"
            anchors.fill: parent
            anchors.margins: Theme.spaceXS
            clip: true
            model: root.picker.entries
            ScrollBar.vertical: AppScrollBar {}

            delegate: ListRow {
                required property var modelData

                width: files.width
                text: modelData.name
                iconName: modelData.isFolder ? "folder" : "image"
                active: modelData.name === root.picker.selectedName
                onClicked: root.picker.choose(modelData.name)
            }
        }
        ListState {
            anchors.fill: parent
            empty: files.count === 0
            emptyIcon: root.picker.readable ? "folder_open" : "lock"
            emptyTitle: root.picker.readable ? Strings.get("image_picker_empty") : Strings.get("image_picker_unreadable")
        }
    }

    SegmentedControl {
        Layout.fillWidth: true
        model: [Strings.get("image_picker_images"), Strings.get("image_picker_all_files")]
        currentIndex: root.picker.allFiles ? 1 : 0
        onActivated: index => root.picker.allFiles = index === 1
    }
}
