import QtQuick
import Lumetra.App
import Lumetra.View

GeneralPopupMenu {
    id: root

    required property PCBHud hud

    objectName: "export"
    iconName: "file_download"
    text: Strings.get("editor_export")
    menuWidth: 220
    onClicked: hud.onExportButtonClicked()

    PopupMenuRow {
        objectName: "bt_export_gbr"
        iconName: "gerber"
        text: Strings.get("editor_export_gerber")
        onClicked: root.hud.onExportToGbrButtonClicked()
    }
    PopupMenuRow {
        objectName: "bt_export_pdf"
        iconName: "picture_as_pdf"
        text: Strings.get("editor_export_pdf")
        onClicked: root.hud.onExportToPdfButtonClicked()
    }
    PopupMenuRow {
        objectName: "bt_export_img"
        iconName: "image"
        text: Strings.get("editor_export_image")
        onClicked: root.hud.onExportToImgButtonClicked()
    }
}
