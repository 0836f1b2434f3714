import QtQuick
import QtQuick.Controls

BusyIndicator {
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    padding: 0
    running: visible
}
