import QtQuick
import Lumetra.App
import Lumetra.View

GeneralPopupMenu {
    id: root

    required property PCBHud hud

    objectName: "settings"
    iconName: "more_vert"
    text: Strings.get("editor_settings")

    PopupMenuRow {
        objectName: "boardSettings"
        visible: !ReadOnlyHandler.isReadOnly
        iconName: "board"
        text: Strings.get("bt_board_hint")
        onClicked: root.hud.onToolClicked("bt_board")
    }
    PopupMenuRow {
        objectName: "complexityManager"
        visible: !ReadOnlyHandler.isReadOnly
        iconName: "layer-stack"
        text: Strings.get("complexity_set")
        onClicked: root.hud.openComplexityManager()
    }
    PopupMenuRow {
        objectName: "layerSelector"
        iconName: "layers"
        text: Strings.get("layer_manage")
        onClicked: root.hud.openLayerSelector()
    }
    Divider {}
    PopupMenuRow {
        objectName: "bt_save_macro"
        visible: !ReadOnlyHandler.isReadOnly
        iconName: "library_add"
        text: Strings.get("menu_save_macro")
        onClicked: root.hud.onSaveMacroButtonClicked()
    }
    PopupMenuRow {
        objectName: "bt_drc"
        iconName: "design-check"
        text: Strings.get("menu_design_check")
        onClicked: root.hud.onActionDRCButtonClicked()
    }
    PopupMenuRow {
        objectName: "bt_connectivity"
        iconName: "connectivity"
        text: Strings.get("menu_connectivity")
        onClicked: root.hud.onConnectivityBtnClicked()
    }
    PopupMenuRow {
        objectName: "bt_autoroute"
        iconName: "auto-route"
        text: Strings.get("menu_autoroute")
        onClicked: root.hud.onAutoRouteBtnClicked()
    }
    Divider {}
    PopupMenuRow {
        objectName: "fitBoard"
        iconName: "fit-board"
        text: Strings.get("editor_fit")
        onClicked: root.hud.onCenterCameraClicked()
    }
    PopupMenuRow {
        objectName: "pull"
        visible: root.hud.canPull
        iconName: "sync"
        text: Strings.get("editor_pull")
        onClicked: root.hud.onPullClicked()
    }
    Divider {}
    PopupMenuRow {
        objectName: "backToProjects"
        iconName: "arrow_back"
        text: Strings.get("editor_back_to_projects")
        onClicked: root.hud.onCloseBtnClicked()
    }
}
