import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

PdfExportFrame {
    id: root

    readonly property DialogPdfExport classic: dialog as DialogPdfExport

    component CopiesSlider: RowLayout {
        id: row

        required property PcbSettingsInputField field
        property alias label: caption.text
        property alias maximum: slider.to

        BodyText {
            id: caption

            Layout.preferredWidth: 96
        }
        StepSlider {
            id: slider

            objectName: "slider"
            from: 1
            value: row.field.value
            onMoved: row.field.value = Math.round(value)
        }
    }

    InputField {
        objectName: "inputName"
        Layout.fillWidth: true
        field: root.classic.inputName
    }
    PaperChoice { dialog: root.pdf }

    OptionGroup {
        title: Strings.get("export_copies")

        TitleText {
            objectName: "dimensionText"
            text: root.pdf.rowInputField.value + " x " + root.pdf.columnInputField.value
        }
        CopiesSlider {
            objectName: "row"
            label: Strings.get("export_copies_in_row")
            field: root.pdf.rowInputField
            maximum: root.pdf.maxCopies
        }
        CopiesSlider {
            objectName: "column"
            label: Strings.get("export_copies_in_column")
            field: root.pdf.columnInputField
            maximum: root.pdf.maxCopies
        }
    }
    InputField {
        objectName: "distance"
        Layout.fillWidth: true
        label: Strings.get("export_spacing_mm")
        field: root.classic.distanceInputField
        selectOnFocus: true
    }
}
