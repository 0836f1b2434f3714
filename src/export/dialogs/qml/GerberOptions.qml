import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

// The layers beside the other files, or above them in a narrow window.
GridLayout {
    id: root

    required property GerberExportDialog dialog

    Layout.fillWidth: true
    columns: Theme.compact ? 1 : 2
    columnSpacing: Theme.spaceXL
    rowSpacing: Theme.spaceM

    RowLayout {
        objectName: "leftOut"
        Layout.fillWidth: true
        Layout.columnSpan: root.columns
        visible: root.dialog.leftOutNotice !== ""
        spacing: Theme.spaceS

        Icon {
            Layout.alignment: Qt.AlignTop
            name: "warning"
            color: Theme.warning
        }
        BodyText {
            objectName: "leftOutNotice"
            Layout.fillWidth: true
            text: root.dialog.leftOutNotice
            color: Theme.warning
        }
    }

    LayerCheckList { dialog: root.dialog }

    OptionGroup {
        title: Strings.get("export_masks_and_holes")

        Checkbox {
            objectName: "l2_solder_checkbox"
            Layout.fillWidth: true
            text: Strings.get("export_solder_top")
            enabled: root.dialog.hasTopSide
            checked: root.dialog.solderTop
            onToggled: root.dialog.solderTop = checked
        }
        Checkbox {
            objectName: "l1_solder_checkbox"
            Layout.fillWidth: true
            text: Strings.get("export_solder_bottom")
            checked: root.dialog.solderBottom
            onToggled: root.dialog.solderBottom = checked
        }
        Checkbox {
            objectName: "l2_smd_checkbox"
            Layout.fillWidth: true
            text: Strings.get("export_paste_top")
            enabled: root.dialog.hasTopSide
            checked: root.dialog.smdTop
            onToggled: root.dialog.smdTop = checked
        }
        Checkbox {
            objectName: "l1_smd_checkbox"
            Layout.fillWidth: true
            text: Strings.get("export_paste_bottom")
            checked: root.dialog.smdBottom
            onToggled: root.dialog.smdBottom = checked
        }
        Checkbox {
            objectName: "drill_file_checkbox"
            Layout.fillWidth: true
            text: Strings.get("export_drill_file")
            checked: root.dialog.drill
            onToggled: root.dialog.drill = checked
        }
    }
}
