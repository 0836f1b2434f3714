import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

GraphicalExportFrame {
    id: root

    readonly property ImageExportDialog image: dialog as ImageExportDialog

    objectName: "imageExport"

    RowLayout {
        spacing: Theme.spaceM

        OptionGroup {
            title: Strings.get("export_format")

            DropdownMenu {
                objectName: "format"
                Layout.fillWidth: true
                model: root.image.formatNames
                currentIndex: root.image.formatIndex
                onActivated: index => root.image.formatIndex = index
            }
        }
        OptionGroup {
            title: Strings.get("export_resolution_dpi")

            DropdownMenu {
                objectName: "resolution"
                Layout.fillWidth: true
                model: root.image.resolutions
                currentIndex: root.image.resolutionIndex
                onActivated: index => root.image.resolutionIndex = index
            }
        }
    }
}
