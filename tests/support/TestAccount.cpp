/*
 * Sets up users and projects by passing the application's endpoint calls to `resultOf`. `signIn`
 * leaves its user in the `LoginDataHolder`, on which the project calls that follow depend.
 */
#include "support/TestAccount.h"

#include "support/Outcome.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/net/endpoints/ProjectEndpoints.h"
#include "sync/session/Login.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra::test {

TestAccount accountOf(const QString& name) {
    // Names that differ only in case share an email address, and only the first eight characters
    // go into the password.
    return {name, name.toLower() + "@example.org", "solder-" + name.left(8)};
}

TestAccount registerAccount(const QString& name) {
    const TestAccount account = accountOf(name);
    resultOf(RegisterNetworkDataSource::registerUser, RegisterDto{account.name, account.email, account.password});
    return account;
}

PcbUser signIn(const TestAccount& account) {
    auto& holder = LoginDataHolder::Instance();
    // The login takes no arguments, so the credentials must be stored before it, and the user can
    // be fetched only after it.
    holder.setCredentials(account.email, account.password);
    resultOf(Login::doStandardLogin);
    holder.setPcbUser(resultOf(UserNetworkDataSource::getUserData));
    return *holder.pcbUser();
}

PcbUser signUp(const QString& name) {
    return signIn(registerAccount(name));
}

ProjectMeta createProject(const QString& name) {
    return resultOf(ProjectMetaNetworkDataSource::pushSingle, ProjectMeta{.name = name});
}

void shareProject(const ProjectMeta& project, const TestAccount& with, AccessControll access) {
    // The collaborator is named by email, so the account has to be registered already.
    resultOf(ProjectCollaboratorNetworkDataSource::addCollaborator, project.uuid, with.email, access);
}

} // namespace lumetra::test
