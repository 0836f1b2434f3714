#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// Every control that edits has `visible: !ReadOnlyHandler.isReadOnly`.
class ReadOnlyHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The user may only read the open project.
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY changed)

public:
    explicit ReadOnlyHandler(QObject* parent = nullptr);

    static bool isReadOnly();

Q_SIGNALS:
    void changed();
};

} // namespace lumetra
