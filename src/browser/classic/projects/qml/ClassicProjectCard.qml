import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

ProjectItem {
    id: root

    ProjectCardScaler {}

    ServerImage {
        id: cover

        objectName: "cover"
        anchors.fill: parent
        anchors.margins: ClassicScaler.cardPreviewMargin
        anchors.bottomMargin: titleBar.height
        radius: Theme.spaceXS
        opacity: root.faded ? 0.45 : 1
        imageUuid: root.project.imageUuid ?? ""
        placeholderIcon: "layout"
    }
    Loader {
        anchors.centerIn: cover
        active: root.busy
        sourceComponent: Spinner { objectName: "busy" }
    }
    RowLayout {
        id: titleBar

        anchors.bottom: parent.bottom
        x: 14
        width: root.width - x
        height: ClassicScaler.cardTitleHeight
        spacing: 0

        TitleText {
            objectName: "project_title"
            Layout.fillWidth: true
            text: root.text
            font.pixelSize: ClassicScaler.cardTitleFont
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        DotsButton {
            id: dots

            Layout.rightMargin: ClassicScaler.cardDotsRightMargin
            enabled: !root.busy
            onClicked: root.options.openAt(dots, root.project)
        }
    }
}
