/*
 * Taps and fills items by name through a WindowDriver, from registration to an open project.
 * Signing in or out, creating and opening end with a wait for an item of the resulting screen, so
 * that the next step finds it ready.
 */
#include "support/BrowserSteps.h"

#include "app/dialogs/ToastManager.h"

namespace lumetra::test {

void registerOnScreen(WindowDriver& ui, const TestAccount& account) {
    ui.tap("showRegistration > link");
    ui.fill("registrationName", account.name);
    ui.fill("registrationEmail", account.email);
    ui.fill("registrationPassword", account.password);
    ui.fill("registrationRepeatPassword", account.password);
    ui.tap("register");
}

void signInOnScreen(WindowDriver& ui, const TestAccount& account) {
    ui.fill("loginEmail", account.email);
    ui.fill("loginPassword", account.password);
    ui.tap("signIn");
    ui.waitFor("projectGrid");
    ui.waitUntilGone("loading");
}

void signOutOnScreen(WindowDriver& ui) {
    // A toast still showing could lie over the button and take the tap.
    dismissToasts();
    ui.tap("settings");
    ui.tap("settingsMenu");
    ui.tap("logout");
    ui.waitFor("loginEmail");
}

void createProjectOnScreen(WindowDriver& ui, const QString& name, const QString& description) {
    ui.tap("newProject");
    ui.fill("newProjectName", name);
    // An empty description leaves the field untouched.
    if (!description.isEmpty())
        ui.fill("newProjectDescription", description);
    ui.tap("createProject");
    ui.waitUntilGone("newProjectForm");
    ui.waitFor(cardOf(name));
}

void openProjectOnScreen(WindowDriver& ui, const QString& name) {
    ui.tap(cardOf(name) + " > cover");
    ui.waitFor("boardView");
    dismissToasts();
    // The manager's text can be empty while the toast item is still on the screen, so its going is
    // awaited separately.
    ui.waitUntilGone("toast");
    ui.settle();
}

void chooseFromCardMenu(WindowDriver& ui, const QString& name, const QString& entry) {
    ui.tap(cardOf(name) + " > menuButton");
    ui.tap(entry);
    ui.waitUntilGone(entry);
}

void dismissToasts() {
    // Repeats because another toast may follow the one dismissed.
    for (auto& toasts = ToastManager::Instance(); !toasts.text().isEmpty();)
        toasts.dismiss();
}

} // namespace lumetra::test
