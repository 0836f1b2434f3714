#pragma once

#include "protocol/PcbUser.h"
#include "protocol/ProjectMeta.h"

/// Users and projects on the server that the `Configuration` names, made through the application's own endpoint
/// clients. They need `PlatformServices` and `NetServices`, wait for the server, and throw when it refuses.
///
///     platform.services.configuration.serverUrl = server.url();
///     signUp("Ada");
///     const ProjectMeta project = createProject("Amp");
namespace lumetra::test {

struct TestAccount {
    QString name;
    QString email;
    QString password;
};

/// The account that `name` stands for in every test, so that another process can sign in to it: "Ada" has the
/// address "ada@example.org".
TestAccount accountOf(const QString& name);

/// Does not sign in.
TestAccount registerAccount(const QString& name);
/// Leaves the `LoginDataHolder` as the login screen and the main menu do: credentials stored and the user loaded.
PcbUser signIn(const TestAccount& account);
/// Registers and signs in.
PcbUser signUp(const QString& name = "Ada");

/// An empty project of the signed-in user.
ProjectMeta createProject(const QString& name = "Amp");
void shareProject(const ProjectMeta& project, const TestAccount& with, AccessControll access);

} // namespace lumetra::test
