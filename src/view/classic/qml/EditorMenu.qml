import QtQuick
import Lumetra.App
import Lumetra.View

// The floating menu: the tools, or the actions on the selection. Its parent is the area in which it can be dragged.
Item {
    id: root

    required property PCBHud hud
    required property bool isCopperActive
    property alias preferredScale: handler.preferredScale
    readonly property alias dragging: handler.dragging
    readonly property bool editable: !ReadOnlyHandler.isReadOnly
    readonly property int gripSize: 28

    // The buttons that start no tool.
    readonly property var commands: ({
        bt_macro: { icon: "part", hint: Strings.get("bt_macro_hint"), run: () => hud.onMacroBtnClicked() },
        bt_drc: { icon: "design-check", hint: Strings.get("menu_design_check"),
                  run: () => hud.onActionDRCButtonClicked() },
        bt_connectivity: { icon: "connectivity", hint: Strings.get("menu_connectivity"),
                           run: () => hud.onConnectivityBtnClicked() },
        bt_autoroute: { icon: "auto-route", hint: Strings.get("menu_autoroute"),
                        run: () => hud.onAutoRouteBtnClicked() },
        bt_save_macro: { icon: "library_add", hint: Strings.get("menu_save_macro"),
                         run: () => hud.onSaveMacroButtonClicked() }
    })

    component Strip: Grid {
        required property DockedPanel panel

        columns: panel.rotated ? children.length : 1
    }

    anchors.fill: parent

    EditorMenuHandler {
        id: handler

        readonly property Item content: actionsShown ? actions : tools

        areaSize: Qt.size(root.width, root.height)
        stripSize: Qt.size(Theme.touchTarget, root.gripSize + Math.max(content.width, content.height))
    }

    MenuBarColumn {
        id: menuColumn

        activeTool: root.hud.activeTool
        onMarkChanged: toolHighlight.makeSelection(markedButton)
        onButtonChosen: button => root.commands[button] ? root.commands[button].run() : root.hud.onToolClicked(button)
    }

    BehaviourPanelSelectionHandler { id: toolHighlight }

    Rectangle {
        objectName: "ghostPanel"
        x: handler.ghostPanel.x
        y: handler.ghostPanel.y
        width: handler.ghostPanel.width
        height: handler.ghostPanel.height
        visible: width > 0
        radius: panel.radius
        color: Theme.accentSoft
        border.color: Theme.accent
    }

    Panel {
        id: panel

        objectName: "editorMenu"
        x: handler.frame.x
        y: handler.frame.y
        width: handler.rotated ? handler.stripSize.height : handler.stripSize.width
        height: handler.rotated ? handler.stripSize.width : handler.stripSize.height
        scale: handler.scale
        transformOrigin: Item.TopLeft
        border.color: Theme.outline

        PanelGrip {
            objectName: "grip"
            width: handler.rotated ? root.gripSize : panel.width
            height: handler.rotated ? panel.height : root.gripSize
            frame: panel
            panel: handler
            cursorShape: Qt.SizeAllCursor

            Icon {
                anchors.centerIn: parent
                name: "drag_handle"
                rotation: handler.rotated ? 90 : 0
                color: Theme.textMuted
            }
        }

        Item {
            x: handler.rotated ? root.gripSize : 0
            y: handler.rotated ? 0 : root.gripSize

            Strip {
                id: actions

                objectName: "actionsPanel"
                visible: handler.actionsShown
                panel: handler

                SelectionActions { hud: root.hud }
            }

            Strip {
                id: tools

                objectName: "behaviourPanel"
                visible: !handler.actionsShown
                panel: handler

                Repeater {
                    model: [
                        { name: "view_panel", forReaders: true,
                          buttons: EditorSession.touchInput ? ["bt_zoom", "bt_select"] : ["bt_zoom"] },
                        { name: "pad_panel", buttons: ["bt_throughhole"] },
                        { name: "smd_panel", buttons: ["bt_smd"], needsCopper: true },
                        { name: "track_panel", buttons: ["bt_track", "bt_rubberwire"] },
                        { name: "shape_panel", buttons: ["bt_area", "bt_rect", "bt_filled_rect", "bt_circle",
                                                         "bt_filled_circle", "bt_arc", "bt_filled_arc"] },
                        { name: "text_panel", buttons: ["bt_text"] },
                        { name: "macro_panel", buttons: ["bt_macro", "bt_save_macro", "bt_drc",
                                                         "bt_connectivity", "bt_autoroute"], isFixed: true },
                        { name: "board_panel", forReaders: true, buttons: ["bt_ruler", "bt_board"] }
                    ]

                    EditorMenuRow {
                        required property var modelData

                        objectName: modelData.name
                        visible: root.editable || modelData.forReaders === true
                        buttons: root.editable ? modelData.buttons : [modelData.buttons[0]]
                        firstElementChanges: !modelData.isFixed
                        isListEnabled: root.isCopperActive || !modelData.needsCopper
                        column: menuColumn
                        highlight: toolHighlight
                        direction: handler.rowDirection
                        describe: button => root.commands[button] ?? root.hud.describeTool(button)
                    }
                }
            }
        }
    }
}
