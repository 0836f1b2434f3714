#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

namespace Logout {

/// Forgets the user, the session and all credentials at once, and shows the login scene.
void doLogout();

} // namespace Logout

/// Behind a screen's sign-out button.
class LogoutHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Signs out once the server has every edit, or the user has chosen to leave what cannot be sent on this device.
    Q_INVOKABLE void handleLogoutClick();
};

} // namespace lumetra
