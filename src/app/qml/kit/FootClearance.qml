import QtQuick
import Lumetra.App

// Keeps toasts above `item` while it lies at the window's foot: from its top down, the foot is the item's own.
QtObject {
    id: root

    required property Item item
    property bool active: true
    // For an item that may also be placed higher up: one that reaches above the middle of the window keeps no room.
    property bool footOnly: false
    readonly property real foot: active && item.visible && item.parent && item.Window.window
                                 ? item.Window.height - item.y - item.parent.mapToItem(null, 0, 0).y
                                 : 0
    readonly property real height: footOnly && foot > item.Window.height / 2 ? 0 : foot

    onHeightChanged: ToastManager.keepClear(root, height)
    Component.onCompleted: ToastManager.keepClear(root, height)
}
