#include "ServerTest.h"
#include "base/MD5Hash.h"
#include "protocol/LoginObject.h"
#include "protocol/OnlineState.h"
#include "protocol/UserPreference.h"
#include "support/GoogleStandIn.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <sched.h>

#include <cstring>
#include <future>
#include <thread>

namespace lumetra::test {

namespace {

QString linkIn(const QString& mail) {
    return QRegularExpression(R"(http://\S+)").match(mail).captured();
}

/// Takes one mail at a time, on the calling thread.
class SmtpStandIn {
public:
    SmtpStandIn() { m_listener.listen(QHostAddress::LocalHost); }

    QString url() const { return "smtp://127.0.0.1:" + QString::number(m_listener.serverPort()); }
    void close() { m_listener.close(); }

    /// The whole conversation that `request`, which must succeed, sets off.
    QString receive(const std::function<ApiReply()>& request) {
        auto reply = std::async(std::launch::async, request);
        QByteArray heard;
        if (m_listener.waitForNewConnection(60'000))
            heard = converse(*m_listener.nextPendingConnection());
        EXPECT_EQ(reply.get().code(), 0);
        return QString::fromUtf8(heard);
    }

private:
    static QByteArray converse(QTcpSocket& socket) {
        QByteArray heard;
        socket.write("220 ready\r\n");
        for (bool inText = false; socket.canReadLine() || socket.waitForReadyRead(60'000);) {
            const QByteArray line = socket.readLine();
            heard += line;
            inText = line == "DATA\r\n" || (inText && line != ".\r\n");
            if (line == "DATA\r\n" || !inText)
                socket.write(inText ? "354 go on\r\n" : "250 ok\r\n");
        }
        return heard;
    }

    QTcpServer m_listener;
};

struct Accounts : ServerTest {
    static ApiReply change(ApiClient& client, const ApiClient::Fields& fields,
                           const QString& password = ApiClient::PASSWORD) {
        return client.post(ApiPaths::CHANGE_USER_DATA,
                           fields + ApiClient::Fields{{"password", PcbEncrypter::getEncrypted(password)}});
    }

    /// Of five sign-ins a tenth of a second apart, the shortest first.
    static std::vector<std::chrono::milliseconds> signInTimes(ApiClient& client, const QString& email) {
        std::vector<std::chrono::milliseconds> times;
        for (int attempt = 0; attempt < 5; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            times.push_back(timeOf([&] { EXPECT_EQ(client.signIn(email).code(), 0); }));
        }
        std::ranges::sort(times);
        return times;
    }

    ApiReply requestReset(const QString& email) { return visitor().post(ApiPaths::RESET_PASSWORD, {{"email", email}}); }

    ApiReply signInWithToken(const QString& token, const QString& password) {
        return visitor().signIn("", password, {{"accessToken", token}});
    }

    /// Restarts the server with the stand-in Google, and `more`.
    void restartWith(const GoogleStandIn& google, const TestServer::Settings& more = {}) {
        TestServer::Settings settings = google.serverSettings();
        settings.insert(more);
        server.restart(settings);
    }

    /// The medians of the times of wrong passwords at `email` and at an address that nobody has, taken in turns.
    std::pair<std::chrono::milliseconds, std::chrono::milliseconds> wrongPasswordTimes(const QString& email,
                                                                                       int attempts) const {
        std::vector<std::chrono::milliseconds> known;
        std::vector<std::chrono::milliseconds> unknown;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            known.push_back(timeOf([&] { EXPECT_EQ(visitor().signIn(email, "guess").code(), 401); }));
            unknown.push_back(timeOf([&] { EXPECT_EQ(visitor().signIn("nobody@example.org", "guess").code(), 401); }));
        }
        std::ranges::sort(known);
        std::ranges::sort(unknown);
        return {known[size_t(attempts / 2)], unknown[size_t(attempts / 2)]};
    }

    /// Guesses at Ada's password from many addresses at once: `each` from each of `addresses`, sent by clients that
    /// `prepare` has made ready. Gives how many were checked.
    qint64 guessFromManyAddresses(int addresses = 20, int each = 5,
                                  const std::function<void(ApiClient&)>& prepare = {}) const {
        const auto codes = inParallel(addresses, [&](int index) {
            ApiClient guesser = visitorFrom("127.0.0." + QString::number(10 + index));
            if (prepare)
                prepare(guesser);
            std::vector<int> codes(size_t(each), 0);
            for (int attempt = 0; attempt < each; ++attempt)
                codes[size_t(attempt)] = guesser.signIn(ADA, "guess " + QString::number(attempt)).code();
            return codes;
        });
        qint64 checked = 0;
        for (const std::vector<int>& ofOne : codes)
            checked += std::ranges::count(ofOne, 401);
        return checked;
    }
};
LUMETRA_ON_BOTH_DATABASES(Accounts);

TEST_P(Accounts, SignInOpensASessionBesideTheOthers) {
    ApiClient first = signedIn("Ada+pcb@Example.org");
    ApiClient second = visitor();
    EXPECT_EQ(second.get(ApiPaths::GET_USER_DATA).code(), 401);
    EXPECT_EQ(second.signIn("ada+pcb@example.org", "wrong").code(), 401);
    EXPECT_EQ(second.signIn(BOB).code(), 401);

    const ApiReply reply = second.signIn("ada+pcb@example.org");
    const auto login = reply.as<LoginObject>();
    EXPECT_EQ(reply.header("Set-Cookie"),
              "JSESSIONID=" + login.sessionId.toLatin1() + "; Path=/pcbdev; HttpOnly; SameSite=Strict");
    EXPECT_FALSE(login.versionInfo);
    server.restart({{"release.number", "7"}, {"release.version", "1.2.0"}});
    EXPECT_EQ(first.get(ApiPaths::GET_USER_DATA).as<PcbUser>().email, "Ada+pcb@Example.org");
    EXPECT_EQ(second.get(ApiPaths::GET_USER_DATA).code(), 0);

    const auto renewed = second.signIn("ada+pcb@example.org").as<LoginObject>();
    EXPECT_EQ(renewed.sessionId, login.sessionId);
    EXPECT_EQ(renewed.versionInfo.value().versionNumber, 7);
    EXPECT_EQ(renewed.versionInfo.value().version, "1.2.0");
    second.registerAs(BOB);
    EXPECT_NE(second.signIn(BOB).as<LoginObject>().sessionId, login.sessionId);

    sql("UPDATE sessions SET expires = 1");
    EXPECT_EQ(first.get(ApiPaths::GET_USER_DATA).code(), 401);
}

TEST_P(Accounts, RegistrationRefusesWhatItCannotUse) {
    ApiClient client = signedIn(ADA);
    EXPECT_EQ(client.registerAs("ADA@example.org", "another").code(), 1006);
    EXPECT_EQ(client.registerAs("no address").code(), 1032);
    EXPECT_EQ(client.registerAs("eve@example.org\r\nBcc: all@example.org").code(), 1032);
    EXPECT_EQ(client.post(ApiPaths::REGISTER).code(), 1024);
    EXPECT_EQ(client.post(ApiPaths::REGISTER, {{"name", "Bob"}, {"email", BOB}, {"password", ""}}).code(), 9998);
    EXPECT_EQ(visitor().signIn(ADA, "another").code(), 401);
}

TEST_P(Accounts, RepeatedFailuresPauseThatAddressOnly) {
    signedIn(ADA);
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(visitor().signIn(ADA, "guess").code(), 401);
    sql("UPDATE failed_sign_ins SET last_failure = last_failure + 600000");
    EXPECT_TRUE(visitor().signIn(ADA).body.contains("Too many failed attempts"));
    EXPECT_EQ(visitorFrom("127.0.0.2").signIn(ADA).code(), 0);
    signedIn(BOB);

    sql("UPDATE failed_sign_ins SET last_failure = 1");
    EXPECT_EQ(visitor().signIn(ADA).code(), 0);
    // The account's own count stays, and goes a day after its last failure.
    EXPECT_THAT(sql("SELECT failures FROM failed_sign_ins WHERE peer <> '*'"), IsEmpty());
}

TEST_P(Accounts, ParallelGuessesFromOnePeerAreCheckedOnlyFiveTimes) {
    server.restart({{"accounts.password_hashing", "normal"}});
    signedIn(ADA);
    const auto codes = inParallel(40, [&](int) { return visitor().signIn(ADA, "guess").code(); });
    EXPECT_EQ(std::ranges::count(codes, 401), 5);
    EXPECT_EQ(std::ranges::count(codes, 1032), 35);
}

TEST_P(Accounts, GuessesFromManyAddressesPauseTheAccountButNotTheDevicesSignedIn) {
    ApiClient ada = signedIn(ADA);
    const qint64 checked = guessFromManyAddresses();
    // Ten are free, and then each waits for a pause of its own: 2 seconds, 4, ...
    EXPECT_GE(checked, 10);
    EXPECT_LE(checked, 13);

    // The application keeps its session's token, and signs in with it after a restart.
    EXPECT_EQ(ada.signIn(ADA).code(), 0);
    const QString token = ada.signIn(ADA).as<LoginObject>().sessionId;
    ApiClient restarted = visitor();
    restarted.transfer().set(CURLOPT_COOKIE, "JSESSIONID=" + token);
    EXPECT_EQ(restarted.signIn(ADA).code(), 0);
    EXPECT_TRUE(visitorFrom("127.0.0.99").signIn(ADA).body.contains("Too many failed attempts"));
    EXPECT_EQ(visitorFrom("127.0.0.99").signIn(BOB).code(), 401);
    EXPECT_EQ(signedIn(BOB).get(ApiPaths::GET_USER_DATA).code(), 0);

    // An owner locked out on a new device sets a new password by the mailed link, and may sign in there at once.
    requestReset(ADA);
    ASSERT_THAT(server.outbox(), SizeIs(1));
    visitor().post(linkIn(server.outbox().first()), {{"password", "fresh one"}, {"repeated", "fresh one"}});
    EXPECT_EQ(visitorFrom("127.0.0.99").signIn(ADA, "fresh one").code(), 0);
}

TEST_P(Accounts, TheOwnersSignInAfterAPauseOfTheAccountDoesNotStartItAgain) {
    signedIn(ADA);
    guessFromManyAddresses();
    EXPECT_TRUE(visitorFrom("127.0.0.99").signIn(ADA).body.contains("Too many failed attempts"));
    // The pause has run out, as the last guess lies long ago.
    sql("UPDATE failed_sign_ins SET last_failure = 1");

    // One of the owner's devices signs in, and then another, each anew from an address of its own.
    EXPECT_EQ(visitorFrom("127.0.0.98").signIn(ADA).code(), 0);
    EXPECT_EQ(visitorFrom("127.0.0.97").signIn(ADA).code(), 0);
    // A guess still counts, and pauses the account again.
    EXPECT_EQ(visitorFrom("127.0.0.96").signIn(ADA, "guess").code(), 401);
    EXPECT_TRUE(visitorFrom("127.0.0.95").signIn(ADA).body.contains("Too many failed attempts"));
}

TEST_P(Accounts, GuessesWithTheDeviceIdOfTheOwnerArePausedAsAnyOther) {
    // Anybody may make the owner a reader of a project of theirs, and see the id of the device that comes to it.
    ApiClient ada = signedIn(ADA);
    ApiClient bob = signedIn(BOB);
    const QString project = bob.createProject();
    ASSERT_EQ(bob.share(project, ADA, "READER").code(), 0);
    ada.heartbeat(project, 0);
    const auto online = bob.get(ApiPaths::WHO_IS_ONLINE, {{"projectUuid", project}}).as<std::vector<OnlineState>>();
    const auto seen =
        std::ranges::find(online, QString(ADA), [](const OnlineState& state) { return state.user.email; });
    ASSERT_NE(seen, online.end());

    const qint64 checked =
        guessFromManyAddresses(20, 5, [&](ApiClient& guesser) { guesser.setDeviceId(seen->device.deviceId); });
    EXPECT_GE(checked, 10);
    EXPECT_LE(checked, 13);
    EXPECT_EQ(ada.signIn(ADA).code(), 0);
}

TEST_P(Accounts, AStolenSessionGetsOnlyAFewGuessesBeyondTheCapOfTheAccount) {
    ApiClient ada = signedIn(ADA);
    const QString stolen = signedIn(ADA).signIn(ADA).as<LoginObject>().sessionId;
    const qint64 checked = guessFromManyAddresses(
        30, 6, [&](ApiClient& guesser) { guesser.transfer().set(CURLOPT_COOKIE, "JSESSIONID=" + stolen); });
    // Three of the session's own, ten of the account's, and then each waits for a pause: 2 seconds, 4, ...
    EXPECT_GE(checked, 13);
    EXPECT_LE(checked, 15);

    // The owner's device that signed in with the right password is not paused, nor after a typing error or two.
    EXPECT_EQ(ada.signIn(ADA).code(), 0);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(ada.signIn(ADA, "typo").code(), 401);
    EXPECT_EQ(ada.signIn(ADA).code(), 0);
    EXPECT_TRUE(visitorFrom("127.0.0.99").signIn(ADA).body.contains("Too many failed attempts"));
}

/// Runs `work` on a thread of its own, in a network of its own whose loopback device also has `addresses`.
void inNetworkOfItsOwn(const QStringList& addresses, const std::function<void()>& work) {
    std::thread([&] {
        ASSERT_EQ(unshare(CLONE_NEWNET), 0) << std::strerror(errno);
        ASSERT_EQ(QProcess::execute("ip", {"link", "set", "lo", "up"}), 0);
        for (const QString& address : addresses)
            ASSERT_EQ(QProcess::execute("ip", {"address", "add", address + "/128", "dev", "lo", "nodad"}), 0);
        work();
    }).join();
}

TEST_P(Accounts, EveryLimitPerAddressCountsAnIpv6HostByItsSlash64) {
    signedIn(ADA);
    // One host with 30 addresses of its /64, and another host elsewhere.
    QStringList addresses{"fd00:64:0:2::1"};
    for (int index = 0; index <= 30; ++index)
        addresses.append(QString("fd00:64:0:1::%1").arg(index + 1, 0, 16));
    const auto from = [&](const TestServer& server, const QString& address) {
        ApiClient client(server.address());
        client.transfer().set(CURLOPT_INTERFACE, "host!" + address);
        return client;
    };

    inNetworkOfItsOwn(addresses, [&] {
        const TestServer server({{"server.database", databaseUrl},
                                 {"server.listen", '[' + addresses.at(1) + "]:0"},
                                 {"accounts.registrations_per_hour", "3"},
                                 {"telemetry.kilobytes_per_minute", "4"}});
        ApiClient elsewhere = from(server, addresses.at(0));
        elsewhere.registerAs(ADA);
        std::map<QString, std::vector<int>> codes;
        for (int index = 2; index < addresses.size(); ++index) {
            ApiClient client = from(server, addresses.at(index));
            codes["sign-in"].push_back(client.signIn(ADA, "guess").code());
            codes["registration"].push_back(client.registerAs(QString("new%1@example.org").arg(index)).code());
            codes["telemetry"].push_back(
                client.post(ApiPaths::CRASH_REPORT, {{"reportData", QString(1000, 'r')}}).code());
        }
        // Five guesses are free, three registrations and the reports of about 4 kB.
        EXPECT_EQ(std::ranges::count(codes["sign-in"], 401), 5);
        EXPECT_EQ(std::ranges::count(codes["registration"], 0), 3);
        EXPECT_EQ(std::ranges::count(codes["telemetry"], 0), 3);

        EXPECT_EQ(elsewhere.signIn(ADA).code(), 0);
        EXPECT_EQ(elsewhere.registerAs("elsewhere@example.org").code(), 0);
        EXPECT_EQ(elsewhere.post(ApiPaths::CRASH_REPORT, {{"reportData", QString(1000, 'r')}}).code(), 0);
    });
}

TEST_P(Accounts, AWrongPasswordTakesAsLongWhetherOrNotTheAddressIsKnown) {
    server.restart({{"accounts.password_hashing", "normal"}});
    signedIn(ADA);
    const auto [known, unknown] = wrongPasswordTimes(ADA, 5);
    EXPECT_GT(unknown * 2, known) << unknown.count() << " ms and " << known.count() << " ms";
}

TEST_P(Accounts, AWrongPasswordTakesNoLongerForAnAccountWithEightCredentialsThanForAMadeUpAddress) {
    GoogleStandIn google;
    restartWith(google, {{"accounts.password_hashing", "normal"},
                         {"accounts.free_failures", "100"},
                         {"accounts.free_account_failures", "100"}});
    for (int device = 0; device < 8; ++device)
        ASSERT_EQ(signInWithToken(google.issueToken(), "device " + QString::number(device)).code(), 0);
    ASSERT_THAT(sql("SELECT id FROM further_credentials"), SizeIs(8));

    const auto [known, unknown] = wrongPasswordTimes("grace@example.org", 9);
    // One hash for each credential would make it eight times as long.
    EXPECT_LT(known, unknown * 2) << known.count() << " ms and " << unknown.count() << " ms";
    EXPECT_LT(unknown, known * 2) << unknown.count() << " ms and " << known.count() << " ms";
    // Each credential still opens the account.
    for (int device = 0; device < 8; ++device)
        EXPECT_EQ(visitor().signIn("grace@example.org", "device " + QString::number(device)).code(), 0) << device;
}

TEST_P(Accounts, ARegistrationFloodLeavesTheSignInOfOthersQuick) {
    server.restart({{"accounts.password_hashing", "normal"}, {"accounts.registrations_per_hour", "4"}});
    ApiClient ada = signedIn(ADA);
    std::vector<int> fromOnePeer;
    for (int index = 0; index < 6; ++index)
        fromOnePeer.push_back(visitorFrom("127.0.0.2").registerAs(QString("one%1@example.org").arg(index)).code());
    EXPECT_THAT(fromOnePeer, ElementsAre(0, 0, 0, 0, 1032, 1032));

    const auto alone = signInTimes(ada, ADA);
    std::atomic_bool flooding = true;
    auto flood = std::async(std::launch::async, [&] {
        return inParallel(32, [&](int index) {
            ApiClient client = visitorFrom("127.0.1." + QString::number(index));
            int registered = 0;
            for (int count = 0; flooding; ++count)
                registered += client.registerAs(QString("flood%1.%2@example.org").arg(index).arg(count)).code() == 0;
            return registered;
        });
    });
    const auto flooded = signInTimes(ada, ADA);
    flooding = false;
    // Against the same machine's time without the flood, as others may keep it busy too: on a busy machine the
    // flooding clients take their share of the processors and a sign-in takes about twice as long. Sign-ups that all
    // hash at once made it more than ten times as long.
    EXPECT_LT(flooded[2], alone[2] * 3 + std::chrono::milliseconds(300)) << alone[2].count() << " ms alone";
    EXPECT_LT(flooded.back(), alone.back() * 3 + std::chrono::milliseconds(500)) << alone.back().count() << " ms alone";
    for (const int registered : flood.get())
        EXPECT_LE(registered, 4);
}

TEST_P(Accounts, ManyPasswordChecksOfOneAccountWaitBehindEachOtherAndNotBeforeTheSignInsOfOthers) {
    server.restart({{"accounts.password_hashing", "normal"}});
    ApiClient bob = signedIn(BOB);
    const QString session = signedIn(ADA).signIn(ADA).as<LoginObject>().sessionId;
    const auto alone = signInTimes(bob, BOB);

    // Ada keeps 200 renames with her right password under way, from 20 addresses: each is sent again once answered.
    std::atomic_bool flooding = true;
    std::atomic_int sent = 0;
    auto flood = std::async(std::launch::async, [&] {
        return inParallel(200, [&](int index) {
            ApiClient ada = visitorFrom("127.0.1." + QString::number(10 + index % 20));
            ada.transfer().set(CURLOPT_COOKIE, "JSESSIONID=" + session);
            std::vector<int> codes;
            do {
                ++sent;
                const ApiReply reply = change(ada, {{"name", "Ada " + QString::number(index)}});
                codes.push_back(reply.status == 200 ? reply.code() : -reply.status);
            } while (flooding);
            return codes;
        });
    });
    EXPECT_TRUE(waitUntil([&] { return sent >= 200; }, std::chrono::seconds(30)));
    const auto flooded = signInTimes(bob, BOB);
    flooding = false;

    // Every rename was answered: made, or refused as the server being busy.
    qint64 renamed = 0;
    for (const std::vector<int>& ofOne : flood.get()) {
        renamed += std::ranges::count(ofOne, 0);
        for (const int code : ofOne)
            EXPECT_THAT(code, testing::AnyOf(0, 9999));
    }
    EXPECT_GT(renamed, 0);
    EXPECT_TRUE(signedIn(ADA).get(ApiPaths::GET_USER_DATA).as<PcbUser>().name.startsWith("Ada "));
    // Bob's sign-in waits for at most one check of Ada's to end, against the same machine's time without them.
    EXPECT_LT(flooded[2], alone[2] * 3 + std::chrono::milliseconds(300)) << alone[2].count() << " ms alone";
    EXPECT_LT(flooded.back(), alone.back() * 3 + std::chrono::milliseconds(500)) << alone.back().count() << " ms alone";
}

TEST_P(Accounts, ChangingUserDataNeedsThePasswordAndNeverSetsIt) {
    signedIn(BOB);
    ApiClient ada = signedIn(ADA);
    EXPECT_EQ(change(ada, {{"name", "Eve"}}, "new password").code(), 1000);
    EXPECT_EQ(visitor().signIn(ADA, "new password").code(), 401);
    EXPECT_EQ(change(ada, {{"name", "Eve"}, {"email", BOB}}).code(), 1113);
    EXPECT_EQ(change(ada, {{"name", "Eve"}, {"image", "AAAA"}}).code(), 9998);
    EXPECT_EQ(ada.get(ApiPaths::GET_USER_DATA).as<PcbUser>().name, "ada");

    EXPECT_EQ(change(ada, {{"name", "Ada L'"}, {"email", "lovelace@example.org"}}).as<PcbUser>().name, "Ada L'");
    EXPECT_EQ(visitor().signIn(ADA).code(), 401);
    EXPECT_EQ(visitor().signIn("lovelace@example.org").code(), 0);
}

TEST_P(Accounts, AnAvatarIsSeenByThoseWhoShareAProject) {
    ApiClient ada = signedIn(ADA);
    ApiClient bob = signedIn(BOB);
    const QString old = change(ada, {{"image", pictureText()}}).as<PcbUser>().imageUuid;
    const QString avatar = change(ada, {{"image", pictureText({9, 9})}}).as<PcbUser>().imageUuid;
    EXPECT_EQ(ada.get(ApiPaths::GET_IMAGE, {{"imageuuId", old}}).body, "");
    EXPECT_EQ(pixelsOf(ada.get(ApiPaths::GET_IMAGE, {{"imageuuId", avatar}}).body),
              pixelsOf(QByteArray::fromBase64(pictureText({9, 9}).toLatin1())));
    EXPECT_EQ(bob.get(ApiPaths::GET_IMAGE, {{"imageuuId", avatar}}).body, "");
    bob.share(bob.createProject(), ADA, "READER");
    EXPECT_EQ(bob.get(ApiPaths::GET_IMAGE, {{"imageuuId", avatar}}).contentType, "image/png");
}

TEST_P(Accounts, AResetLinkChangesThePasswordOnce) {
    ApiClient ada = signedIn(ADA);
    EXPECT_EQ(requestReset(BOB).body, requestReset(ADA).body);
    ASSERT_THAT(server.outbox(), SizeIs(1));
    const QString link = linkIn(server.outbox().first());
    ApiClient browser = visitor();
    EXPECT_TRUE(browser.get(link).body.contains("<form"));
    EXPECT_EQ(browser.get(QString(link).replace("forgottenemail/newpassword", "registration/verify")).status, 404);
    EXPECT_EQ(browser.post(link, {{"password", "fresh one"}, {"repeated", "fresh 0ne"}}).status, 400);
    EXPECT_EQ(browser.post(link, {{"password", "fresh one"}, {"repeated", "fresh one"}}).status, 200);
    EXPECT_EQ(browser.post(link, {{"password", "stolen"}, {"repeated", "stolen"}}).status, 404);

    EXPECT_EQ(ada.get(ApiPaths::GET_USER_DATA).code(), 401);
    EXPECT_EQ(ada.signIn(ADA).code(), 401);
    EXPECT_EQ(ada.signIn(ADA, "fresh one").code(), 0);

    for (int request = 0; request < 8; ++request)
        EXPECT_EQ(requestReset(ADA).code(), 0);
    EXPECT_THAT(server.outbox(), SizeIs(1 + 5));
    sql("UPDATE mailed_links SET expires = 1");
    EXPECT_EQ(browser.get(linkIn(server.outbox().last())).status, 404);
}

TEST_P(Accounts, WithAMailServerAnAddressCountsOnceItsLinkIsOpened) {
    SmtpStandIn smtp;
    server.restart({{"mail.smtp", smtp.url()}});
    ApiClient ada = visitor();
    const QString impostors = smtp.receive([&] { return visitor().registerAs(ADA, "impostor"); });
    const QString mail = smtp.receive([&] { return ada.registerAs(ADA); });
    EXPECT_TRUE(mail.contains("RCPT TO:<ada@example.org>")) << mail;
    EXPECT_EQ(ada.signIn(ADA).code(), 401);
    EXPECT_EQ(visitor().get(linkIn(mail)).status, 200);
    EXPECT_EQ(visitor().get(linkIn(mail)).status, 404);
    EXPECT_EQ(visitor().get(linkIn(impostors)).status, 404);
    EXPECT_EQ(ada.signIn(ADA).code(), 0);

    const QString reset = smtp.receive([&] { return requestReset(ADA); });
    const QString confirmation = smtp.receive([&] { return change(ada, {{"email", BOB}}); });
    EXPECT_EQ(ada.get(ApiPaths::GET_USER_DATA).as<PcbUser>().email, ADA);
    EXPECT_EQ(visitor().get(linkIn(reset)).status, 200);
    EXPECT_EQ(visitor().get(linkIn(confirmation)).status, 200);
    EXPECT_EQ(ada.get(ApiPaths::GET_USER_DATA).as<PcbUser>().email, BOB);
    EXPECT_EQ(visitor().get(linkIn(reset)).status, 404);

    smtp.close();
    EXPECT_EQ(visitor().registerAs("eve@example.org").code(), 9999);
    EXPECT_THAT(server.outbox(), IsEmpty());
}

TEST_P(Accounts, NoSecretIsLoggedOrStored) {
    ApiClient ada = signedIn(ADA);
    const QString session = ada.signIn(ADA).as<LoginObject>().sessionId;
    const QString digest = PcbEncrypter::getEncrypted(ApiClient::PASSWORD);
    change(ada, {{"name", "Ada"}});
    ada.get(ApiPaths::GET_IMAGE, {{"imageuuId", "x"}, {"pass", digest}});
    ada.get("nowhere/" + session);
    requestReset(ADA);
    const QString link = linkIn(server.outbox().first());
    ada.get(link);

    EXPECT_TRUE(isStored("$argon2id$"));
    EXPECT_TRUE(server.log().contains("POST /pcbdev/login 200"));
    for (const QString& secret : {digest, session, link.section('=', -1)}) {
        EXPECT_FALSE(isStored(secret.toLatin1())) << secret;
        EXPECT_FALSE(server.log().contains(secret)) << secret;
    }
}

TEST_P(Accounts, PreferencesAreKeptByUserTypeAndProject) {
    server.restart({{"remote.parameter", "motd = a = b"}});
    ApiClient ada = signedIn(ADA);
    const ApiClient::Fields own{{"type", "USER_PREFERENCE"}};
    const ApiClient::Fields ofProject{{"type", "EDITOR_SETTINGS"}, {"projectUuid", ada.createProject()}};
    EXPECT_EQ(ada.get(ApiPaths::GET_PREFERENCES, own).body, "{}");
    for (const auto& [key, text] : {std::pair(own, "first"), {own, "{\"a\":\"\\a\x01ü\"} "}, {ofProject, "board"}})
        EXPECT_EQ(ada.post(ApiPaths::SAVE_PREFERENCES, key + ApiClient::Fields{{"data", text}}).code(), 0);
    EXPECT_EQ(ada.get(ApiPaths::GET_PREFERENCES, own).as<UserPreference>().data, "{\"a\":\"\\a\x01ü\"} ");
    EXPECT_EQ(ada.get(ApiPaths::GET_PREFERENCES, ofProject).as<UserPreference>().data, "board");
    EXPECT_EQ(signedIn(BOB).get(ApiPaths::GET_PREFERENCES, own).body, "{}");

    EXPECT_EQ(ada.get(ApiPaths::GET_REMOTE_PARAMETER, {{"key", "motd"}}).as<QString>(), "a = b");
    EXPECT_EQ(ada.get(ApiPaths::GET_REMOTE_PARAMETER, {{"key", "other"}}).body, "{}");
}

TEST_P(Accounts, AGoogleTokenSignsInAndLeavesAFurtherCredential) {
    GoogleStandIn google;
    EXPECT_EQ(signInWithToken(google.issueToken(""), "random 0").code(), 401);
    server.restart(google.serverSettings());
    EXPECT_EQ(signInWithToken("made up", "random 0").code(), 401);
    EXPECT_EQ(signInWithToken(google.issueToken("another application"), "random 0").code(), 401);
    google.setBehaviour({.emailIsVerified = false});
    EXPECT_EQ(signInWithToken(google.issueToken(), "random 0").code(), 401);
    EXPECT_THAT(sql("SELECT * FROM users"), IsEmpty());

    google.setBehaviour({});
    EXPECT_TRUE(signInWithToken(google.issueToken(), "random 1").as<LoginObject>().didRegisterAfterGoogleSignin);
    EXPECT_FALSE(signInWithToken(google.issueToken(), "random 2").as<LoginObject>().didRegisterAfterGoogleSignin);
    ApiClient grace = visitor();
    EXPECT_EQ(grace.signIn("grace@example.org", "").code(), 401);
    EXPECT_EQ(grace.signIn("grace@example.org", "random 1").code(), 0);
    EXPECT_EQ(grace.get(ApiPaths::GET_USER_DATA).as<PcbUser>().name, "Grace Hopper");

    signedIn(ADA);
    google.setBehaviour({.email = ADA});
    EXPECT_EQ(signInWithToken(google.issueToken(), "random 3").code(), 0);
    // Without a mail server nobody had confirmed the address, so the password that its registration set is gone.
    EXPECT_EQ(visitor().signIn(ADA).code(), 401);
    EXPECT_EQ(visitor().signIn(ADA, "random 3").code(), 0);
    EXPECT_EQ(visitor().signIn(ADA, "random 1").code(), 401);

    google.setBehaviour({.profileStatus = 503});
    EXPECT_EQ(signInWithToken(google.issueToken(), "random 4").code(), 1115);
}

TEST_P(Accounts, AGoogleSignInDiscardsAnUnverifiedRegistration) {
    GoogleStandIn google;
    SmtpStandIn smtp;
    restartWith(google, {{"mail.smtp", smtp.url()}});
    const QString mail = smtp.receive([&] { return visitor().registerAs("grace@example.org", "impostor"); });
    EXPECT_EQ(signInWithToken(google.issueToken(), "random").code(), 0);
    EXPECT_EQ(visitor().get(linkIn(mail)).status, 404);
    EXPECT_EQ(visitor().signIn("grace@example.org", "impostor").code(), 401);
}

TEST_P(Accounts, AGoogleSignInTakesAnAccountWhoseAddressNobodyConfirmedWholeForTheOwnerOfTheAddress) {
    GoogleStandIn google;
    server.restart(google.serverSettings());
    // Without a mail server, an impostor registers the address of somebody who has never signed in, or changes the
    // address of an account of their own to it.
    const std::vector<std::pair<QString, std::function<void(ApiClient&, const QString&)>>> ways{
        {"registered", [](ApiClient& impostor,
                          const QString& email) { EXPECT_EQ(impostor.registerAs(email, "impostor").code(), 0); }},
        {"changed to",
         [](ApiClient& impostor, const QString& email) {
             EXPECT_EQ(impostor.registerAs("impostor@example.org", "impostor").code(), 0);
             EXPECT_EQ(impostor.signIn("impostor@example.org", "impostor").code(), 0);
             EXPECT_EQ(change(impostor, {{"email", email}}, "impostor").code(), 0);
         }},
    };
    for (const auto& [way, takeAddress] : ways) {
        SCOPED_TRACE(way.toStdString());
        const QString email = "grace." + way.section(' ', 0, 0) + "@example.org";
        ApiClient impostor = visitorFrom("127.0.0.9");
        takeAddress(impostor, email);
        ASSERT_EQ(impostor.signIn(email, "impostor").code(), 0);
        const QString planted = impostor.createProject("Planted");

        google.setBehaviour({.email = email});
        ApiClient grace = visitor();
        const ApiReply signIn = grace.signIn("", "first device", {{"accessToken", google.issueToken()}});
        ASSERT_EQ(signIn.code(), 0);
        EXPECT_FALSE(signIn.as<LoginObject>().didRegisterAfterGoogleSignin);
        const QString board = grace.createProject("Grace's board");
        EXPECT_EQ(grace.push(board, "grace's snippet").code(), 0);

        // The impostor's session and password open nothing any more, and so reach none of Grace's projects.
        EXPECT_EQ(impostor.get(ApiPaths::GET_USER_DATA).code(), 401);
        EXPECT_EQ(impostor.get(ApiPaths::GET_META, {{"uuid", board}}).code(), 401);
        EXPECT_EQ(impostor.signIn(email, "impostor").code(), 401);
        EXPECT_EQ(impostor.push(board, "impostor's snippet").code(), 401);

        // Grace has the account with all it holds, and a later Google sign-in, of an address now confirmed, keeps
        // her devices signed in.
        EXPECT_THAT(each(grace.get(ApiPaths::GET_PROJECT_LIST, {{"state", "NORMAL"}}).as<std::vector<ProjectMeta>>(),
                         &ProjectMeta::uuid),
                    ElementsAre(board, planted));
        EXPECT_THAT(grace.history(board), SizeIs(2));
        EXPECT_EQ(visitor().signIn("", "second device", {{"accessToken", google.issueToken()}}).code(), 0);
        EXPECT_EQ(grace.get(ApiPaths::GET_USER_DATA).as<PcbUser>().email, email);
        EXPECT_EQ(visitor().signIn(email, "first device").code(), 0);
        EXPECT_EQ(visitor().signIn(email, "second device").code(), 0);
    }
}

TEST_P(Accounts, AnImpostorWhoSignsInAgainAndAgainKeepsNoSessionPastTheGoogleSignInOfTheOwner) {
    GoogleStandIn google;
    restartWith(google, {{"accounts.password_hashing", "normal"}});
    ASSERT_EQ(visitor().registerAs("grace@example.org", "impostor").code(), 0);

    // Password checks of the impostor are under way whenever the owner comes.
    std::atomic_bool isOver = false;
    auto impostors = std::async(std::launch::async, [&] {
        return inParallel(3, [&](int index) {
            std::vector<ApiClient> signedIn;
            while (!isOver) {
                ApiClient impostor = visitorFrom("127.0.0." + QString::number(20 + index));
                if (impostor.signIn("grace@example.org", "impostor").code() == 0)
                    signedIn.push_back(std::move(impostor));
            }
            EXPECT_THAT(signedIn, testing::Not(IsEmpty()));
            return std::ranges::count_if(
                signedIn, [](ApiClient& impostor) { return impostor.get(ApiPaths::GET_USER_DATA).code() == 0; });
        });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(signInWithToken(google.issueToken(), "phone").code(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    isOver = true;
    EXPECT_THAT(impostors.get(), testing::Each(0));
    EXPECT_EQ(visitor().signIn("grace@example.org", "phone").code(), 0);
}

TEST_P(Accounts, AGoogleSignInKeepsWhatTheOwnerOfAConfirmedAddressSet) {
    GoogleStandIn google;
    SmtpStandIn smtp;
    restartWith(google, {{"mail.smtp", smtp.url()}});
    const QString mail = smtp.receive([&] { return visitor().registerAs("grace@example.org"); });
    ASSERT_EQ(visitor().get(linkIn(mail)).status, 200);
    ApiClient laptop = visitor();
    ASSERT_EQ(laptop.signIn("grace@example.org").code(), 0);

    EXPECT_EQ(signInWithToken(google.issueToken(), "phone").code(), 0);
    EXPECT_EQ(laptop.get(ApiPaths::GET_USER_DATA).code(), 0);
    EXPECT_EQ(visitor().signIn("grace@example.org").code(), 0);
    EXPECT_EQ(visitor().signIn("grace@example.org", "phone").code(), 0);
}

} // namespace

} // namespace lumetra::test
