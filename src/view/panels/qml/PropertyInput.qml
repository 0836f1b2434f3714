import QtQuick
import Lumetra.App
import Lumetra.View

// Shows a PcbInputScript, which is its `field`.
InputField {
    id: root

    implicitWidth: 112
    selectOnFocus: true

    CaptionText {
        objectName: "input_unit"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceS
        anchors.baseline: parent.baseline
        text: (root.field as PcbInputScript)?.unit ?? ""
    }
}
