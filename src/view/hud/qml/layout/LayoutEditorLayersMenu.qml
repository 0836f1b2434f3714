import QtQuick
import Lumetra.App
import Lumetra.View

// Chooses the layer to draw on, whose colour the button has.
GeneralPopupMenu {
    objectName: "layers"
    iconName: "layers"
    iconColor: layers.activeLayer.color
    text: Strings.get("editor_layers") + ": " + layers.activeLayer.name
    menuWidth: 312

    LayerList { id: layers }
}
