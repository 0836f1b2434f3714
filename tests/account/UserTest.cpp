/*
 * Follows a signed-in user from loading with stored credentials to logout, including a load that
 * fails and a logout that would lose unsent edits. The tests share the holder of the fixture:
 * acquiring fills it and logout empties it, both in memory and in storage. The final test checks
 * the conversion between the user and its database form on its own.
 */
#include "AccountFixture.h"
#include "account/login/LogoutHandler.h"
#include "account/users/PcbUserDB.h"
#include "account/users/UserRepository.h"
#include "base/PcbResourceManager.h"
#include "sync/net/endpoints/AccountEndpoints.h"

namespace lumetra::test {
namespace {

using SignedInUser = AccountFixture;

TEST_F(SignedInUser, IsLoadedWithStoredCredentialsAndNoSession) {
    const TestAccount ada = registerAccount("Ada");
    holder.setCredentials(ada.email, ada.password);
    QString nameWhenLoaded;
    UserRepository::acquireUser(&holder, [&] { nameWhenLoaded = holder.userName(); });
    EXPECT_TRUE(waitUntil([&] { return nameWhenLoaded == "Ada"; }));
    EXPECT_TRUE(app.application.ShouldUpdateUserData());
}

TEST_F(SignedInUser, ThatCannotBeLoadedLeadsToTheLoginSceneWithTheReason) {
    signUp();
    server.kill();
    // The callback is for success only, so running it here fails the test.
    UserRepository::acquireUser(&holder, [] { ADD_FAILURE(); });
    EXPECT_TRUE(reaches(PcbLevels::LOGIN_PG));
    EXPECT_EQ(app.toasts.lastText(), uiText("net_error_unreachable"));
}

TEST_F(SignedInUser, LeavesNothingBehindOnLogout) {
    signUp();
    CredentialStore::Instance().set(CredentialStore::KEY_GOOGLE_TOKEN, "token");
    // A reply that is still on its way must not bring the user back.
    UserRepository::acquireUser(&holder);
    LogoutHandler().handleLogoutClick();
    EXPECT_TRUE(reaches(PcbLevels::LOGIN_PG));
    const auto& counters = sync.net.interceptor;
    // The reply to the acquire above must have arrived before the holder is checked; an earlier
    // look could find it empty merely because nothing had come yet.
    ASSERT_TRUE(waitUntil([&] { return counters.responseCounterSuccess == counters.requestCounter; }));

    const qint64 before = requestCount();
    EXPECT_EQ(errorOf(UserNetworkDataSource::getUserData), 401);
    // The count shows that the request really went out and was not refused on the device.
    EXPECT_EQ(requestCount(), before + 1);
    EXPECT_FALSE(holder.pcbUser());
    EXPECT_EQ(CredentialStore::Instance().get(CredentialStore::KEY_GOOGLE_TOKEN), "");
    // Reading storage again proves that the credentials are gone there too, not just in memory.
    holder.loadCurrentUserAndPassFromStorage();
    EXPECT_EQ(holder.email() + holder.pass(), "");
}

TEST_F(SignedInUser, IsAskedBeforeLogoutDiscardsAnEdit) {
    signUp();
    sync.projects.openProject(createProject());
    // The server goes before the snippet is saved, so the edit stays unsent and the guard has
    // something to ask about.
    server.kill();
    sync.projects.saveSnippet(Snippet::createLocal({}));
    LogoutHandler handler;
    handler.handleLogoutClick();
    ASSERT_TRUE(waitUntil([&] { return sync.guard.state() == UnsentEditsGuard::State::Asking; }));
    EXPECT_TRUE(holder.hasCredentials());
    sync.guard.discard();
    EXPECT_FALSE(holder.hasCredentials());
}

TEST(PcbUserDB, KeepsEverythingButTheId) {
    PcbUser user{.id = 7, .uuid = "u", .name = "Ada", .email = "ada@example.org", .imageUuid = "i"};
    const QDateTime now = QDateTime::currentDateTime();
    user.setCreated(now.addDays(-2));
    user.setLastLoggedIn(now.addDays(-1));
    user.setLastModified(now);
    const PcbUser copy = PcbUserDB::of(user).toUser();
    // The copy comes back with id 0, so the original's 7 is cleared before the two texts are
    // compared.
    user.id = 0;
    EXPECT_EQ(copy.ToString(), user.ToString());
}

} // namespace
} // namespace lumetra::test
