import QtQuick
import QtQuick.Layouts

// Its children in a column, shown `factor` times larger. It takes the room that they then need, and they wrap to its
// width.
Item {
    id: root

    default property alias content: column.data
    property real factor: 1
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth * factor
    implicitHeight: column.implicitHeight * factor

    ColumnLayout {
        id: column

        width: root.width / root.factor
        scale: root.factor
        transformOrigin: Item.TopLeft
        spacing: 0
    }
}
