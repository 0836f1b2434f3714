import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

PdfExportFrame {
    id: root

    component CopiesRow: RowLayout {
        id: row

        required property PcbSettingsInputField field
        property alias label: caption.text

        BodyText {
            id: caption

            Layout.fillWidth: true
        }
        NumberField {
            objectName: "number"
            Layout.fillWidth: false
            Layout.preferredWidth: 200
            field: row.field
        }
    }

    PaperChoice { dialog: root.pdf }

    OptionGroup {
        title: Strings.get("export_copies")
        spacing: Theme.spaceXS

        CopiesRow {
            objectName: "row"
            label: Strings.get("export_copies_in_row")
            field: root.pdf.rowInputField
        }
        CopiesRow {
            objectName: "column"
            label: Strings.get("export_copies_in_column")
            field: root.pdf.columnInputField
        }
        CopiesRow {
            objectName: "spacing"
            label: Strings.get("export_spacing")
            field: root.pdf.spacingInputField
        }
    }

    footer: [
        AppButton {
            objectName: "closeButton"
            kind: AppButton.Flat
            text: Strings.get("common_close")
            onClicked: root.pdf.OnAffirmativeButtonClicked()
        },
        AppButton {
            objectName: "exportButton"
            text: Strings.get("export_button")
            busy: root.pdf.exporting
            onClicked: root.pdf.exportButtonPressed()
        }
    ]
}
