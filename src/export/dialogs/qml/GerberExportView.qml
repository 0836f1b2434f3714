import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

DialogFrame {
    id: root

    objectName: "gerberExport"
    preferredWidth: 600

    BodyText {
        Layout.fillWidth: true
        text: Strings.get("export_gerber_hint")
        color: Theme.textMuted
    }
    GerberOptions { dialog: root.dialog as GerberExportDialog }
}
