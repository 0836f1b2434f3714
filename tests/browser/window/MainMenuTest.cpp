#include "support/BoardScreenTest.h"
#include "support/BrowserSteps.h"

namespace lumetra::test {
namespace {

using MainMenuScene = BoardScreenTest;

TEST_F(MainMenuScene, CreatesAndOpensAProject) {
    startServer();
    start();
    signInOnScreen(ui(), registerAccount("Ada"));
    createProjectOnScreen(ui(), "Amp", "A small headphone amplifier");
    createProjectOnScreen(ui(), "Power supply");
    ui().screenshotBothSizes("browser-projects");
    ui().tap("newProjectCard");
    ui().screenshotBothSizes("browser-form");
    ui().key(Qt::Key_Escape);
    chooseFromCardMenu(ui(), "Amp", "projectSettings");
    ui().tap("inviteSomeone");
    ui().screenshotBothSizes("browser-project-settings");
    ui().tap("settings");
    ui().screenshotBothSizes("browser-settings");
    ui().tap("myProjects");
    openProjectOnScreen(ui(), "Amp");
}

} // namespace
} // namespace lumetra::test
