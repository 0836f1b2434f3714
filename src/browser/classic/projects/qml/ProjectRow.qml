import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

ProjectItem {
    id: root

    component Line: CaptionText {
        Layout.fillWidth: true
        visible: text !== ""
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    height: 88
    padding: Theme.spaceS
    rightPadding: 0

    contentItem: RowLayout {
        spacing: 0

        ServerImage {
            objectName: "cover"
            Layout.preferredWidth: Theme.compact ? 72 : 108
            Layout.fillHeight: true
            Layout.rightMargin: Theme.compact ? 12 : Theme.spaceM
            radius: Theme.spaceXS
            opacity: root.faded ? 0.45 : 1
            imageUuid: root.project.imageUuid ?? ""
            placeholderIcon: "layout"
        }
        ColumnLayout {
            spacing: Theme.spaceXS

            Line {
                text: root.text
                color: Theme.text
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.Medium
            }
            Line {
                objectName: "description"
                text: root.project.description ?? ""
                font.pixelSize: Theme.fontBody
            }
            Line {
                objectName: "details"
                text: (root.project.access ?? "") + "  ·  " + (root.project.modified ?? "")
            }
        }
        DotsButton {
            id: dots

            enabled: !root.busy
            onClicked: root.options.openAt(dots, root.project)
        }
        IconButton {
            objectName: "arrowRight"
            enabled: !root.busy
            iconName: "chevron_right"
            text: Strings.get("project_details")
            onClicked: root.options.panel.OnArrowRightClicked(root.project.uuid)
        }
    }
}
