import QtQuick
import Lumetra.App
import Lumetra.Export

// The server's picture of the export. The last one stays, dimmed, while the next is being made.
Rectangle {
    id: root

    required property GraphicalExportDialog dialog
    readonly property bool generating: dialog.previewState === GraphicalExportDialog.Loading
    readonly property bool failed: dialog.previewState === GraphicalExportDialog.Failed
                                   || (!generating && picture.status !== Picaso.Loading && picture.status !== Picaso.Ready)

    objectName: "preview"
    radius: Theme.radius
    color: Theme.surfaceHighest

    Picaso {
        id: picture

        objectName: "previewImage"
        anchors.fill: parent
        anchors.margins: Theme.spaceM
        visible: status === Picaso.Ready && !root.failed
        opacity: root.generating ? 0.3 : 1
        url: root.dialog.previewUrl
        fitType: Picaso.FIT_KEEP_RATIO

        Behavior on opacity { NumberAnimation { duration: Theme.animationTime } }
    }

    ListState {
        anchors.fill: parent
        loading: root.generating || picture.status === Picaso.Loading
        empty: root.failed
        emptyIcon: "broken_image"
        emptyTitle: Strings.get("export_no_preview")
        actionText: Strings.get("common_retry")
        onActionClicked: root.dialog.GeneratePreview()
    }
}
