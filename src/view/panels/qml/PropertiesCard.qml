import QtQuick
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View

// The frame of a properties panel, for an EditorFrame: a card at the top right, or a sheet at the foot of a phone.
// Its children are laid out in `columns`. It folds up to its title.
Panel {
    id: root

    default property alias rows: grid.data
    property alias title: titleText.text
    property alias columns: grid.columns
    // There is something to apply.
    property bool pending: false
    property bool collapsed: false
    // What the card leaves of its parent, from the top left.
    readonly property size room: Qt.size(visible && !Theme.compact ? x : parent.width,
                                         visible && Theme.compact ? y : parent.height)
    readonly property int margin: Theme.compact ? Theme.spaceS : 12
    // As a sheet, it rises above a tool group that unfolds from the toolbar below it.
    readonly property real lift: {
        if (!Theme.compact || EditorPopups.footReach <= 0 || !parent || !Window.window)
            return 0;
        const bottom = parent.mapToItem(null, 0, parent.height).y - margin;
        return Math.max(0, bottom - (Window.height - EditorPopups.footReach) + Theme.spaceS);
    }
    // As a sheet, it keeps toasts above itself.
    readonly property FootClearance clearance: FootClearance {
        item: root
        active: Theme.compact
    }

    // Apply or Enter was pressed.
    signal applied
    // The keyboard is to go back to the view.
    signal finished

    function apply() {
        applied();
        finished();
    }

    x: parent.width - width - margin
    y: Theme.compact ? parent.height - height - margin - lift : margin
    width: Theme.compact ? parent.width - 2 * margin : 288
    height: Math.min(header.height + (collapsed ? 0 : body.contentHeight), parent.height - 2 * margin)

    // A field that is out of sight must not keep the keyboard.
    onVisibleChanged: finished()
    onCollapsedChanged: finished()

    // No key that a field leaves over is a shortcut of the editor.
    Keys.onPressed: event => event.accepted = true
    Keys.onReturnPressed: apply()
    Keys.onEnterPressed: apply()
    Keys.onEscapePressed: finished()
    Keys.onBackPressed: finished()

    RowLayout {
        id: header

        x: 12
        width: parent.width - x - Theme.spaceXS
        height: Theme.touchTarget + Theme.spaceXS
        spacing: 0

        BodyText {
            id: titleText

            objectName: "panelLabel"
            Layout.fillWidth: true
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Medium
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        AppButton {
            objectName: "apply"
            visible: !root.collapsed
            horizontalPadding: 12
            focusPolicy: Qt.TabFocus
            kind: root.pending ? AppButton.Filled : AppButton.Flat
            text: Strings.get("property_apply")
            onClicked: root.apply()
        }
        IconButton {
            objectName: "collapse"
            iconName: root.collapsed === Theme.compact ? "expand_less" : "expand_more"
            iconColor: Theme.textMuted
            text: root.collapsed ? Strings.get("property_expand") : Strings.get("property_collapse")
            onClicked: root.collapsed = !root.collapsed
        }
    }

    Flickable {
        id: body

        anchors.fill: parent
        anchors.topMargin: header.height
        visible: !root.collapsed
        contentHeight: grid.implicitHeight + 12
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        GridLayout {
            id: grid

            x: 12
            width: body.width - 2 * x
            columns: 2
            columnSpacing: Theme.spaceS
            rowSpacing: Theme.spaceS
        }
    }
}
