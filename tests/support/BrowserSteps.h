#pragma once

#include "support/TestAccount.h"
#include "support/WindowDriver.h"

/// The way from the login screen to an open project, taken through the screens of the current design. Each step
/// returns when its result is showing, and throws when it does not come.
///
///     startServer();
///     start();
///     signInOnScreen(ui(), registerAccount("Ada"));
///     createProjectOnScreen(ui(), "Amp");
///     openProjectOnScreen(ui(), "Amp");
namespace lumetra::test {

/// The selector of a project's card.
inline QString cardOf(const QString& name) {
    return "card " + name;
}

/// From the login screen to the note that the account is made, on the registration form.
void registerOnScreen(WindowDriver& ui, const TestAccount& account);
/// From the login screen to the user's own projects.
void signInOnScreen(WindowDriver& ui, const TestAccount& account);
/// From the main menu to the login screen.
void signOutOnScreen(WindowDriver& ui);
/// Among the user's own projects.
void createProjectOnScreen(WindowDriver& ui, const QString& name, const QString& description = {});
/// From the list that is showing to the layout editor, with no toast lying over it.
void openProjectOnScreen(WindowDriver& ui, const QString& name);
/// `entry` is "duplicate", "projectSettings" or "delete".
void chooseFromCardMenu(WindowDriver& ui, const QString& name, const QString& entry);
/// Takes every toast out of the way.
void dismissToasts();

} // namespace lumetra::test
