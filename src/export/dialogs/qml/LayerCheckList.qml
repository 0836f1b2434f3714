import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

OptionGroup {
    id: root

    required property ExportDialog dialog

    objectName: "exportLayers"
    title: Strings.get("export_layers")

    Repeater {
        model: root.dialog.layerCheckboxes

        Checkbox {
            id: row

            required property LayerCheckbox modelData

            Layout.fillWidth: true
            rightPadding: Theme.spaceXL
            text: modelData.text
            checked: modelData.checked
            onToggled: modelData.checked = checked

            Rectangle {
                x: row.width - width - Theme.spaceS
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                radius: 7
                color: row.modelData.color
                border.color: Theme.outline
            }
        }
    }
}
