import QtQuick
import QtQuick.Controls
import Lumetra.App
import Lumetra.Export

// The exported files in the older main menu. It loads them whenever it comes into view.
Item {
    id: root

    objectName: "exports_panel"
    onVisibleChanged: loadIfShown()
    Component.onCompleted: loadIfShown()

    function loadIfShown() {
        if (visible)
            handler.loadData();
    }

    ExportListviewHandler { id: handler }

    ListView {
        id: list

        objectName: "exportList"
        anchors.fill: parent
        topMargin: Theme.pageMargin
        bottomMargin: Theme.pageMargin
        spacing: Theme.spaceS
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        model: handler.items
        ScrollBar.vertical: AppScrollBar {}

        delegate: Item {
            id: slot

            required property var modelData

            width: list.width
            height: row.implicitHeight

            ExportListItem {
                id: row

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(slot.width - 2 * Theme.pageMargin, 760)
                file: slot.modelData
            }
        }
    }

    ListState {
        anchors.fill: parent
        loading: handler.loading
        errorText: handler.errorText
        empty: list.count === 0
        emptyIcon: "file_download"
        emptyTitle: Strings.get("downloadable_none_title")
        emptyText: Strings.get("downloadable_none_text")
        onRetry: handler.loadData()
    }
}
