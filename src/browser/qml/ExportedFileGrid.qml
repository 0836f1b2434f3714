import QtQuick
import Lumetra.App
import Lumetra.Browser
import Lumetra.Export

Item {
    id: root

    required property ProjectAndFileGridList grid

    ExportListviewHandler {
        id: files

        toastsEveryFailure: false
    }

    Connections {
        target: root.grid

        function onExportedFilesRequested() {
            files.loadData();
        }
    }

    CardGrid {
        id: view

        anchors.fill: parent
        minimumCardWidth: 360
        cellHeight: 184 + gap
        model: files.items

        delegate: Item {
            id: cell

            required property var modelData

            width: view.cellWidth
            height: view.cellHeight

            ExportedFileCard {
                anchors.fill: parent
                anchors.margins: view.gap / 2
                file: cell.modelData
            }
        }
    }

    ListState {
        anchors.fill: parent
        loading: files.loading
        errorText: files.errorText
        empty: view.count === 0
        emptyIcon: "cloud_download"
        emptyTitle: Strings.get("main_menu_no_files_title")
        emptyText: Strings.get("main_menu_no_files_text")
        onRetry: files.loadData()
    }
}
