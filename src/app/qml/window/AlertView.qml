import QtQuick
import QtQuick.Layouts
import Lumetra.App

DialogFrame {
    id: root

    readonly property DialogAlert alert: dialog as DialogAlert

    objectName: "alert"

    BodyText {
        objectName: "dialogBody"
        Layout.fillWidth: true
        text: root.alert.body
        color: Theme.textMuted
        lineHeight: 1.2
    }
    Checkbox {
        objectName: "dialogCheckbox"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.alert.checkboxText
        checked: root.alert.checked
        onToggled: root.alert.checked = checked
    }
}
