import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

GraphicalExportFrame {
    id: root

    readonly property DialogImageExport image: dialog as DialogImageExport
    readonly property int dpi: image.resolutions[image.resolutionIndex]

    objectName: "imageExport"

    InputField {
        objectName: "inputName"
        Layout.fillWidth: true
        field: root.image.inputName
    }
    OptionGroup {
        title: Strings.get("export_format")

        RadioButtonField {
            objectName: "format"
            Layout.fillWidth: true
            model: root.image.formatNames
            currentIndex: root.image.formatIndex
            onActivated: index => root.image.formatIndex = index
        }
    }
    OptionGroup {
        title: Strings.get("export_resolution")

        RowLayout {
            StepSlider {
                id: slider

                objectName: "resolution"
                to: root.image.resolutions.length - 1
                value: root.image.resolutionIndex
                onMoved: root.image.resolutionIndex = Math.round(value)

                AppToolTip {
                    parent: slider.handle
                    visible: slider.pressed
                    delay: 0
                    text: root.dpi
                }
            }
            BodyText {
                objectName: "resolutionText"
                Layout.preferredWidth: 64
                text: root.dpi + " dpi"
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
