import QtQuick
import Lumetra.App

// Keeps toasts above an item at the foot of the window while it is active. An item in the upper half needs no room.
QtObject {
    id: root

    required property Item item
    property bool active: item.visible
    readonly property real room: {
        // What moves the item in the window.
        void [item.y, item.height, item.parent ? item.parent.height : 0, item.Window.height];
        const below = item.Window.height - item.mapToItem(null, 0, 0).y;
        return active && below < item.Window.height / 2 ? below : 0;
    }

    onRoomChanged: ToastManager.keepClear(root, room)
    Component.onCompleted: ToastManager.keepClear(root, room)
}
