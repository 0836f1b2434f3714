import QtQuick
import QtQuick.Controls
import Lumetra.App

// A menu of AppMenuItems. Declared inside a button, `open()` drops it below that button.
Menu {
    y: parent ? parent.height : 0
    margins: Theme.spaceS
    padding: Theme.spaceXS
    verticalPadding: Theme.spaceXS
    modal: true
    dim: false
    delegate: AppMenuItem {}
    background: Panel {
        implicitWidth: 248
        color: Theme.surfaceRaised
    }
}
