import QtQuick
import Lumetra.App
import Lumetra.Browser

// One menu serves all cards. It keeps the project's uuid, because a card may show another project after a reload.
AppMenu {
    id: root

    required property ProjectListModel projects
    property string uuid
    property bool owned

    signal settingsClicked(string uuid)

    function openAt(button: Item, projectUuid: string, isOwned: bool) {
        const corner = button.mapToItem(parent, button.width, button.height);
        uuid = projectUuid;
        owned = isOwned;
        x = corner.x - width;
        y = corner.y;
        open();
    }

    width: 200

    AppMenuItem {
        objectName: "duplicate"
        iconName: "content_copy"
        text: Strings.get("project_duplicate")
        onTriggered: root.projects.DuplicateProject(root.uuid)
    }

    AppMenuItem {
        objectName: "projectSettings"
        iconName: "tune"
        text: Strings.get("main_menu_settings")
        onTriggered: root.settingsClicked(root.uuid)
    }

    AppMenuItem {
        objectName: "delete"
        enabled: root.owned
        destructive: true
        iconName: "delete"
        text: Strings.get("common_delete")
        onTriggered: root.projects.DeleteProject(root.uuid)
    }
}
