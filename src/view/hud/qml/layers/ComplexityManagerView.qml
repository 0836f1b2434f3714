import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

DialogFrame {
    id: root

    readonly property DialogComplexityManager model: dialog as DialogComplexityManager

    objectName: "complexityDialog"
    extraButtons: AppButton {
        objectName: "dialogSwitch"
        kind: AppButton.Flat
        text: Strings.get("layer_manage").toUpperCase()
        onClicked: root.model.SwitchButtonClicked()
    }

    RowLayout {
        IconButton {
            objectName: "btnRemove"
            enabled: root.model.canDecrease
            iconName: "remove"
            text: Strings.get("complexity_decrease")
            onClicked: root.model.onDecreaseComplexityBtnClicked()
        }
        BodyText {
            objectName: "setterText"
            Layout.fillWidth: true
            text: root.model.setterText
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            objectName: "btnAdd"
            enabled: root.model.canIncrease
            iconName: "add"
            text: Strings.get("complexity_increase")
            onClicked: root.model.onIncreaseComplexityBtnClicked()
        }
    }

    // The board in section. Its height is fixed, so that the buttons stay under the finger.
    Rectangle {
        id: picture

        readonly property real pitch: Math.min(36, (height - Theme.spaceL) / slabs.count)

        Layout.fillWidth: true
        implicitHeight: 288
        radius: Theme.radius
        color: Theme.background

        Repeater {
            id: slabs

            model: root.model.stack

            RowLayout {
                id: slab

                required property int index
                required property var modelData

                objectName: "created_layer"
                x: Theme.spaceM
                y: picture.height / 2 + (slabs.count / 2 - index - 1) * picture.pitch
                width: picture.width - 2 * x
                height: picture.pitch
                spacing: Theme.spaceM

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: picture.pitch * (slab.modelData.isOutline ? 0.9 : slab.modelData.isCopper ? 0.4 : 0.2)
                    radius: 2
                    color: slab.modelData.color
                }
                CaptionText {
                    Layout.preferredWidth: 136
                    text: slab.modelData.name
                }
            }
        }
    }
}
