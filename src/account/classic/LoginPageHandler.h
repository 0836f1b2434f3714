#pragma once

#include "account/google/PcbLoginSceneHandler.h"
#include "account/login/LogoutHandler.h"

namespace lumetra {

/// A page for trying the login operations one by one, hidden behind a long press on the version of the classic
/// account screen. The table buttons touch no data but the signed-in user's time of change.
class LoginPageHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Signs in with nothing: the form of the account screen does that.
    Q_INVOKABLE void onLoginBtnClick();
    Q_INVOKABLE void onGoogleLoginBtnClick();
    Q_INVOKABLE void onLogoutBtnClick();
    Q_INVOKABLE void onReadFromDbClick();
    /// Marks the signed-in user as changed now.
    Q_INVOKABLE void onWriteToDbClick();
    Q_INVOKABLE void onCloseDbConnectionClick();

private:
    PcbLoginSceneHandler m_google{this};
    LogoutHandler m_logout{this};
};

} // namespace lumetra
