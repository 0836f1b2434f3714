import QtQuick
import QtQuick.Layouts
import Lumetra.App

// A length, an angle or a quantity. It has minus and plus buttons when `field` is a PcbSettingsButtonInputField.
RowLayout {
    id: root

    required property PcbSettingsInputField field
    property alias label: input.label
    readonly property alias text: input.text
    readonly property PcbSettingsButtonInputField stepper: field as PcbSettingsButtonInputField

    spacing: 0

    IconButton {
        objectName: "minus"
        Layout.alignment: Qt.AlignBottom
        visible: root.stepper !== null
        iconName: "remove"
        autoRepeat: true
        onClicked: root.stepper.OnMinusButtonPressed()
    }
    InputField {
        id: input

        Layout.fillWidth: true
        implicitWidth: 112
        field: root.field
        selectOnFocus: true
        horizontalAlignment: root.stepper ? TextInput.AlignHCenter : TextInput.AlignLeft
    }
    IconButton {
        objectName: "plus"
        Layout.alignment: Qt.AlignBottom
        visible: root.stepper !== null
        iconName: "add"
        autoRepeat: true
        onClicked: root.stepper.OnPlusButtonPressed()
    }
}
