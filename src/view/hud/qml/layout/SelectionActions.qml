import QtQuick
import Lumetra.App
import Lumetra.View

// The buttons that act on the layout editor's selection, for the positioner that holds this.
Repeater {
    id: root

    required property PCBHud hud
    readonly property var actions: [
        { name: "bt_rotate", icon: "rotate", text: "editor_rotate", run: () => hud.onActionRotateButtonClicked() },
        { name: "bt_mirror_horizontal", icon: "mirror-horizontal", text: "editor_mirror_horizontal",
          run: () => hud.onActionMirrorHorizontalButtonClicked() },
        { name: "bt_mirror_vertical", icon: "mirror-vertical", text: "editor_mirror_vertical",
          run: () => hud.onActionMirrorVerticalButtonClicked() },
        { name: "bt_snap", icon: "snap-to-grid", text: "editor_snap",
          run: () => hud.onActionSnaptoGridButtonClicked() },
        { name: "bt_duplicate", icon: "content_copy", text: "editor_duplicate",
          run: () => hud.onActionDuplicateButtonClicked() },
        { name: "bt_group", icon: "group", text: "editor_group", offered: () => hud.canGroup,
          run: () => hud.onActionGroupButtonClicked() },
        { name: "bt_ungroup", icon: "ungroup", text: "editor_ungroup", offered: () => hud.canUngroup,
          run: () => hud.onActionUngroupButtonClicked() },
        { name: "bt_delete", icon: "delete", text: "common_delete", color: Theme.error,
          run: () => hud.onActionDeleteButtonClicked() },
        { name: "bt_deselect", icon: "close", text: "editor_deselect", color: Theme.textMuted,
          run: () => hud.onActionBackButtonClicked() }
    ]

    model: actions.length

    IconButton {
        required property int index
        readonly property var entry: root.actions[index]

        objectName: entry.name
        visible: entry.offered ? entry.offered() : true
        iconName: entry.icon
        iconColor: entry.color ?? Theme.text
        text: Strings.get(entry.text)
        onClicked: entry.run()
    }
}
