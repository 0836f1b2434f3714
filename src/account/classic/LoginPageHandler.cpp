/*
 * Backs a page of trial buttons: Google sign-in and logout are handed to member handlers, the
 * others write a log line, and one of them also stores a new time of change for the user.
 */
#include "account/classic/LoginPageHandler.h"

#include "base/PcbLog.h"
#include "sync/session/LoginDataHolder.h"

#include <QDateTime>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "LoginPageHandler";

} // namespace

void LoginPageHandler::onLoginBtnClick() {
    PcbLog::d(LOGTAG, "onLoginBtnClick :: JUST FOR TESTING");
}

void LoginPageHandler::onGoogleLoginBtnClick() {
    m_google.handleGoogleLoginClick();
}

void LoginPageHandler::onLogoutBtnClick() {
    m_logout.handleLogoutClick();
}

void LoginPageHandler::onReadFromDbClick() {
    PcbLog::d(LOGTAG, "onReadFromDbClick :: JUST FOR TESTING");
}

void LoginPageHandler::onWriteToDbClick() {
    PcbLog::d(LOGTAG, "onWriteToDbClick :: JUST FOR TESTING");
    LoginDataHolder& login = LoginDataHolder::Instance();
    // Nothing is stored while nobody is signed in. The edit is made on a local value, so it takes
    // effect only through setPcbUser.
    if (std::optional<PcbUser> user = login.pcbUser()) {
        user->lastModified = PcbDateTimeConverter::toString(QDateTime::currentDateTime());
        login.setPcbUser(std::move(user));
    }
}

void LoginPageHandler::onCloseDbConnectionClick() {
    PcbLog::d(LOGTAG, "onCloseDbConnectionClick :: JUST FOR TESTING");
}

} // namespace lumetra
