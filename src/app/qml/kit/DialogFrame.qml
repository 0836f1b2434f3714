import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

// The root of a dialog's QML. Title and buttons come from `dialog`; the children form a column that scrolls if needed.
// To reach a derived dialog's properties: `readonly property MyDialog model: dialog as MyDialog`.
Popup {
    id: root

    required property PcbDialog dialog
    default property alias content: body.content
    property real preferredWidth: 440
    // Set it for content that fills the dialog and scrolls by itself, such as a list with `Layout.fillHeight`.
    property real preferredHeight: -1
    property bool closeButton: false
    // Items at the start of the button row.
    property alias extraButtons: extras.data

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    enter: null
    exit: null

    // Toasts keep clear of the whole panel where there is room above it. Over a panel that fills the window they
    // keep clear of its head and its buttons, and lie over the foot of its content, which scrolls.
    readonly property real keptFoot: opened && parent ? (parent.height + panel.height) / 2 : 0
    readonly property real keptButtons: opened && parent
                                        ? keptFoot - (buttons.visible ? buttons.y : panel.height - Theme.spaceS)
                                        : 0
    onKeptFootChanged: ToastManager.keepClear(root, keptFoot, keptButtons)
    onKeptButtonsChanged: ToastManager.keepClear(root, keptFoot, keptButtons)

    background: Rectangle {
        objectName: "dialogBackground"
        color: DialogManager.topDialog === root.dialog ? Theme.scrim : "transparent"

        MouseArea {
            anchors.fill: parent
            onClicked: root.dialog.OnBackgroundClicked()
            onWheel: wheel => wheel.accepted = true
        }
    }

    contentItem: FocusScope {
        objectName: root.objectName || "dialog"
        focus: true

        Keys.onEscapePressed: root.dialog.OnDismissalButtonClicked()
        Keys.onBackPressed: root.dialog.OnDismissalButtonClicked()
        Keys.onReturnPressed: root.confirm()
        Keys.onEnterPressed: root.confirm()

        Panel {
            id: panel

            anchors.centerIn: parent
            width: Math.min(root.preferredWidth, parent.width - 2 * Theme.spaceM)
            height: Math.min(root.preferredHeight > 0 ? root.preferredHeight : frame.implicitHeight,
                             parent.height - 2 * Theme.spaceM)
            radius: Theme.radiusLarge

            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.animationTime }

            ColumnLayout {
                id: frame

                anchors.fill: parent
                spacing: 0

                RowLayout {
                    Layout.leftMargin: Theme.spaceL
                    Layout.rightMargin: root.closeButton ? 12 : Theme.spaceL
                    Layout.topMargin: 12
                    Layout.minimumHeight: Theme.touchTarget
                    Layout.fillHeight: false
                    visible: root.dialog.title !== "" || root.closeButton
                    spacing: 12

                    Icon {
                        visible: name !== ""
                        name: root.dialog.icon
                        color: root.dialog.destructive ? Theme.error : Theme.accent
                    }
                    TitleText {
                        objectName: "dialogTitle"
                        Layout.fillWidth: true
                        text: root.dialog.title
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                    IconButton {
                        objectName: "dialogClose"
                        visible: root.closeButton
                        iconName: "close"
                        text: Strings.get("common_close")
                        onClicked: root.dialog.OnDismissalButtonClicked()
                    }
                }

                ScrollColumn {
                    id: body

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: root.dialog.title !== "" || root.closeButton ? 0 : Theme.spaceM
                    Layout.bottomMargin: buttons.visible ? 0 : Theme.spaceM
                    padding: Theme.spaceL
                    verticalPadding: Theme.spaceS
                    maximumWidth: Infinity
                    fill: root.preferredHeight > 0
                }

                RowLayout {
                    id: buttons

                    Layout.margins: Theme.spaceM
                    Layout.topMargin: Theme.spaceS
                    Layout.rightMargin: Theme.spaceL
                    Layout.fillHeight: false
                    visible: root.dialog.affirmativeText !== "" || root.dialog.dismissiveText !== ""
                             || extras.children.length > 0
                    spacing: 0

                    Row { id: extras }

                    // The buttons stack when their texts are too long for one row.
                    Flow {
                        Layout.fillWidth: true
                        layoutDirection: Qt.RightToLeft
                        spacing: Theme.spaceS

                        AppButton {
                            objectName: "dialogAffirmative"
                            visible: text !== ""
                            text: root.dialog.affirmativeText
                            enabled: root.dialog.affirmativeEnabled
                            destructive: root.dialog.destructive
                            onClicked: root.dialog.OnAffirmativeButtonClicked()
                        }
                        AppButton {
                            id: dismissive

                            objectName: "dialogDismissive"
                            visible: text !== ""
                            kind: AppButton.Flat
                            text: root.dialog.dismissiveText
                            onClicked: root.dialog.OnDismissalButtonClicked()
                        }
                    }
                }
            }
        }
    }

    function confirm() {
        if (dismissive.activeFocus)
            dialog.OnDismissalButtonClicked();
        else if (dialog.affirmativeText !== "")
            dialog.OnAffirmativeButtonClicked();
    }
}
