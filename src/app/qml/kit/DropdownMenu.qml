import QtQuick
import QtQuick.Controls
import Lumetra.App

// A ComboBox: bind `currentIndex` and handle `activated`. Its rows are named "option0", "option1" and so on.
ComboBox {
    id: root

    implicitWidth: 200
    implicitHeight: Theme.touchTarget
    topInset: 0
    bottomInset: 0
    leftPadding: 12
    rightPadding: 40

    contentItem: BodyText {
        text: root.displayText
        font.pixelSize: Theme.fontSubtitle
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: root.width - width - Theme.spaceS
        y: (root.height - height) / 2
        name: "arrow_drop_down"
        color: root.enabled ? Theme.textMuted : Theme.textDisabled
    }
    background: FieldFrame { editing: root.visualFocus || root.popup.visible }

    delegate: ListRow {
        required property int index

        objectName: "option" + index
        width: ListView.view.width
        text: root.count > index && root.model ? root.textAt(index) : ""
        active: root.currentIndex === index
        highlighted: root.highlightedIndex === index
    }

    popup: Popup {
        y: root.height + Theme.spaceXS
        width: Math.max(root.width, 160)
        margins: Theme.spaceS
        padding: Theme.spaceXS

        contentItem: ListView {
            objectName: "options"
            implicitHeight: Math.min(root.count, 7.5) * Theme.touchTarget
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
            ScrollBar.vertical: AppScrollBar {}
        }
        background: Panel { color: Theme.surfaceRaised }
    }
}
