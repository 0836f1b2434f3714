import QtQuick
import Lumetra.View

// Drags a DockedPanel, and is `tapped` by a press that stays in place.
MouseArea {
    // The item that shows the panel; its parent is the panel's area.
    required property Item frame
    required property DockedPanel panel
    property point start
    property point pointer
    property bool dragging: false

    signal tapped

    onPressed: mouse => {
        start = mapToItem(frame.parent, mouse.x, mouse.y);
        dragging = false;
    }
    onPositionChanged: mouse => {
        pointer = mapToItem(frame.parent, mouse.x, mouse.y);
        if (!dragging && Math.hypot(pointer.x - start.x, pointer.y - start.y) > drag.threshold) {
            dragging = true;
            panel.OnBeginDrag(start);
        }
        panel.OnDrag(pointer);
    }
    onReleased: dragging ? panel.OnEndDrag(pointer) : tapped()
    onCanceled: panel.OnEndDrag(pointer)
}
