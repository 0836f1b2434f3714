import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.View

// A toolbar button for one tool, or for several that unfold from it.
ToolbarButton {
    id: root

    required property PCBHud hud
    // Names of ToolButtons.
    property alias tools: area.toolbarButtons
    readonly property var tool: hud.describeTool(area.buttonOnToolbar)

    objectName: area.buttonOnToolbar
    iconName: tool.icon
    label: tool.label
    text: area.isOpen ? "" : tool.hint
    active: hud.activeTool === area.buttonOnToolbar
    hasMore: area.floatingButtons.length > 0
    onClicked: area.OnButtonClicked(area.buttonOnToolbar)

    FloatingButtonArea {
        id: area

        selectedButton: root.hud.activeTool
        onButtonSelected: name => root.hud.onToolClicked(name)
    }

    EditorPopup {
        x: Theme.compact ? (root.width - width) / 2 : root.width + Theme.spaceS
        y: Theme.compact ? -height - Theme.spaceS : (root.height - height) / 2
        fromFoot: Theme.compact
        visible: area.isOpen
        closePolicy: Popup.CloseOnPressOutsideParent
        onClosed: area.CloseFloatingButtonArea()

        contentItem: Row {
            objectName: "floatingButtonArea"

            // By count, so that a button outlives the swap that its own click causes.
            Repeater {
                model: area.floatingButtons.length

                IconButton {
                    required property int index
                    readonly property var tool: root.hud.describeTool(objectName)

                    objectName: area.floatingButtons[index] ?? ""
                    iconName: tool.icon
                    text: tool.hint
                    onClicked: area.OnButtonClicked(objectName)
                }
            }
        }
    }
}
