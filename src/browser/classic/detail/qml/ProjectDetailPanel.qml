import QtQuick
import Lumetra.App
import Lumetra.Browser

ClassicPage {
    title: detail.record.name
    subtitle: detail.record.deleted ? Strings.get("project_detail_in_trash") : ""
    onBackClicked: detail.OnBackBtnClicked()

    handler: ProjectDetailPanelHandler { id: detail }

    actions: [
        IconButton {
            objectName: "renameBtn"
            visible: detail.record.editable && !detail.record.deleted
            iconName: "edit"
            text: Strings.get("project_info_change_name")
            onClicked: detail.OnEditBtnClicked()
        },
        IconButton {
            objectName: "restoreBtn"
            visible: detail.record.deleted
            iconName: "restore"
            text: Strings.get("project_restore")
            onClicked: detail.OnRestoreBtnClicked()
        },
        IconButton {
            objectName: "infoBtn"
            iconName: "info_outline"
            text: Strings.get("project_info_panel_name")
            onClicked: detail.OnInfoBtnClicked()
        },
        IconButton {
            objectName: "deleteBtn"
            enabled: detail.record.owned
            iconName: "delete"
            text: Strings.get("common_delete")
            onClicked: detail.OnDeleteBtnClicked()
        }
    ]

    SettingsColumns {
        anchors.fill: parent
        verticalPadding: Theme.pageMargin

        SettingsSection {
            title: Strings.get("project_description")

            ProjectDescription { description: detail.record.description }
            Spinner {
                visible: detail.record.loadingRecord
                size: Theme.iconSize
            }
            ProjectCover {
                imageUuid: detail.record.imageUuid
                onGalleryClicked: detail.OnGalleryBtnClicked()
            }
        }
        SettingsSection {
            title: Strings.get("project_details")

            ProjectFacts {
                record: detail.record
                showPermission: false

                SharedWithPanel { handler: detail.sharedWith }
            }
        }
    }
}
