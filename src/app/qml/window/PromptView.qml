import QtQuick
import QtQuick.Layouts
import Lumetra.App

DialogFrame {
    id: root

    readonly property DialogPrompt prompt: dialog as DialogPrompt

    objectName: "prompt"
    onOpened: first.forceActiveFocus()

    BodyText {
        objectName: "dialogBody"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.prompt.body
        color: Theme.textMuted
    }
    InputField {
        id: first

        objectName: "firstField"
        Layout.fillWidth: true
        field: root.prompt.firstField
        selectOnFocus: true
    }
    InputField {
        objectName: "secondField"
        Layout.fillWidth: true
        visible: field !== null
        field: root.prompt.secondField
    }
}
