import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App
import Lumetra.View
import Lumetra.Schematic

DialogFrame {
    id: root

    readonly property MacroDialog parts: dialog as MacroDialog
    readonly property bool serviceMissing: parts.showsService && !parts.serviceAvailable

    objectName: "macroDialog"
    preferredWidth: 720
    preferredHeight: 860
    closeButton: true

    GridLayout {
        Layout.fillHeight: false
        columns: Theme.compact ? 1 : 2
        rowSpacing: Theme.spaceS
        columnSpacing: Theme.spaceM

        SegmentedControl {
            objectName: "source"
            Layout.fillWidth: Theme.compact
            model: [Strings.get("macro_tab_library"), Strings.get("macro_tab_service")]
            currentIndex: root.parts.showsService ? 1 : 0
            onActivated: index => index === 0 ? root.parts.OnOwnMacrosButtonClicked()
                                              : root.parts.OnSnapedaMacrosButtonClicked()
        }
        InputField {
            objectName: "search"
            Layout.fillWidth: true
            enabled: !root.serviceMissing
            // An on-screen keyboard would hide the list.
            focus: !EditorSession.touchInput
            field: root.parts.searchInputField
            iconName: "search"
            clearable: true
            placeholder: root.parts.showsService ? Strings.get("macro_search_service") : Strings.get("macro_search")
            onAccepted: root.parts.searchService()
        }
    }

    ListView {
        objectName: "categories"
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceS
        Layout.bottomMargin: -Theme.spaceS
        implicitHeight: Theme.touchTarget
        visible: count > 0 && !root.parts.showsService
        orientation: ListView.Horizontal
        spacing: Theme.spaceS
        clip: true
        model: root.parts.categories

        delegate: CategoryListItem {
            required property string modelData

            text: modelData
            isSelected: root.parts.selectedCategories.includes(modelData)
            onClicked: root.parts.toggleCategory(modelData)
        }
    }

    Panel {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 4 * Theme.touchTarget
        color: Theme.background

        ListView {
            id: list

            objectName: "macros"
            anchors.fill: parent
            anchors.margins: Theme.spaceXS
            clip: true
            model: root.parts.items
            ScrollBar.vertical: AppScrollBar {}

            delegate: MacroDialogListItem {
                required property int index
                required property var modelData

                width: list.width
                macro: modelData
                busy: index === root.parts.itemInUse
                onUse: root.parts.use(index)
            }
        }
        ListState {
            anchors.fill: parent
            loading: root.parts.loading
            errorText: root.parts.loadError
            empty: list.count === 0
            emptyIcon: root.serviceMissing ? "cloud_off" : "search"
            emptyTitle: root.serviceMissing ? Strings.get("macro_service_missing")
                : root.parts.untouched ? Strings.get("macro_service_untouched") : Strings.get("macro_none_found")
            emptyText: root.serviceMissing ? Strings.get("macro_service_missing_text")
                : root.parts.untouched ? Strings.get("macro_service_untouched_text") : Strings.get("macro_none_found_text")
            onRetry: root.parts.showsService ? root.parts.searchService() : root.parts.FetchMacrosFromServer()
        }
    }

    BodyText {
        objectName: "useError"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.parts.useError
        color: Theme.error
    }
}
