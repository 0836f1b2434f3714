import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.View

// What unfolds from a button of an editor. Opening one closes the other, and Escape closes it and does nothing more.
Popup {
    id: root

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
