/*
 * Lets QML bind to the signed-in user and the unit system. Values are read from the shared holders
 * on each call and not stored; the constructor passes on their change signals, which make bindings
 * read again.
 */
#include "browser/data/SignedInAccount.h"

#include "model/store/PcbEditorSettings.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

PcbUser user() {
    // Without a user an empty record is used, so the getters need no check.
    return LoginDataHolder::Instance().pcbUser().value_or(PcbUser());
}

} // namespace

SignedInAccount::SignedInAccount(QObject* parent) : QObject(parent) {
    connect(&LoginDataHolder::Instance(), &LoginDataHolder::userChanged, this, &SignedInAccount::userChanged);
    connect(&PcbEditorSettings::Instance(), &PcbEditorSettings::unitChanged, this, &SignedInAccount::unitChanged);
}

QString SignedInAccount::userName() const {
    return user().name;
}

QString SignedInAccount::userEmail() const {
    return user().email;
}

QString SignedInAccount::imageUuid() const {
    return user().imageUuid;
}

bool SignedInAccount::isMetric() const {
    return PcbEditorSettings::Instance().ActiveUnitSystem() == UnitSystem::METRIC_MM;
}

} // namespace lumetra
