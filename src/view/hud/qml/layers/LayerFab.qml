import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.View

// The floating layer button, in the active layer's colour. Its menu rises above it.
Item {
    id: root

    // SMD pads need a copper layer.
    readonly property bool isCopperActive: handler.activeLayer.isCopper
    readonly property alias isOpen: handler.isOpen

    component FabButton: IconButton {
        id: button

        property color color: Theme.surfaceHighest

        background: Rectangle {
            radius: width / 2
            color: button.color

            StateLayer {
                control: button
                radius: width / 2
            }
        }
    }

    implicitWidth: 56
    implicitHeight: 56

    LayerFabMenuHandler { id: handler }

    FabButton {
        objectName: "layerFab"
        anchors.fill: parent
        color: handler.activeLayer.color
        iconColor: handler.activeLayer.ink
        iconName: "layers"
        text: handler.isOpen ? "" : handler.activeLayer.name
        onClicked: handler.toggleFABMenu()
    }

    EditorPopup {
        x: (root.width - width) / 2
        y: -height - Theme.spaceXS
        visible: handler.isOpen
        closePolicy: Popup.CloseOnPressOutsideParent
        background: Panel {
            radius: width / 2
            border.color: Theme.outline
        }
        onClosed: handler.closeMenu()

        contentItem: Column {
            spacing: Theme.spaceS

            FabButton {
                objectName: "fab_btn_layer_manager"
                visible: !ReadOnlyHandler.isReadOnly
                iconName: "layer-stack"
                text: Strings.get("complexity_set")
                onClicked: handler.openLayerManagerPanel()
            }
            FabButton {
                objectName: "fab_btn_layer_selector"
                iconName: "visibility"
                text: Strings.get("layer_manage")
                onClicked: handler.openLayerSelectorPanel()
            }
            Repeater {
                model: handler.availableLayers.length

                FabButton {
                    required property int index
                    readonly property var entry: handler.availableLayers[index] ?? handler.activeLayer

                    objectName: "fab_layer" + entry.number
                    color: entry.color
                    iconColor: entry.ink
                    iconName: entry.active ? "check" : ""
                    text: entry.name
                    onClicked: handler.onActiveLayerSelected(entry.number)
                }
            }
        }
    }
}
