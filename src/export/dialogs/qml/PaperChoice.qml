import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

ColumnLayout {
    id: root

    required property PdfExportDialog dialog

    spacing: Theme.spaceS

    OptionGroup {
        title: Strings.get("export_paper")

        DropdownMenu {
            objectName: "paper"
            Layout.fillWidth: true
            model: root.dialog.paperNames
            currentIndex: root.dialog.paperIndex
            onActivated: index => root.dialog.paperIndex = index
        }
    }
    OptionGroup {
        title: Strings.get("export_orientation")

        DropdownMenu {
            objectName: "orientation"
            Layout.fillWidth: true
            model: [Strings.get("export_portrait"), Strings.get("export_landscape")]
            currentIndex: root.dialog.landscape ? 1 : 0
            onActivated: index => root.dialog.landscape = index === 1
        }
    }
}
