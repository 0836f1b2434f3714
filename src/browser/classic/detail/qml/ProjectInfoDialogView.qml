import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

DialogFrame {
    id: root

    readonly property DialogProjectInfo info: dialog as DialogProjectInfo

    objectName: "projectInfo"
    preferredWidth: 560

    ProjectCover {
        Layout.preferredHeight: 160
        imageUuid: root.info.record.imageUuid
        onGalleryClicked: root.info.galleryButtonClicked()
    }
    ProjectDescription { description: root.info.newDescription }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spaceS

        AppButton {
            objectName: "changeTitle"
            kind: AppButton.Outlined
            iconName: "edit"
            text: Strings.get("project_name")
            onClicked: root.info.changeTitleButtonClicked()
        }
        AppButton {
            objectName: "changeDescription"
            enabled: root.info.record.complete
            kind: AppButton.Outlined
            iconName: "edit"
            text: Strings.get("project_description")
            onClicked: root.info.changeDescriptionButtonClicked()
        }
    }
    ProjectFacts {
        record: root.info.record

        SharedWithLongPanel { handler: root.info.sharedWith }
    }
}
