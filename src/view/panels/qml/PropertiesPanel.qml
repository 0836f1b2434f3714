import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// Shows a LayoutEditorPropertiesPanel.
PropertiesCard {
    id: root

    objectName: "properties"
    visible: panel.shown && !ReadOnlyHandler.isReadOnly
    title: panel.targetCount > 1 ? panel.panelLabel + " × " + panel.targetCount : panel.panelLabel
    pending: panel.pending
    columns: Theme.compact ? 3 : 2
    onApplied: panel.OnApplyButtonPressed()

    LayoutEditorPropertiesPanel { id: panel }

    RowLayout {
        objectName: "shape"
        Layout.columnSpan: root.columns
        visible: panel.shapeProperty.loaded
        spacing: 0

        CaptionText {
            Layout.fillWidth: true
            text: panel.shapeProperty.label
        }
        Repeater {
            model: ["rounded", "octagonal", "rectangular"]

            IconButton {
                required property int index
                required property string modelData

                objectName: modelData
                iconName: "shape-" + modelData
                text: Strings.get("property_shape_" + modelData)
                active: panel.shapeProperty.shape === index
                onClicked: panel.shapeProperty.shape = index
            }
        }
    }

    InputField {
        objectName: "text"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.columnSpan: Theme.compact ? 1 : root.columns
        visible: panel.textProperty.loaded
        label: panel.textProperty.label
        field: panel.textProperty.textInputField
        selectOnFocus: true
    }

    Repeater {
        model: panel.numberProperties

        NumberField {
            required property LayoutEditorNumberProperty modelData

            objectName: modelData.objectName
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: modelData.loaded
            label: modelData.label
            field: modelData.inputField
        }
    }

    Repeater {
        model: panel.switchProperties

        Checkbox {
            required property LayoutEditorSwitchProperty modelData

            objectName: modelData.objectName
            Layout.fillWidth: true
            Layout.columnSpan: root.columns
            visible: modelData.loaded
            focusPolicy: Qt.TabFocus
            text: modelData.label
            checked: modelData.checked
            onToggled: {
                modelData.choose(checked);
                // The click has replaced the binding; the row decides.
                checked = Qt.binding(() => modelData.checked);
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.columnSpan: Theme.compact ? root.columns : 1
        Layout.alignment: Qt.AlignBottom
        visible: panel.rasterProperty.loaded
        spacing: 0

        Item { Layout.fillWidth: Theme.compact }
        IconButton {
            objectName: "rasterDown"
            iconName: "remove"
            text: Strings.get("property_raster_down")
            onClicked: panel.scaleRaster(0.5)
        }
        IconButton {
            objectName: "rasterUp"
            iconName: "add"
            text: Strings.get("property_raster_up")
            onClicked: panel.scaleRaster(2)
        }
    }
}
