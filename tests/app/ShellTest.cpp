/*
 * Exercises the services around the scenes: identity across a restart, scene history, display
 * measures, dialogs, toasts, the back button and quitting. The fixture holds the services in an
 * optional above a platform that stays, so that a test can replace them as a restart would.
 * Several tests let an owner die early or click twice, because callbacks must run at most once and
 * not after their owner is gone.
 */
#include "app/AppServices.h"
#include "app/BaseBehaviour.h"
#include "app/device/PcbSceneScaler.h"
#include "app/dialogs/UiDialogManager.h"
#include "app/window/DoubleBackPress.h"
#include "base/MD5Hash.h"
#include "support/Printers.h"
#include "support/TestPlatform.h"
#include "support/Wait.h"
#include "sync/net/NetServices.h"

using namespace std::chrono_literals;

namespace lumetra::test {
namespace {

// The network services are built before the application services and destroyed after them.
struct Services {
    NetServices net;
    AppServices app;
};

class Shell : public testing::Test {
protected:
    TestPlatform platform;
    std::optional<Services> services{std::in_place};
    AppServices& app = services->app;
    QObject owner;
};

TEST_F(Shell, ARestartKeepsTheInstallIdAndChangesTheToken) {
    platform.services.configuration.applicationKey = "key";
    const QString installId = app.application.Uuid();
    const QString token = app.application.getAuthToken();
    // The token is derived from the device id, the key and the session id, which is why the key is
    // set before the token is read. A new session is enough to change it.
    EXPECT_EQ(token, MD5Hash::CreateMD5(app.device.getDeviceUID() + "key" + app.application.SessionId()));

    // Destroys the old services before building the new ones, while the platform stays in place.
    services.emplace();
    EXPECT_EQ(installId.size(), 36);
    EXPECT_EQ(PcbApplication::Instance().Uuid(), installId);
    EXPECT_NE(PcbApplication::Instance().getAuthToken(), token);
}

TEST_F(Shell, SceneRootsFormTheHistory) {
    struct Root : BaseBehaviour {
        explicit Root(const QString& name) : BaseBehaviour(name) {}
    };
    for (const QString name : {"MainMenu", "LayoutEditor", "MainMenu"}) {
        // Each root is the host only while it lives and is gone at the end of its turn. The
        // history keeps the names, and a second visit is added again.
        const Root root(name);
        EXPECT_EQ(app.application.hostObject(), &root);
    }
    EXPECT_EQ(app.application.NavigationHistory().join(' '), "MainMenu LayoutEditor MainMenu");
    EXPECT_EQ(app.application.hostObject(), nullptr);
}

TEST_F(Shell, DisplaysAreMeasured) {
    // A density of 0 counts as 160 dots per inch: 1080 / 160 is 6.75.
    EXPECT_EQ(DisplayMetrics({1920, 1080}, 0, 0).getMetrics().at("height_inch"), 6.75);
    EXPECT_NEAR(DisplayMetrics({1920, 1080}, 0, 0).getCalculatedScaleFactor(), 1.271, 0.001);
    EXPECT_FLOAT_EQ(DisplayMetrics({1080, 1920}, 300, 332).getCalculatedScaleFactor(), 2);
    EXPECT_FALSE(PcbSceneScaler({{720, 1280}, 320, 320}).IsSmallScreen());
    // The same pixels at 400 dots per inch measure 1.8 by 3.2 inches, instead of 2.25 by 4 at 320.
    EXPECT_TRUE(PcbSceneScaler({{720, 1280}, 400, 400}).IsSmallScreen());
    // 1500 pixels at 5000 dots per inch would be 7.62 mm, yet the height comes out as 25.4, one
    // inch.
    EXPECT_FLOAT_EQ(PcbSceneScaler({{720, 1500}, 5000, 5000}).displayHeight(), 25.4f);
}

TEST_F(Shell, ADialogAnswersOnceAndNeverAfterItsOwnerOrItsScene) {
    int answers = 0;
    const AlertContent content{.onAffirmative = [&] { ++answers; }};
    DialogAlert* alert = UiDialogManager::ShowAlert(&owner, content);
    alert->OnAffirmativeButtonClicked();
    alert->OnAffirmativeButtonClicked();
    EXPECT_EQ(answers, 1);

    // The temporary owner dies at the end of this statement, so the click below comes too late to
    // be answered but still closes the dialog.
    alert = UiDialogManager::ShowAlert(std::make_unique<QObject>().get(), content);
    alert->OnAffirmativeButtonClicked();
    EXPECT_FALSE(app.dialogs.hasOpenDialog());

    const QPointer left = UiDialogManager::ShowAlert(&owner, content);
    SceneManager::Instance().loadScene(PcbLevels::LOGIN_PG);
    EXPECT_TRUE(waitUntil([&] { return left.isNull(); }));
    EXPECT_EQ(answers, 1);
}

TEST_F(Shell, ToastsTakeTurnsWithoutRepeating) {
    // The repeated "Offline" is dropped, so dismissing it once leaves nothing to show.
    for (const QString text : {"Saved", "Offline", "Offline"})
        app.toasts.show(text);
    EXPECT_EQ(app.toasts.text(), "Saved");
    ASSERT_TRUE(waitUntil([&] { return app.toasts.text() == "Offline"; }));
    app.toasts.dismiss();
    EXPECT_EQ(app.toasts.text(), "");
}

TEST_F(Shell, OnlyAPromptSecondBackPressLeaves) {
    DoubleBackPress patient(1h);
    EXPECT_FALSE(patient.press("Again"));
    EXPECT_EQ(app.toasts.text(), "Again");
    EXPECT_TRUE(patient.press("Again"));
    // The successful pair is used up, so a third press counts as a first one again.
    EXPECT_FALSE(patient.press("Again"));

    // With no time allowed, the second press is too late as well.
    DoubleBackPress hasty(0ms);
    EXPECT_FALSE(hasty.press("Again"));
    EXPECT_FALSE(hasty.press("Again"));
}

TEST_F(Shell, QuittingWaitsForEveryGuard) {
    QStringList events;
    AppShell::QuitAnswer answer;
    QObject::connect(&app.shell, &AppShell::quitting, [&] { events << "quit"; });
    app.shell.addQuitGuard(&owner, [&](const auto& mayQuit) {
        events << "service";
        mayQuit(true);
    });
    app.shell.addQuitGuard(&owner, [&](const auto& mayQuit) {
        events << "scene";
        answer = mayQuit;
    });
    app.shell.addQuitGuard(std::make_unique<QObject>().get(), [&](const auto&) { events << "gone"; });

    EXPECT_FALSE(app.shell.mayClose());
    // While the first question is still open, this second attempt asks nobody again.
    EXPECT_FALSE(app.shell.mayClose());
    answer(false);
    app.shell.requestQuit();
    // Dropping the unused answer has to end the open question too; otherwise the next request
    // would ask nobody and leave this variable empty.
    answer = nullptr;
    app.shell.requestQuit();
    answer(true);
    EXPECT_TRUE(app.shell.mayClose());
    // The guard added last is asked first, and the next one only after its yes. Scene appears once
    // for each of the three questions, service only after the final yes, and the guard whose owner
    // is gone not at all.
    EXPECT_EQ(events.join(' '), "scene scene scene service quit");
}

} // namespace
} // namespace lumetra::test
