#pragma once

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// What the controls of both editors show about the open project.
class EditorSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString projectName READ projectName NOTIFY projectChanged)
    /// `{name, text, imageUuid, isYou, known}` for this user on this device, then for every other user and device that
    /// has the project open.
    Q_PROPERTY(QVariantList onlineUsers READ onlineUsers NOTIFY onlineUsersChanged)
    /// False while the heartbeat does not get through: who else is there is then not known, and the others' entries of
    /// `onlineUsers` are not `known`.
    Q_PROPERTY(bool presenceKnown READ isPresenceKnown NOTIFY presenceKnownChanged)
    /// How many edits of the open project wait on this device because they could not be sent; 0 while nothing does.
    Q_PROPERTY(int waitingEdits READ waitingEdits NOTIFY waitingEditsChanged)
    /// What becomes of them, and while the account's sign-ins are paused, why they wait and for how long; it counts
    /// down.
    Q_PROPERTY(QString waitingEditsText READ waitingEditsText NOTIFY waitingEditsTextChanged)
    Q_PROPERTY(bool touchInput READ isTouchInput CONSTANT)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)

public:
    explicit EditorSession(QObject* parent = nullptr);

    static QString projectName();
    static QVariantList onlineUsers();
    static bool isPresenceKnown();
    int waitingEdits() const { return m_waitingEdits; }
    QString waitingEditsText() const;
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
    void presenceKnownChanged();
    void waitingEditsChanged();
    void waitingEditsTextChanged();

private:
    void followQueue();
    void followPause();

    /// Some edit of the open project could not be sent, and not all have arrived since.
    bool m_held = false;
    int m_waitingEdits = 0;
    QTimer m_countdown;
};

} // namespace lumetra
