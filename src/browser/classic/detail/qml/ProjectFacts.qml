import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// A project's owner, times and the user's access, and below them the row of its collaborators, which is the child.
ColumnLayout {
    id: root

    required property ProjectRecord record
    property bool showPermission: true
    default property alias collaborators: row.data

    component Fact: RowLayout {
        property alias label: caption.text
        property alias text: value.text

        spacing: Theme.spaceS

        BodyText {
            id: caption

            Layout.preferredWidth: 104
            Layout.alignment: Qt.AlignTop
            color: Theme.textMuted
        }
        BodyText {
            id: value

            Layout.fillWidth: true
        }
    }

    spacing: Theme.spaceS

    data: [
        Fact {
            objectName: "permission"
            visible: root.showPermission
            label: Strings.get("project_info_permission")
            text: root.record.permission
        },
        Fact {
            objectName: "ownerName"
            label: Strings.get("project_info_owner")
            text: root.record.ownerName
        },
        Fact {
            objectName: "ownerEmail"
            label: Strings.get("project_info_owner_email")
            text: root.record.ownerEmail
        },
        Fact {
            label: Strings.get("project_created")
            text: root.record.created
        },
        Fact {
            label: Strings.get("project_last_modified")
            text: root.record.lastModified
        },
        CaptionText {
            Layout.topMargin: Theme.spaceS
            text: Strings.get("project_info_collaborators")
        },
        RowLayout {
            id: row

            Spinner {
                visible: root.record.loadingCollaborators
                size: Theme.iconSize
            }
        }
    ]
}
