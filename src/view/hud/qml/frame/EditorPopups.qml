pragma Singleton

import QtQuick
import QtQuick.Controls

// The one EditorPopup that is open.
QtObject {
    property Popup current
}
