import QtQuick
import Lumetra.App
import Lumetra.View
import Lumetra.Schematic

// The value and the unit of the selected parts.
DraggablePanel {
    id: root

    readonly property SchematicInputScript value: properties.valueInput

    objectName: "valuePanel"
    panel: SchematicPropertiesPanel { id: properties }

    // As the apply button does; the caret stays in a field whose text cannot be read.
    function applyTyped() {
        properties.onApplyButtonPressed();
        if (!root.value.rejected)
            root.finished();
    }

    // A drop-down forgets its index when its entries change.
    component Choice: Column {
        id: choice

        property alias label: caption.text
        property alias name: dropdown.objectName
        property alias entries: dropdown.model
        property int index

        signal chosen(int index)

        spacing: Theme.spaceXS

        CaptionText { id: caption }

        DropdownMenu {
            id: dropdown
            width: 88
            currentIndex: choice.index
            focusPolicy: Qt.TabFocus
            onModelChanged: currentIndex = Qt.binding(() => choice.index)
            onActivated: index => choice.chosen(index)
        }
    }

    Row {
        spacing: Theme.spaceS

        InputField {
            objectName: "input_value"
            width: 96
            label: Strings.get("schematic_value")
            field: root.value
            selectOnFocus: true
            // Taken here, so that the sheet does not read Enter as the end of a tool.
            Keys.onReturnPressed: root.applyTyped()
            Keys.onEnterPressed: root.applyTyped()
        }

        Choice {
            name: "prefix_dropdown"
            label: Strings.get("schematic_prefix")
            entries: root.value.prefixedUnits
            index: root.value.prefixIndex
            onChosen: index => root.value.prefixIndex = index
        }

        Choice {
            name: "unit_dropdown"
            label: Strings.get("schematic_unit")
            entries: root.value.units
            index: root.value.unitIndex
            onChosen: index => root.value.unitIndex = index
        }
    }
}
