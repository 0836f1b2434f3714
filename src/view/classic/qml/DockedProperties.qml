import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// Shows the properties bar or the unified panel.
DraggablePanel {
    id: root

    required property int columns
    readonly property UnifiedPropertiesPanelHandler handler: panel as UnifiedPropertiesPanelHandler

    objectName: "properties"
    border.color: Theme.outline

    // No key that a field leaves over is a shortcut of the editor.
    Keys.onPressed: event => event.accepted = true
    Keys.onReturnPressed: finished()
    Keys.onEnterPressed: finished()
    Keys.onEscapePressed: finished()
    Keys.onBackPressed: finished()

    GridLayout {
        id: grid

        width: [152, 238, 336][root.columns - 1]
        columns: root.columns
        columnSpacing: Theme.spaceS
        rowSpacing: Theme.spaceS
        // A field that is out of sight must not keep the keyboard.
        onVisibleChanged: root.finished()

        RowLayout {
            Layout.columnSpan: root.columns
            visible: root.handler.rows.shape.loaded
            spacing: Theme.spaceS

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceXS

                CaptionText { text: root.handler.rows.shape.label }
                DropdownMenu {
                    objectName: "shape"
                    Layout.fillWidth: true
                    focusPolicy: Qt.TabFocus
                    model: ["rounded", "octagonal", "rectangular"].map(name => Strings.get("property_shape_" + name))
                    currentIndex: root.handler.rows.shape.shape
                    onActivated: index => {
                        root.handler.rows.shape.shape = index;
                        root.finished();
                        root.handler.onApplyButtonPressed();
                    }
                }
            }
            PropertySwitch {
                Layout.fillWidth: false
                Layout.preferredWidth: (grid.width - 2 * grid.columnSpacing) / 3
                Layout.alignment: Qt.AlignBottom
                row: root.handler.rows.switches[0]
                visible: row.loaded && root.columns === 3
                onChosen: root.finished()
            }
        }

        InputField {
            objectName: "text"
            Layout.fillWidth: true
            Layout.columnSpan: root.columns
            visible: root.handler.rows.text.loaded
            label: root.handler.rows.text.label
            field: root.handler.rows.text.textInputField
            selectOnFocus: true
        }

        Repeater {
            model: root.handler.rows.numbers

            PropertyInput {
                required property PcbInputProperty modelData

                objectName: modelData.objectName
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: modelData.loaded
                label: modelData.label
                field: modelData.input
                onVisibleChanged: if (activeFocus) root.finished()
            }
        }

        // Cells beside the numbers, so that the bar at an upper or lower edge needs no deeper room; there the first
        // one stands beside the shape.
        Repeater {
            model: root.handler.rows.switches

            PropertySwitch {
                required property LayoutEditorSwitchProperty modelData
                required property int index

                row: modelData
                visible: modelData.loaded && !(index === 0 && root.columns === 3)
                onChosen: root.finished()
            }
        }

        RowLayout {
            Layout.preferredWidth: 1
            Layout.columnSpan: root.columns === 3 ? 3 : 1
            Layout.alignment: Qt.AlignBottom
            visible: root.handler.rows.raster.loaded
            spacing: 0

            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "rasterDown"
                iconName: "remove"
                text: Strings.get("property_raster_down")
                onClicked: root.handler.onRasterBtnDownClicked()
            }
            IconButton {
                objectName: "rasterUp"
                iconName: "add"
                text: Strings.get("property_raster_up")
                onClicked: root.handler.onRasterBtnUpClicked()
            }
        }
    }
}
