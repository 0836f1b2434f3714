import QtQuick
import Lumetra.App
import Lumetra.View

// All controls of the layout editor.
EditorFrame {
    id: root

    required property PCBHud hud
    // Gets the keyboard back from the properties panel.
    required property Item view
    readonly property bool editable: !ReadOnlyHandler.isReadOnly
    // A mouse has no Finish button for the shapes that are drawn click by click, so the status bar says how.
    readonly property bool tellsHowToFinish: !EditorSession.touchInput
                                             && ["bt_track", "bt_area", "bt_arc", "bt_filled_arc"].includes(hud.activeTool)

    exit: hud.exit
    positionText: status.mousePositionText
    gridText: status.gridInfoText
    selectionText: status.selectionInfo !== "" || !tellsHowToFinish ? status.selectionInfo
                                                                     : Strings.get("editor_finish_hint")

    tools: [
        ToolGroup {
            hud: root.hud
            tools: ["bt_zoom"]
        },
        ToolGroup {
            hud: root.hud
            visible: root.editable && EditorSession.touchInput
            tools: ["bt_select"]
        },
        ToolGroup {
            hud: root.hud
            visible: root.editable
            tools: ["bt_throughhole", "bt_smd"]
        },
        ToolGroup {
            hud: root.hud
            visible: root.editable
            tools: ["bt_track", "bt_rubberwire"]
        },
        ToolGroup {
            hud: root.hud
            visible: root.editable
            tools: ["bt_area", "bt_rect", "bt_filled_rect", "bt_circle", "bt_filled_circle", "bt_arc", "bt_filled_arc"]
        },
        ToolGroup {
            hud: root.hud
            visible: root.editable
            tools: ["bt_text"]
        },
        ToolbarButton {
            objectName: "bt_macro"
            visible: root.editable
            iconName: "part"
            label: Strings.get("bt_macro_label")
            text: Strings.get("bt_macro_hint")
            onClicked: root.hud.onMacroBtnClicked()
        },
        ToolGroup {
            hud: root.hud
            tools: ["bt_ruler"]
        },
        ToolGroup {
            hud: root.hud
            visible: root.editable && !Theme.compact
            tools: ["bt_board"]
        }
    ]

    actions: [
        UndoRedoButtons {},
        IconButton {
            objectName: "bt_fit"
            visible: !Theme.compact
            iconName: "fit-board"
            text: Strings.get("editor_fit")
            onClicked: root.hud.onCenterCameraClicked()
        },
        LayoutEditorLayersMenu {},
        ExportMenu { hud: root.hud },
        LayoutEditorSettingsMenu { hud: root.hud }
    ]

    BottombarScript { id: status }

    // The back key does not count while a menu or a group of tools is unfolded.
    Binding {
        target: root.hud
        property: "panelOpen"
        value: EditorPopups.current !== null
    }

    FinishButton { hud: root.hud }

    SelectionBar {
        hud: root.hud
        origin: Qt.point(root.freeArea.x, root.freeArea.y)
        room: properties.room
    }

    PropertiesPanel {
        id: properties

        onFinished: root.view.forceActiveFocus()
    }
}
