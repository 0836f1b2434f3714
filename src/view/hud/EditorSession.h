#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// What the controls of both editors show about the open project.
class EditorSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString projectName READ projectName NOTIFY projectChanged)
    /// `{name, text, imageUuid, isYou}` for this device and then for every other one that has the project open.
    Q_PROPERTY(QVariantList onlineUsers READ onlineUsers NOTIFY onlineUsersChanged)
    Q_PROPERTY(bool touchInput READ isTouchInput CONSTANT)

public:
    explicit EditorSession(QObject* parent = nullptr);

    static QString projectName();
    static QVariantList onlineUsers();
    static bool isTouchInput();

Q_SIGNALS:
    void projectChanged();
    void onlineUsersChanged();
};

} // namespace lumetra
