import QtQuick
import Lumetra.View

// The layout editor of the classic design, with the properties bar.
FloatingMenuEditor {
    properties: PropertiesPanelHandler {}
    propertyColumns: properties.rotated ? 3 : 2
}
