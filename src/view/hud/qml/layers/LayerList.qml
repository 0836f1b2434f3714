import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// The board's layers: a row makes its layer the active one, and its eye shows or hides it.
ColumnLayout {
    readonly property alias activeLayer: handler.activeLayer

    spacing: 0

    LayerSelectorListHandler { id: handler }

    // By count, so that a row outlives the change that its own click causes.
    Repeater {
        model: handler.layerList.length

        ListRow {
            id: row

            required property int index
            readonly property var entry: handler.layerList[index] ?? handler.activeLayer

            objectName: "layer" + entry.number
            Layout.fillWidth: true
            leftPadding: 44
            rightPadding: 0
            focusPolicy: Qt.TabFocus
            text: entry.name
            active: entry.active
            onClicked: handler.OnItemClick(entry.number)

            Rectangle {
                parent: row
                x: 14
                y: (row.height - height) / 2
                width: 18
                height: width
                radius: width / 2
                color: row.entry.visible ? row.entry.color : "transparent"
                border.color: row.entry.color
                border.width: 2
            }
            CaptionText {
                objectName: "layer_active_label"
                visible: row.active
                text: Strings.get("layer_active_label")
                color: Theme.accent
            }
            IconButton {
                objectName: row.entry.visible ? "button_visible" : "button_invisible"
                iconName: row.entry.visible ? "visibility" : "visibility_off"
                iconColor: row.entry.visible ? Theme.textMuted : Theme.textDisabled
                text: row.entry.visible ? Strings.get("layer_hide") : Strings.get("layer_show")
                onClicked: handler.OnVisibilityButtonClicked(row.entry.number)
            }
        }
    }
}
