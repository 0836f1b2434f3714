import QtQuick
import Lumetra.App

Item {
    id: root

    signal restoreClicked
    signal deleteClicked

    implicitHeight: Theme.touchTarget

    AppButton {
        objectName: "restore"
        kind: AppButton.Flat
        iconName: "restore"
        text: Strings.get("project_restore")
        onClicked: root.restoreClicked()
    }

    IconButton {
        objectName: "deleteForGood"
        anchors.right: parent.right
        iconName: "delete_forever"
        iconColor: Theme.error
        text: Strings.get("project_delete_for_good")
        onClicked: root.deleteClicked()
    }
}
