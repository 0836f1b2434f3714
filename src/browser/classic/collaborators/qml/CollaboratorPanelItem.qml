import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

// One row of the collaborator panel.
RowLayout {
    id: root

    required property ProjectCollabManagementPanelHandler panel
    required property CollaboratorPanelItemScript modelData
    readonly property string indicator: panel.accessIndicator(modelData)

    objectName: "collaborator " + modelData?.email
    spacing: Theme.spaceXS

    PersonLabel {
        Layout.fillHeight: false
        Layout.minimumHeight: Theme.touchTarget
        pictureSize: Theme.compact ? 32 : 40
        spacing: Theme.compact ? Theme.spaceS : 12
        name: root.modelData?.name ?? ""
        email: root.modelData?.email ?? ""
        imageUuid: root.modelData?.imageUuid ?? ""
    }
    BodyText {
        objectName: "ownerText"
        Layout.rightMargin: 12
        visible: text !== ""
        text: root.indicator
        color: Theme.textMuted
    }
    DropdownMenu {
        objectName: "level"
        Layout.preferredWidth: 112
        visible: root.indicator === ""
        model: root.panel.accessNames
        currentIndex: root.modelData?.accessOption ?? 0
        onActivated: option => root.modelData.onAccessOptionSelected(option)
    }
    IconButton {
        objectName: "remove"
        visible: root.indicator === ""
        iconName: "delete_outline"
        iconColor: Theme.textMuted
        text: Strings.get("project_detail_delete_collab_topic")
        onClicked: root.modelData.onDeleteBtnClick()
    }
}
