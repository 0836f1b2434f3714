import QtQuick
import QtQuick.Layouts
import Lumetra.App

// A project's cover, with the button that opens its gallery.
ServerImage {
    id: root

    signal galleryClicked

    Layout.fillWidth: true
    Layout.preferredHeight: Theme.compact ? 180 : 280
    radius: Theme.radius
    fitType: Picaso.FIT_KEEP_RATIO
    placeholderIcon: "layout"

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: root.radius
        color: Theme.background
    }
    AppButton {
        objectName: "galleryBtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceS
        iconName: "photo_library"
        text: Strings.get("project_gallery_title")
        onClicked: root.galleryClicked()
    }
}
