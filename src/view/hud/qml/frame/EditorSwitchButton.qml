import QtQuick
import Lumetra.App
import Lumetra.View

// Changes to the other editor at once: two tabs, or one button on a phone.
Row {
    id: root

    readonly property bool inLayout: editorSwitch.stance === EditorSwitch.LAYOUT_EDITOR

    objectName: "editorSwitch"

    EditorSwitch { id: editorSwitch }

    SegmentedControl {
        visible: !Theme.compact
        model: [Strings.get("editor_layout"), Strings.get("editor_schematic")]
        currentIndex: editorSwitch.stance
        onActivated: index => {
            if (index !== currentIndex)
                editorSwitch.onButtonClicked();
        }
    }

    IconButton {
        visible: Theme.compact
        iconName: root.inLayout ? "schematic" : "layout"
        text: root.inLayout ? Strings.get("editor_switch_to_schematic") : Strings.get("editor_switch_to_layout")
        onClicked: editorSwitch.onButtonClicked()
    }
}
