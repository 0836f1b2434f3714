/*
 * Signs up against a local server and then restarts server and application together, each time
 * announcing a release number counted from the application's own, to see whether the newVersion
 * button appears. Ticking the box in its dialog has to hold for the release just shown, but not
 * for a later one.
 */
#include "app/device/DeviceInfo.h"
#include "support/ApplicationTest.h"
#include "support/Browser.h"
#include "support/TestAccount.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra::test {
namespace {

class NewVersion : public ApplicationTest {
protected:
    /// Starts the application again, which then signs in silently to a server that announces that release.
    bool isOffered(int newerBy) {
        server().restart({{"release.number", QString::number(DeviceInfo::Instance().getVersionNumber() + newerBy)}});
        restart();
        EXPECT_TRUE(waitUntil([] { return LoginDataHolder::Instance().pcbUser().has_value(); }));
        ui().settle();
        return ui().isShown("newVersion");
    }
};

TEST_F(NewVersion, IsOfferedUntilTheUserTicksItOff) {
    Browser browser;
    configuration.downloadUrl = "https://example.org/download";
    startServer({{"release.version", "Next"}});
    start();
    signUp();
    EXPECT_FALSE(isOffered(0));

    ASSERT_TRUE(isOffered(1));
    ui().screenshotBothSizes("new-version-button");
    ui().tap("newVersion");
    ui().screenshotBothSizes("new-version");
    ui().tap("=OPEN WEBSITE");
    EXPECT_EQ(browser.opened, QStringList{configuration.downloadUrl});

    ui().tap("newVersion");
    ui().tap("dialogCheckbox");
    ui().tap("=CANCEL");
    // The refusal hides the button at once and outlives the restart, but only for the number one
    // ahead; two ahead is offered again.
    EXPECT_FALSE(ui().isShown("newVersion"));
    EXPECT_FALSE(isOffered(1));
    EXPECT_TRUE(isOffered(2));
}

} // namespace
} // namespace lumetra::test
