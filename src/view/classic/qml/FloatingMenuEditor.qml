import QtQuick
import Lumetra.App
import Lumetra.View

// The layout editor of both older designs: one bar at the bottom, and above it the board, over which everything else
// floats.
LayoutEditorStage {
    id: scene

    required property UnifiedPropertiesPanelHandler properties
    required property int propertyColumns
    // What the floating controls take where they start.
    readonly property int inset: Theme.touchTarget + Theme.spaceS

    function focusView() {
        view.forceActiveFocus();
    }

    freeArea: Qt.rect(inset, inset, width - inset, height - inset - bottomPanel.height)
    groundColor: "transparent"

    PcbEditorScaler {
        id: scaler

        objectName: "editorScaler"
        designHeight: 702
    }
    Binding {
        target: Theme
        property: "caretWidth"
        value: scaler.caretWidth
        restoreMode: Binding.RestoreNone
    }
    // The back key does not count while the layer menu is unfolded.
    Binding {
        target: scene.hud
        property: "panelOpen"
        value: layerFab.isOpen
    }

    WorkMat {
        z: -1
        anchors.fill: parent
        showsBoardLimit: scene.hud.activeTool === "bt_board"
    }

    Item {
        id: area

        width: scene.width
        height: scene.height - bottomPanel.height

        BorderArrowsHandler {
            z: 1
            isVisible: menu.dragging || scene.properties.dragging
        }

        RightMenuPositioner {
            anchors.topMargin: Theme.spaceS
            distanceFromRightEdge: Theme.spaceS
            scale: scaler.receiverScaling
            transformOrigin: Item.TopRight

            Panel {
                objectName: "rightMenu"
                width: commands.width
                height: commands.height

                Row {
                    id: commands

                    IconButton {
                        objectName: "bt_fit"
                        visible: !Theme.compact
                        iconName: "fit-board"
                        text: Strings.get("editor_fit")
                        onClicked: scene.hud.onCenterCameraClicked()
                    }
                    ExportMenu { hud: scene.hud }
                    LayoutEditorSettingsMenu { hud: scene.hud }
                }
            }
        }

        SelectionPanel {
            x: Theme.compact ? Theme.spaceS : (area.width - width) / 2
            y: area.height - height - Theme.spaceS
            width: Math.min(implicitWidth, layerFab.x - 2 * Theme.spaceS)
            onFinished: scene.focusView()
        }

        LayerFab {
            id: layerFab

            x: area.width - width - Theme.spaceM
            y: area.height - height - Theme.spaceM
        }

        DockedProperties {
            panel: scene.properties
            columns: scene.propertyColumns
            onFinished: scene.focusView()
        }

        EditorMenu {
            id: menu

            hud: scene.hud
            preferredScale: scaler.scaling
            isCopperActive: layerFab.isCopperActive
        }

        FinishButton { hud: scene.hud }
    }

    BottomPanel {
        id: bottomPanel

        y: area.height
        width: scene.width
        hud: scene.hud
    }
}
