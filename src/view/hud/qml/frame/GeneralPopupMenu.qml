import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// A button of the top bar with a menu of its children. With a mouse a click elsewhere closes the menu; with touch input
// it stays open while the user works, until its button is pressed again.
IconButton {
    id: root

    default property alias entries: column.data
    property alias menuWidth: popup.width

    function closeMenu() {
        popup.close();
    }

    active: popup.visible
    onClicked: popup.visible = !popup.visible

    readonly property EditorPopup popup: EditorPopup {
        id: popup

        parent: root
        x: root.width - width
        y: root.height + Theme.spaceS
        width: 264
        height: Math.min(implicitHeight, root.Window.height - y - Theme.spaceM)
        modal: !EditorSession.touchInput
        closePolicy: modal ? Popup.CloseOnPressOutside : Popup.NoAutoClose

        contentItem: Flickable {
            objectName: root.objectName + "Menu"
            implicitHeight: column.implicitHeight
            contentHeight: column.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: AppScrollBar {}

            ColumnLayout {
                id: column

                width: parent.width
                spacing: 0
            }
        }
    }
}
