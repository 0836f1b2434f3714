pragma Singleton

import QtQuick
import QtQuick.Controls

// The one EditorPopup that is open.
QtObject {
    property Popup current
    // How far up from the window's foot the open popup reaches when it unfolds from the foot, or 0. A sheet at the
    // foot rises above it rather than have its first row covered.
    readonly property real footReach: current?.fromFoot ? current.footReach : 0
}
