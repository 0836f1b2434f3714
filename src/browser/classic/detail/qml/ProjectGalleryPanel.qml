import QtQuick
import Lumetra.App
import Lumetra.Browser

ClassicPage {
    title: Strings.get("project_gallery_title")
    subtitle: gallery.projectName
    onBackClicked: gallery.onBackPressed()

    handler: ProjectGalleryPanelHandler { id: gallery }

    actions: [
        IconButton {
            objectName: "addImageBtn"
            visible: gallery.canAdd
            iconName: "add_a_photo"
            text: Strings.get("project_gallery_add")
            onClicked: gallery.OnAddImageBtnClicked()
        },
        ViewEditModeSwitchBehaviour {
            visible: gallery.canEdit
            editing: gallery.editing
            onEditClicked: gallery.toggleMode()
            onDoneClicked: gallery.toggleMode()
        }
    ]

    CardGrid {
        id: grid

        anchors.fill: parent
        topMargin: Theme.spaceM
        minimumCardWidth: 280
        cellHeight: Math.round(cellWidth * 0.75)
        model: gallery.images

        delegate: Item {
            id: card

            required property string modelData

            objectName: "galleryImage"
            width: grid.cellWidth
            height: grid.cellHeight

            Panel {
                anchors.fill: parent
                anchors.margins: grid.gap / 2

                ServerImage {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceS
                    fitType: Picaso.FIT_KEEP_RATIO
                    imageUuid: card.modelData
                }
                Panel {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: Theme.spaceS
                    width: Theme.touchTarget
                    height: width
                    radius: width / 2
                    visible: gallery.editing

                    IconButton {
                        objectName: "deleteImageBtn"
                        anchors.centerIn: parent
                        iconName: "delete"
                        iconColor: Theme.error
                        text: Strings.get("common_delete")
                        onClicked: gallery.OnDeleteClicked(card.modelData)
                    }
                }
            }
        }
    }
    ListState {
        anchors.fill: parent
        loading: gallery.loading
        empty: grid.count === 0
        emptyIcon: "photo_library"
        emptyTitle: Strings.get("project_gallery_empty")
        actionText: gallery.canAdd ? Strings.get("project_gallery_add") : ""
        onActionClicked: gallery.OnAddImageBtnClicked()
    }
}
