import QtQuick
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

    SelectionActions { hud: root.hud }
}
