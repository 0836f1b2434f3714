import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App

// A form: its children in a centred column of limited width, which scrolls when it is too tall.
Flickable {
    id: root

    default property alias content: column.data
    property real maximumWidth: 560
    property real padding: Theme.pageMargin
    property real verticalPadding: padding
    property alias spacing: column.spacing
    // Centres a short column vertically too.
    property bool centered: false
    // Stretches a short column to the full height, for a child with `Layout.fillHeight`.
    property bool fill: false
    // 1 for content that enlarges itself on a small display.
    property real magnification: Theme.panelScale

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight * column.scale + 2 * verticalPadding
    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    ScrollBar.vertical: AppScrollBar {}

    // Tab may lead to a control that is out of view.
    Window.onActiveFocusItemChanged: {
        const item = Window.activeFocusItem;
        if (!interactive || ![Qt.TabFocusReason, Qt.BacktabFocusReason].includes(item?.focusReason))
            return;
        let ancestor = item;
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        const top = item.mapToItem(contentItem, 0, -Theme.spaceL).y;
        const bottom = item.mapToItem(contentItem, 0, item.height + Theme.spaceL).y;
        contentY = Math.max(0, Math.min(contentHeight - height, top, Math.max(contentY, bottom - height)));
    }

    ColumnLayout {
        id: column

        x: Math.round((root.width - width * scale) / 2)
        y: root.verticalPadding + (root.centered ? Math.max(0, Math.round((root.height - root.contentHeight) / 2)) : 0)
        width: Math.min((root.width - 2 * root.padding) / scale, root.maximumWidth)
        height: Math.max(implicitHeight, root.fill ? (root.height - 2 * root.verticalPadding) / scale : 0)
        scale: root.magnification
        transformOrigin: Item.TopLeft
        spacing: Theme.spaceM
    }
}
