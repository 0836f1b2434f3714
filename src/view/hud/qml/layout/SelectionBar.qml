import QtQuick
import Lumetra.App
import Lumetra.View

// The actions on the layout editor's selection, over the selected element.
ContextBar {
    id: root

    required property PCBHud hud
    // Where the parent's top left lies in the view.
    property point origin

    objectName: "contextToolbar"
    visible: toolbar.shown && !ReadOnlyHandler.isReadOnly
    target: Qt.point(toolbar.focusPoint.x - origin.x, toolbar.focusPoint.y - origin.y)
    offset: toolbar.offsetFromTarget

    ContextToolbar { id: toolbar }

    IconButton {
        objectName: "bt_rotate"
        iconName: "rotate"
        text: Strings.get("editor_rotate")
        onClicked: root.hud.onActionRotateButtonClicked()
    }
    IconButton {
        objectName: "bt_mirror_horizontal"
        iconName: "mirror-horizontal"
        text: Strings.get("editor_mirror_horizontal")
        onClicked: root.hud.onActionMirrorHorizontalButtonClicked()
    }
    IconButton {
        objectName: "bt_mirror_vertical"
        iconName: "mirror-vertical"
        text: Strings.get("editor_mirror_vertical")
        onClicked: root.hud.onActionMirrorVerticalButtonClicked()
    }
    IconButton {
        objectName: "bt_snap"
        iconName: "snap-to-grid"
        text: Strings.get("editor_snap")
        onClicked: root.hud.onActionSnaptoGridButtonClicked()
    }
    IconButton {
        objectName: "bt_duplicate"
        iconName: "content_copy"
        text: Strings.get("editor_duplicate")
        onClicked: root.hud.onActionDuplicateButtonClicked()
    }
    IconButton {
        objectName: "bt_group"
        visible: root.hud.canGroup
        iconName: "group"
        text: Strings.get("editor_group")
        onClicked: root.hud.onActionGroupButtonClicked()
    }
    IconButton {
        objectName: "bt_ungroup"
        visible: root.hud.canUngroup
        iconName: "ungroup"
        text: Strings.get("editor_ungroup")
        onClicked: root.hud.onActionUngroupButtonClicked()
    }
    IconButton {
        objectName: "bt_delete"
        iconName: "delete"
        iconColor: Theme.error
        text: Strings.get("common_delete")
        onClicked: root.hud.onActionDeleteButtonClicked()
    }
    IconButton {
        objectName: "bt_deselect"
        iconName: "close"
        iconColor: Theme.textMuted
        text: Strings.get("editor_deselect")
        onClicked: root.hud.onActionBackButtonClicked()
    }
}
