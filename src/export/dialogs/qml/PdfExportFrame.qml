import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

// What the PDF dialogs of all designs share.
GraphicalExportFrame {
    id: root

    readonly property PdfExportDialog pdf: dialog as PdfExportDialog

    objectName: "pdfExport"

    extraSwitches: AppSwitch {
        objectName: "outlineSwitch"
        Layout.fillWidth: true
        text: Strings.get("export_outlined")
        checked: root.pdf.outlined
        onToggled: root.pdf.outlined = checked
    }
}
