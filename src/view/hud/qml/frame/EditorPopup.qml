import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.View

// What unfolds from a button of an editor. Opening one closes the other, and Escape closes it and does nothing more.
Popup {
    id: root

    // It opens upwards from a button at the window's foot.
    property bool fromFoot: false
    readonly property real footReach: fromFoot && parent?.Window.window
                                      ? parent.Window.height - parent.mapToItem(null, 0, y).y
                                      : 0

    margins: Theme.spaceXS
    padding: Theme.spaceXS
    dim: false
    enter: null
    exit: null
    background: Panel {
        color: Theme.surfaceRaised
        border.color: Theme.outline
    }

    onAboutToShow: {
        EditorPopups.current?.close();
        EditorPopups.current = root;
    }
    onAboutToHide: EditorPopups.current = null

    Shortcut {
        sequences: ["Esc", "Back"]
        enabled: root.visible
        onActivated: root.close()
    }
}
