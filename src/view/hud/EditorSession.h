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
    /// `{name, text, imageUuid, isYou}` for this user on this device, then for every other user and device that has the
    /// project open.
    Q_PROPERTY(QVariantList onlineUsers READ onlineUsers NOTIFY onlineUsersChanged)
    Q_PROPERTY(bool touchInput READ isTouchInput CONSTANT)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)

public:
    explicit EditorSession(QObject* parent = nullptr);

    static QString projectName();
    static QVariantList onlineUsers();
    static bool isTouchInput();
    static bool canUndo();
    static bool canRedo();

    /// The buttons of either editor, which undo and redo the project's last edit.
    Q_INVOKABLE static void undo();
    Q_INVOKABLE static void redo();

Q_SIGNALS:
    void projectChanged();
    void onlineUsersChanged();
    void historyChanged();
};

} // namespace lumetra
