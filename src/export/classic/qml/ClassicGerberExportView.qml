import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

DialogFrame {
    id: root

    readonly property DialogGerberExport gerber: dialog as DialogGerberExport

    objectName: "gerberExport"
    preferredWidth: 600

    InputField {
        objectName: "inputName"
        Layout.fillWidth: true
        field: root.gerber.inputName
        readOnly: true
    }
    GerberOptions { dialog: root.gerber }
}
