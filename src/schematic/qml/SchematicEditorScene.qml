import QtQuick
import Lumetra.App
import Lumetra.View
import Lumetra.Schematic

// The schematic editor: the sheet fills the window, and the controls float over it.
FocusScope {
    id: scene

    // Shortcuts work whichever button was pressed last.
    Keys.forwardTo: [sheetView]

    SchematicEditor {
        id: editor
        objectName: "SchematicEditor"
    }

    SchematicEditorHud {
        id: sheetHud
        objectName: "SchematicEditorHud"
    }

    SheetView {
        id: sheetView
        objectName: "sheetView"
        // Not anchors: the view needs its size before the editor starts.
        width: scene.width
        height: scene.height
        freeArea: controls.freeArea
        focus: true
    }

    EditorFrame {
        id: controls
        width: scene.width
        height: scene.height
        exit: EditorExit {}
        positionText: sheetHud.mousePositionText
        gridText: sheetHud.activeTool !== "bt_macro" ? ""
                  : Strings.get(EditorSession.touchInput ? "schematic_placing_hint" : "schematic_placing_hint_mouse")
        selectionText: sheetHud.selectionInfo

        tools: [
            // A mouse pans with its middle button.
            ToolbarButton {
                objectName: "bt_zoom"
                visible: EditorSession.touchInput
                active: sheetHud.activeTool === objectName
                iconName: "pan"
                label: Strings.get("bt_zoom_label")
                text: Strings.get("bt_zoom_hint")
                onClicked: sheetHud.onViewModeClicked()
            },
            ToolbarButton {
                objectName: "bt_select"
                active: sheetHud.activeTool === objectName
                iconName: "select"
                label: Strings.get("bt_select_label")
                text: Strings.get("bt_select_hint")
                onClicked: sheetHud.onSelectBtnClicked()
            },
            ToolbarButton {
                objectName: "bt_rubberwire"
                visible: !ReadOnlyHandler.isReadOnly
                active: sheetHud.activeTool === objectName
                iconName: "wire"
                label: Strings.get("bt_rubberwire_label")
                text: Strings.get("schematic_wire_hint")
                onClicked: sheetHud.onRubberwireBtnClicked()
            },
            ToolbarButton {
                objectName: "bt_macro"
                visible: !ReadOnlyHandler.isReadOnly
                active: sheetHud.activeTool === objectName
                iconName: "part"
                label: Strings.get("bt_macro_label")
                text: Strings.get("bt_macro_hint")
                onClicked: sheetHud.OnMacroBtnClicked()
            }
        ]

        actions: [
            UndoRedoButtons {},
            IconButton {
                objectName: "bt_fit"
                iconName: "fit-board"
                text: Strings.get("schematic_fit")
                onClicked: editor.showWholeSheet()
            }
        ]

        ValuePanel {
            id: valuePanel
            onFinished: sheetView.forceActiveFocus()
        }

        SchematicActionBar {
            hud: sheetHud
            panel: valuePanel
        }
    }
}
