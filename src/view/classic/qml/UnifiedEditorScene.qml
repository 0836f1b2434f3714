import QtQuick
import Lumetra.App
import Lumetra.View

// The layout editor of the unified design, with the unified panel.
FloatingMenuEditor {
    properties: UnifiedPropertiesPanelHandler {}
    propertyColumns: properties.rotated ? 3 : Theme.compact || height < 600 ? 2 : 1
}
