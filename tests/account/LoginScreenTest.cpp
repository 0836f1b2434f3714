/*
 * Fills in the forms of a `LoginScreen` and clicks their buttons against the test server. The
 * tests look at which field is rejected, whether a request went out and which area or scene
 * follows. `wasSent` belongs directly after a click, as it reads the busy state and then waits for
 * the reply.
 */
#include "account/login/LoginScreen.h"

#include "AccountFixture.h"

namespace lumetra::test {
namespace {

struct LoginForms : AccountFixture {
    void submitLogin(const QString& email, const QString& password) {
        screen.loginEmail()->reset(email);
        screen.loginPassword()->reset(password);
        screen.HandleStandardLoginClick();
    }

    /// Waits for the reply, and tells whether there was a request at all.
    bool wasSent() {
        // Read before the wait, because afterwards the screen is idle whether or not anything was
        // sent.
        const bool sent = screen.isBusy();
        EXPECT_TRUE(waitUntil([this] { return !screen.isBusy(); }));
        return sent;
    }

    // Declared in the derived struct, so it is built after the services of the fixture and
    // destroyed before them.
    LoginScreen screen;
};

TEST_F(LoginForms, SigningInNeedsAnAddressAndFourCharacters) {
    // Both texts are invalid, but just the address is marked: checking stops at the first fault.
    submitLogin("ada", "abc");
    EXPECT_FALSE(wasSent());
    EXPECT_TRUE(screen.loginEmail()->isRejected());
    EXPECT_FALSE(screen.loginPassword()->isRejected());

    submitLogin("ada@example.org", "abc");
    EXPECT_FALSE(wasSent());
    EXPECT_TRUE(screen.loginPassword()->isRejected());

    submitLogin("ada@example.org", "abcd");
    // A second click while the first request is under way must not send another, hence the count
    // of 1 below.
    screen.HandleStandardLoginClick();
    EXPECT_TRUE(wasSent());
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(LoginForms, RegistrationStopsAtTheFirstInvalidField) {
    // In the order in which the form checks them; `rejected` is an index into this array.
    const std::array fields{screen.registrationName(), screen.registrationEmail(), screen.registrationPassword(),
                            screen.registrationRepeatPassword()};
    // The longest name and password accepted; one more character is refused. At the short end, a
    // name needs three characters and a password four.
    const QString longest(16, 'x');
    struct Case {
        QStringList texts;
        /// -1 for a form that is sent.
        int rejected;
    };
    // Passwords that differ are marked at index 2, the password itself, and not at the repeated
    // one.
    for (const auto& [texts, rejected] :
         {Case{{"Al", "bad", "abcd", "abcd"}, 0}, Case{{longest + 'x', "a@example.org", "abcd", "abcd"}, 0},
          Case{{"Ada", "a@example", "abcd", "abcd"}, 1}, Case{{"Ada", "a@example.org", "abc", "abc"}, 2},
          Case{{"Ada", "a@example.org", longest + 'x', longest + 'x'}, 2},
          Case{{"Ada", "a@example.org", "abcd", "abce"}, 2}, Case{{"Ada", "a@example.org", "abcd", "abcd"}, -1},
          Case{{longest, "b@example.org", longest, longest}, -1}}) {
        SCOPED_TRACE(texts.join(' ').toStdString());
        // Brings the form back for each case, since a form that was sent leaves the screen in the
        // `MailSent` area.
        screen.ShowRegistrationScreen();
        for (int i = 0; i < 4; ++i)
            fields[i]->reset(texts[i]);
        screen.HandleRegisterClick();
        EXPECT_EQ(wasSent(), rejected < 0);
        EXPECT_EQ(screen.area() == LoginScreen::Area::MailSent, rejected < 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fields[i]->isRejected(), i == rejected) << i;
    }
}

TEST_F(LoginForms, OnlyTheExactOfflineCredentialsOpenTheEditorWithoutARequest) {
    // Three attempts that must not open the editor: empty texts before a user is configured, the
    // right user before a password is, and a user name that differs in case.
    submitLogin("", "");
    configuration.offlineUser = "bench";
    submitLogin("bench", "");
    configuration.offlinePassword = "123";
    submitLogin("Bench", "123");
    // Lets a scene change that is still queued take place, so that the check below would notice
    // it.
    runPendingEvents();
    EXPECT_EQ(SceneManager::Instance().activeScene(), "");

    // The password has three characters, fewer than a normal login accepts, so the offline
    // credentials must be recognised before the fields are checked.
    submitLogin("bench", "123");
    EXPECT_TRUE(reaches(PcbLevels::LAYOUT_EDITOR_PG));
    EXPECT_EQ(holder.getUserOrCreateSpecial().uuid, "bench_001");
    EXPECT_EQ(requestCount(), 0);
    // The offline password must not end up in the credential store.
    EXPECT_EQ(CredentialStore::Instance().get(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_PASS), "");

    // Back from the editor, the server can be used again.
    const LoginScreen nextScreen;
    EXPECT_NO_THROW(registerAccount("Ada"));
}

} // namespace
} // namespace lumetra::test
