import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

// A surface whose children form a column. With `clickable` it reacts to the pointer and emits `clicked`.
AbstractButton {
    id: root

    default property alias content: column.data
    property bool clickable: false
    property bool active: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.spaceM
    spacing: Theme.spaceM
    hoverEnabled: clickable
    focusPolicy: clickable ? Qt.TabFocus : Qt.NoFocus

    contentItem: ColumnLayout {
        id: column

        spacing: root.spacing
    }
    background: Rectangle {
        color: Theme.surface
        radius: Theme.radius + Theme.spaceXS
        border.color: root.active ? Theme.accent : Theme.divider

        StateLayer {
            control: root
            visible: root.clickable
            radius: parent.radius
        }
    }
}
