import QtQuick
import Lumetra.App
import Lumetra.View

DialogFrame {
    id: root

    objectName: "layerSelectorDialog"
    extraButtons: AppButton {
        objectName: "dialogSwitch"
        visible: !ReadOnlyHandler.isReadOnly
        kind: AppButton.Flat
        text: Strings.get("complexity_set").toUpperCase()
        onClicked: (root.dialog as DialogLayerSelector).SwitchButtonClicked()
    }

    LayerList {}
}
