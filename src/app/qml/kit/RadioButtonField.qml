import QtQuick
import Lumetra.App

// One choice among the texts of `model`: bind `currentIndex` and handle `activated`. Buttons are named "option0"...
Flow {
    id: root

    property alias model: buttons.model
    property int currentIndex: -1
    property var disabledIndices: []

    signal activated(int index)

    spacing: Theme.spaceM

    Repeater {
        id: buttons

        AppRadioButton {
            required property int index
            required property string modelData

            objectName: "option" + index
            text: modelData
            enabled: !root.disabledIndices.includes(index)
            autoExclusive: false
            checked: index === root.currentIndex
            onClicked: {
                checked = Qt.binding(() => index === root.currentIndex);
                root.activated(index);
            }
        }
    }
}
