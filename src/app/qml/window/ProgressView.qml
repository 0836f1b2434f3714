import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

DialogFrame {
    id: root

    readonly property DialogProgress work: dialog as DialogProgress

    objectName: "progress"
    preferredWidth: 380

    BodyText {
        objectName: "dialogBody"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.work.body
        color: Theme.textMuted
    }
    ProgressBar {
        objectName: "progressBar"
        Layout.fillWidth: true
        indeterminate: root.work.progress < 0
        value: root.work.progress
    }
}
