import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// The bottom bar of the older designs. No floating panel can cover it, so it holds the ways out of the editor.
Panel {
    id: root

    required property PCBHud hud
    readonly property bool statusBelow: width < 1000

    component Status: StatusTexts {
        required property BottombarScript script

        positionText: script.mousePositionText
        gridText: script.gridInfoText
        selectionText: script.selectionInfo
    }

    objectName: "bottom_panel"
    height: statusBelow ? 76 : 56
    radius: 0
    border.width: 0

    BottombarScript { id: status }

    Divider { width: parent.width }

    RowLayout {
        x: Theme.spaceXS
        width: root.width - 2 * x
        height: 56
        spacing: Theme.spaceS

        CloseEditorButton { exit: root.hud.exit }
        AnimatedEditorSwitch { enabled: !root.hud.exit.closing }
        ProjectTitle {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.leftMargin: Theme.spaceXS
        }
        Status {
            Layout.fillWidth: false
            Layout.preferredWidth: 620
            visible: !root.statusBelow
            script: status
        }
        UnsentEditsMark { tipBelow: false }
        OnlineAvatars { mostShown: Theme.compact ? 2 : 4 }
        UndoRedoButtons {}
    }

    Status {
        x: 12
        y: 56
        width: root.width - 2 * x
        visible: root.statusBelow
        script: status
    }
}
