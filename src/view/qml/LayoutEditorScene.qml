import QtQuick
import Lumetra.View

// The layout editor of the current design.
LayoutEditorStage {
    id: scene

    freeArea: controls.freeArea

    LayoutEditorHud {
        id: controls

        width: scene.width
        height: scene.height
        hud: scene.hud
        view: scene.view
    }
}
