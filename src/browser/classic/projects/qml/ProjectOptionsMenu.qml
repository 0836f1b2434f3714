import QtQuick
import Lumetra.App
import Lumetra.Browser

// One menu serves all cards and rows. It keeps the project's uuid, because they may show another after a reload.
AppMenu {
    id: root

    required property ProjectPanelHandler panel
    property string uuid
    property bool trashed
    property bool owned
    property bool editable

    // `project` is a row of the ProjectListModel.
    function openAt(button: Item, project) {
        const corner = button.mapToItem(parent, button.width, button.height);
        uuid = project.uuid;
        trashed = project.trashed;
        owned = project.owned;
        editable = project.editable;
        x = corner.x - width;
        y = corner.y;
        open();
    }

    objectName: "projectOptions"

    // A hidden entry is disabled too, so that the arrow keys pass it.
    component Option: AppMenuItem {
        property bool offered: true

        visible: offered
        enabled: offered
    }

    Option {
        objectName: "open"
        offered: !root.trashed
        iconName: "layout"
        text: Strings.get("project_grid_open_in_editor")
        onTriggered: root.panel.onCardClicked(root.uuid)
    }
    Option {
        objectName: "restore"
        offered: root.trashed
        iconName: "restore"
        text: Strings.get("project_restore")
        onTriggered: root.panel.onRestoreBtnClicked(root.uuid)
    }
    Option {
        objectName: "delete"
        enabled: root.owned
        destructive: root.trashed
        iconName: root.trashed ? "delete_forever" : "delete"
        text: root.trashed ? Strings.get("delete_btn_permanently") : Strings.get("common_delete")
        onTriggered: root.panel.OnDeleteBtnClicked(root.uuid)
    }
    Option {
        objectName: "rename"
        offered: !root.trashed && root.editable
        iconName: "edit"
        text: Strings.get("project_info_change_name")
        onTriggered: root.panel.OnRenameBtnClicked(root.uuid)
    }
    Option {
        objectName: "copy"
        offered: !root.trashed && root.panel.view === ProjectPanelHandler.Cards
        iconName: "content_copy"
        text: Strings.get("project_grid_create_copy")
        onTriggered: root.panel.projects.DuplicateProject(root.uuid)
    }
    Option {
        objectName: "share"
        offered: !root.trashed
        iconName: "person_add"
        text: Strings.get("project_collab_man_panel_label")
        onTriggered: root.panel.OnShareBtnClicked(root.uuid)
    }
    Option {
        objectName: "info"
        iconName: "info"
        text: Strings.get("project_grid_info")
        onTriggered: root.panel.OnInfoBtnClicked(root.uuid)
    }
}
