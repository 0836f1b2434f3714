import QtQuick
import QtQuick.Layouts
import Lumetra.App

// Shows the ToastManager's message above the foot of the window, or above what keeps the foot for itself, such as a
// sheet or a dialog; where that leaves no room, above the least that it keeps, such as the dialog's buttons; on top
// when nothing is left below them. Only its button takes input.
Rectangle {
    objectName: "toast"
    x: Math.round((parent.width - width) / 2)
    y: {
        const above = parent.height - height - Math.max(88, ToastManager.clearance + Theme.spaceS);
        return above >= Theme.spaceM
            ? above
            : Math.max(Theme.spaceM, parent.height - height - Math.max(88, ToastManager.tightClearance + Theme.spaceS));
    }
    width: Math.min(Math.ceil(row.implicitWidth) + 2 * Theme.spaceM, parent.width - 2 * Theme.spaceM, 560)
    height: Math.max(Theme.touchTarget, message.implicitHeight + Theme.spaceL)
    visible: ToastManager.text !== ""
    opacity: visible ? 1 : 0
    radius: Theme.radius
    color: Theme.surfaceHighest
    border.color: Theme.outline

    Behavior on opacity {
        NumberAnimation { duration: Theme.animationTime }
    }

    RowLayout {
        id: row

        x: Theme.spaceM
        width: parent.width - 2 * Theme.spaceM
        height: parent.height

        BodyText {
            id: message

            objectName: "toastText"
            Layout.fillWidth: true
            text: ToastManager.text
        }
        AppButton {
            objectName: "toastAction"
            visible: text !== ""
            kind: AppButton.Flat
            focusPolicy: Qt.NoFocus
            text: ToastManager.actionText
            onClicked: ToastManager.triggerAction()
        }
    }
}
