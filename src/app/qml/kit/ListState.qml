import QtQuick
import QtQuick.Layouts
import Lumetra.App

// Lies over a list and says that it is loading, has failed or is empty; otherwise it is invisible.
Item {
    id: root

    property bool loading: false
    // Not empty when the load failed.
    property string errorText
    property bool empty: false
    property string emptyIcon: "inbox"
    property string emptyTitle
    property string emptyText
    // The button of the empty state, if any.
    property string actionText
    readonly property bool failed: errorText !== ""

    signal retry
    signal actionClicked

    visible: loading || failed || empty
    implicitHeight: column.implicitHeight + 2 * Theme.spaceL

    Spinner {
        objectName: "loading"
        anchors.centerIn: parent
        visible: root.loading
    }

    ColumnLayout {
        id: column

        objectName: root.failed ? "failed" : "empty"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceM, 360)
        visible: !root.loading
        spacing: Theme.spaceS

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.spaceS
            implicitWidth: 72
            implicitHeight: 72
            radius: 36
            color: Theme.hover

            Icon {
                anchors.centerIn: parent
                name: root.failed ? "cloud_off" : root.emptyIcon
                size: 36
                color: root.failed ? Theme.error : Theme.textMuted
            }
        }
        TitleText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.failed ? Strings.get("common_load_failed") : root.emptyTitle
            font.pixelSize: Theme.fontSubtitle
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.failed ? root.errorText : root.emptyText
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: root.failed ? "retry" : "emptyAction"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceS
            visible: text !== ""
            kind: root.failed ? AppButton.Outlined : AppButton.Filled
            text: root.failed ? Strings.get("common_retry") : root.actionText
            onClicked: root.failed ? root.retry() : root.actionClicked()
        }
    }
}
