import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Export

// The preview beside the options, or above them in a narrow window. The children come first among the options.
DialogFrame {
    id: root

    default property alias options: own.data
    property alias extraSwitches: switches.data
    property alias footer: footer.data
    readonly property GraphicalExportDialog graphical: dialog as GraphicalExportDialog

    preferredWidth: 1080
    preferredHeight: Theme.compact ? 900 : 720

    content: [
        GridLayout {
            columns: Theme.compact ? 1 : 2
            columnSpacing: Theme.spaceL
            rowSpacing: Theme.spaceM

            ExportPreview {
                Layout.fillWidth: true
                Layout.fillHeight: !Theme.compact
                implicitHeight: 200
                dialog: root.graphical
            }
            ScrollColumn {
                id: scroller

                readonly property real scrollBarRoom: interactive ? Theme.spaceM : 0

                objectName: "exportOptions"
                Layout.fillWidth: Theme.compact
                Layout.fillHeight: true
                Layout.preferredWidth: 380
                Layout.preferredHeight: 160
                padding: 0
                maximumWidth: width

                ColumnLayout {
                    id: own

                    Layout.rightMargin: scroller.scrollBarRoom
                    spacing: Theme.spaceM
                }
                OptionGroup {
                    Layout.rightMargin: scroller.scrollBarRoom
                    title: Strings.get("export_appearance")

                    GridLayout {
                        id: switches

                        columns: 2
                        rowSpacing: 0

                        AppSwitch {
                            objectName: "colorSwitch"
                            Layout.fillWidth: true
                            text: Strings.get("export_colored")
                            checked: root.graphical.colored
                            onToggled: root.graphical.colored = checked
                        }
                        AppSwitch {
                            objectName: "invertedSwitch"
                            Layout.fillWidth: true
                            text: Strings.get("export_inverted")
                            checked: root.graphical.inverted
                            onToggled: root.graphical.inverted = checked
                        }
                        AppSwitch {
                            objectName: "mirrorSwitch"
                            Layout.fillWidth: true
                            text: Strings.get("export_mirrored")
                            checked: root.graphical.mirrored
                            onToggled: root.graphical.mirrored = checked
                        }
                    }
                }
                LayerCheckList {
                    Layout.rightMargin: scroller.scrollBarRoom
                    dialog: root.graphical
                }
            }
        },
        RowLayout {
            id: footer

            Layout.fillHeight: false
            spacing: Theme.spaceS

            CaptionText {
                Layout.fillWidth: true
                text: Strings.get("export_destination_hint")
                verticalAlignment: Text.AlignVCenter
            }
        }
    ]
}
