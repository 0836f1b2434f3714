import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.Browser

// What a project's card and its row have in common: the ground, and opening it by a tap.
AbstractButton {
    id: root

    // A row of the ProjectListModel; its values are undefined while the row is being removed.
    required property var project
    required property ProjectOptionsMenu options
    readonly property bool busy: project.busy ?? false
    readonly property bool faded: busy || (project.trashed ?? false)

    objectName: "card " + text
    text: project.name ?? ""
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: options.panel.onCardClicked(project.uuid)

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radius
        border.color: root.hovered ? Theme.outline : Theme.divider

        StateLayer { control: root }
    }
}
