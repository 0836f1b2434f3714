import QtQuick
import Lumetra.App
import Lumetra.View
import Lumetra.Schematic

// The actions on the selection, or on the part being placed, at the foot of the sheet unless `panel` is there.
ContextBar {
    id: root

    required property SchematicEditorHud hud
    required property Item panel
    readonly property bool atTop: panel.visible && panel.y + panel.height > room.height - 2 * offset
    readonly property bool placing: hud.activeTool === "bt_macro"
    // At the foot it keeps toasts above itself.
    readonly property FootClearance clearance: FootClearance {
        item: root
        active: !root.atTop
    }

    objectName: "actionsPanel"
    visible: (placing || hud.selectionInfo !== "") && !ReadOnlyHandler.isReadOnly
    target: Qt.point(room.width / 2, atTop ? 0 : room.height)
    offset: height / 2 + 12

    IconButton {
        objectName: "bt_rotate"
        iconName: "rotate"
        text: Strings.get("editor_rotate")
        onClicked: root.hud.onActionRotateBtnClicked()
    }

    IconButton {
        objectName: "bt_mirror"
        iconName: "mirror-horizontal"
        text: Strings.get("editor_mirror_horizontal")
        onClicked: root.hud.onActionMirrorVerticalBtnClicked()
    }

    IconButton {
        objectName: "bt_snap"
        visible: !root.placing
        iconName: "snap-to-grid"
        text: Strings.get("editor_snap")
        onClicked: root.hud.onActionSnapToGridBtnClicked()
    }

    IconButton {
        objectName: "bt_duplicate"
        visible: !root.placing
        iconName: "content_copy"
        text: Strings.get("editor_duplicate")
        onClicked: root.hud.onActionDuplicateBtnClicked()
    }

    IconButton {
        objectName: "bt_delete"
        visible: !root.placing
        iconName: "delete"
        iconColor: Theme.error
        text: Strings.get("common_delete")
        onClicked: root.hud.onActionDeleteBtnClicked()
    }

    IconButton {
        objectName: "bt_deselect"
        iconName: "close"
        iconColor: Theme.textMuted
        text: root.placing ? Strings.get("schematic_stop_placing") : Strings.get("editor_deselect")
        onClicked: root.hud.onActionBackBtnClicked()
    }
}
