import QtQuick
import QtQuick.Controls
import Lumetra.App

// A labelled text field with an error line. `field` holds its text and validator; without one it has its own.
FocusScope {
    id: root

    property PcbInputField field: PcbInputField {}
    property string label: field ? field.label : ""
    property string placeholder
    property string iconName
    property bool password: contentType === PcbInputField.Password
    property bool clearable: false
    property bool selectOnFocus: false
    property alias readOnly: input.readOnly
    property alias horizontalAlignment: input.horizontalAlignment
    readonly property alias text: input.text
    readonly property int contentType: field ? field.contentType : PcbInputField.Standard
    readonly property bool rejected: field ? field.rejected : false

    // Enter was pressed.
    signal accepted

    implicitWidth: 240
    implicitHeight: column.implicitHeight
    baselineOffset: input.y + input.baselineOffset

    Connections {
        target: root.field

        function onFocusRequested() {
            input.forceActiveFocus();
            if (root.selectOnFocus)
                input.selectAll();
        }
    }

    Column {
        id: column

        width: parent.width
        spacing: Theme.spaceXS

        CaptionText {
            width: parent.width
            visible: text !== ""
            text: root.label
        }

        TextField {
            id: input

            objectName: "input"
            width: parent.width
            height: Theme.touchTarget
            focus: true
            topPadding: 0
            bottomPadding: 0
            leftPadding: root.iconName ? 44 : 12
            rightPadding: action.visible ? action.width : 12
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: Theme.fontSubtitle
            color: enabled ? Theme.text : Theme.textDisabled
            placeholderText: root.placeholder
            placeholderTextColor: Theme.textDisabled
            selectByMouse: true
            selectedTextColor: Theme.accentText
            text: root.field ? root.field.text : ""
            passwordCharacter: "•"
            echoMode: root.password && !action.checked ? TextInput.Password : TextInput.Normal
            inputMethodHints: root.password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                : root.contentType === PcbInputField.EmailAddress ? Qt.ImhEmailCharactersOnly
                : root.contentType === PcbInputField.Number ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
            Accessible.name: root.label

            onTextEdited: root.field.text = text
            onAccepted: {
                root.field.OnEndEdit();
                root.accepted();
            }
            onActiveFocusChanged: {
                if (!activeFocus) {
                    root.field?.OnEndEdit();
                } else if (root.selectOnFocus) {
                    selectAll();
                    // The click that brings the focus goes on to place the caret.
                    const shown = text;
                    Qt.callLater(() => { if (input.text === shown) input.selectAll(); });
                }
            }

            background: FieldFrame {
                editing: input.activeFocus
                rejected: root.rejected
            }
            cursorDelegate: Caret { editor: input }

            Icon {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: 20
                color: Theme.textMuted
            }

            IconButton {
                id: action

                objectName: "fieldAction"
                anchors.right: parent.right
                visible: root.password || (root.clearable && input.text !== "")
                checkable: root.password
                active: false
                focusPolicy: Qt.NoFocus
                iconColor: Theme.textMuted
                iconName: !root.password ? "close" : checked ? "visibility_off" : "visibility"
                text: !root.password ? Strings.get("common_clear")
                    : checked ? Strings.get("common_hide_password") : Strings.get("common_show_password")
                onClicked: {
                    if (!root.password)
                        root.field.ClearInputField();
                }
            }
        }

        CaptionText {
            objectName: "error"
            width: parent.width
            visible: root.rejected
            text: root.field ? root.field.errorMessage : ""
            color: Theme.error
        }
    }
}
