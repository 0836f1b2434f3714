import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumetra.App
import Lumetra.Browser

Panel {
    id: root

    required property PcbDrawerHandler handler
    readonly property PcbDrawerScaler scaler: PcbDrawerScaler {}

    objectName: "drawer"
    radius: 0
    border.width: 0

    Flickable {
        anchors.fill: parent
        enabled: root.handler.ready
        contentHeight: column.implicitHeight + Theme.spaceS
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar {}

        Column {
            id: column

            width: root.width

            AbstractButton {
                id: header

                objectName: "headerImage"
                width: parent.width
                height: ClassicScaler.drawerHeaderHeight
                text: Strings.get("account_section")
                hoverEnabled: true
                onClicked: root.handler.onItemClick(PcbDrawerHandler.Account)

                background: Rectangle {
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.tint(Theme.surface, Theme.accentSoft) }
                        GradientStop { position: 1; color: Theme.surface }
                    }

                    StateLayer {
                        control: header
                        radius: 0
                    }
                    Divider {
                        anchors.bottom: parent.bottom
                        width: parent.width
                    }
                }

                Column {
                    x: ClassicScaler.drawerHeaderX
                    y: ClassicScaler.enlarged ? ClassicScaler.drawerPictureTop : Math.round((parent.height - height) / 2)
                    width: ClassicScaler.drawerHeaderTextWidth
                    spacing: ClassicScaler.enlarged
                             ? ClassicScaler.drawerHeaderTextTop - ClassicScaler.drawerPictureTop - ClassicScaler.drawerPictureSize
                             : 12

                    Avatar {
                        objectName: "profilePicture"
                        size: ClassicScaler.drawerPictureSize
                        name: root.handler.ready ? root.handler.headerText : ""
                        imageUuid: root.handler.imageUuid
                    }
                    TitleText {
                        objectName: "Header"
                        width: parent.width
                        height: ClassicScaler.enlarged ? ClassicScaler.drawerHeaderTextHeight : implicitHeight
                        verticalAlignment: Text.AlignVCenter
                        text: root.handler.headerText
                        font.pixelSize: ClassicScaler.drawerHeaderFont
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                }
            }
            Column {
                objectName: "listItems"
                width: parent.width
                topPadding: ClassicScaler.drawerItemsTop
                spacing: ClassicScaler.drawerItemSpacing

                Repeater {
                    // In the order of PcbDrawerHandler.Item.
                    model: [
                        { name: "item_projects", icon: "folder", text: Strings.get("main_menu_my_projects") },
                        { name: "item_received", icon: "people", text: Strings.get("main_menu_shared_with_me") },
                        { name: "item_trash", icon: "delete", text: Strings.get("main_menu_trash") },
                        { name: "item_downloads", icon: "file_download", text: Strings.get("main_menu_exported_files") },
                        { name: "item_about", icon: "info", text: Strings.get("about_title") }
                    ]

                    AbstractButton {
                        id: item

                        required property int index
                        required property var modelData
                        readonly property bool selected: root.handler.selection === index
                        readonly property color ink: selected ? root.handler.selectedColor : root.handler.inactiveColor

                        objectName: modelData.name
                        x: ClassicScaler.drawerItemX
                        width: ClassicScaler.drawerItemWidth
                        height: ClassicScaler.drawerItemHeight
                        horizontalPadding: 12
                        text: modelData.text
                        hoverEnabled: true
                        onClicked: root.handler.onItemClick(index)

                        contentItem: RowLayout {
                            spacing: Theme.spaceM

                            Icon {
                                name: item.modelData.icon
                                size: ClassicScaler.drawerItemIcon
                                color: item.ink
                            }
                            BodyText {
                                Layout.fillWidth: true
                                text: item.text
                                color: item.ink
                                font.pixelSize: ClassicScaler.drawerItemFont
                                font.weight: Font.Medium
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                            }
                        }
                        background: Rectangle {
                            radius: Theme.radius
                            color: item.selected ? Qt.alpha(item.ink, 0.12) : "transparent"

                            StateLayer { control: item }
                        }
                    }
                }
            }
        }
    }

    Divider {
        anchors.right: parent.right
        width: 1
        height: parent.height
    }
}
