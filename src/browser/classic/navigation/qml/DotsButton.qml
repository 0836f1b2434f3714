import QtQuick
import Lumetra.App
import Lumetra.Browser

// Opens the options of a project or of the account.
IconButton {
    id: root

    objectName: "dots"
    implicitWidth: ClassicScaler.dotsSize
    implicitHeight: ClassicScaler.dotsSize
    text: Strings.get("main_menu_more")

    contentItem: Icon {
        objectName: "Icon"
        name: "more_vert"
        size: ClassicScaler.dotsIcon
        color: root.enabled ? Theme.textMuted : Theme.textDisabled
    }
}
