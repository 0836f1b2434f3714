import QtQuick
import Lumetra.App

// Keeps toasts above `item` while it lies at the window's foot: from its top down, the foot is the item's own.
QtObject {
    id: root

    required property Item item
    property bool active: true
    readonly property real height: active && item.visible && item.parent && item.Window.window
                                   ? item.Window.height - item.y - item.parent.mapToItem(null, 0, 0).y
                                   : 0

    onHeightChanged: ToastManager.keepClear(root, height)
    Component.onCompleted: ToastManager.keepClear(root, height)
}
