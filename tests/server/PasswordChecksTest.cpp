#include "ServerTest.h"

#include <deque>
#include <thread>

namespace lumetra::test {

struct PasswordChecks : ServerTest {
    static constexpr auto CY = "cy@example.org";

    /// The longest of three sign-ins one after the other, each by the client that `clientOf` gives.
    static std::chrono::milliseconds longestSignIn(const std::function<ApiClient&()>& clientOf, const QString& email) {
        std::chrono::milliseconds longest{0};
        for (int attempt = 0; attempt < 3; ++attempt) {
            ApiClient& client = clientOf();
            longest = std::max(longest, timeOf([&] { EXPECT_EQ(client.signIn(email).code(), 0) << email; }));
        }
        return longest;
    }

    /// Keeps `senders` requests under way, each from a new address and a made-up account, until `flooding` ends or
    /// 20 seconds have passed; `send` sends one. Gives how many were answered, by their codes, and -1 for those cut off
    /// with the server.
    std::future<std::map<int, int>> flood(std::atomic_bool& flooding, std::atomic_int& sent, int senders,
                                          const std::function<int(ApiClient&, int)>& send) const {
        return std::async(std::launch::async, [this, &flooding, &sent, senders, send] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            std::mutex mutex;
            std::map<int, int> codes;
            inParallel(senders, [&](int) {
                while (flooding && std::chrono::steady_clock::now() < end) {
                    const int count = sent++;
                    // 250 new addresses of a /24, then the next /24.
                    ApiClient client = visitorFrom(QString("127.1.%1.%2").arg(count / 250).arg(count % 250 + 1));
                    int code = -1;
                    try {
                        code = send(client, count);
                    } catch (const server::TransferError&) {
                        // Cut off at the end.
                    }
                    const std::scoped_lock lock(mutex);
                    ++codes[code];
                }
                return 0;
            });
            return codes;
        });
    }
};
LUMETRA_ON_BOTH_DATABASES(PasswordChecks);

TEST_P(PasswordChecks, GuessesFromANewAddressEachTimeLeaveEveryBystandersSignInQuick) {
    server.restart({{"accounts.password_hashing", "normal"}});
    // The owner with her session, a user on an address that has signed in before, and one on a new address each time.
    ApiClient ada = signedIn(ADA);
    ApiClient bob = visitorFrom("127.0.0.2");
    bob.registerAs(BOB);
    EXPECT_EQ(bob.signIn(BOB).code(), 0);
    visitor().registerAs(CY);
    std::deque<ApiClient> newcomers;
    const auto newcomer = [&]() -> ApiClient& {
        return newcomers.emplace_back(visitorFrom("127.0.9." + QString::number(newcomers.size() + 1)));
    };
    const std::array<std::function<ApiClient&()>, 3> bystanders{[&]() -> ApiClient& { return ada; },
                                                                [&]() -> ApiClient& { return bob; }, newcomer};
    const std::array emails{ADA, BOB, CY};
    std::array<std::chrono::milliseconds, 3> alone;
    for (size_t index = 0; index < 3; ++index)
        alone[index] = longestSignIn(bystanders[index], emails[index]);

    std::atomic_bool flooding = true;
    std::atomic_int sent = 0;
    auto guesses = flood(flooding, sent, 200, [](ApiClient& client, int count) {
        return client.signIn(QString("nobody%1@example.org").arg(count), "guess").code();
    });
    EXPECT_TRUE(waitUntil([&] { return sent >= 250; }, std::chrono::seconds(20)));
    const int sentBefore = sent;
    std::vector<std::chrono::milliseconds> flooded;
    const std::chrono::milliseconds took = timeOf([&] {
        flooded =
            inParallel(3, [&](int index) { return longestSignIn(bystanders[size_t(index)], emails[size_t(index)]); });
    });
    // Each guess sent meanwhile is one answered, on one of the 4 threads.
    const auto check = took * 4 / std::max(1, sent - sentBefore);
    flooding = false;
    // Rather than checking the guesses under way to the end.
    server.kill();

    // The guesses were checked all along, each as wrong.
    const std::map<int, int> codes = guesses.get();
    EXPECT_GT(codes.at(401), 50);
    for (size_t index = 0; index < 3; ++index) {
        // Against the same machine's time alone, and a few checks at the flood's own pace: each waits for the checks
        // at work and for those of a network or two ahead. Before, they had no answer until the guesses stopped.
        EXPECT_LT(flooded[index], alone[index] * 3 + check * 4 + std::chrono::milliseconds(500))
            << emails[index] << ": " << alone[index].count() << " ms alone, " << check.count() << " ms a check";
    }
}

TEST_P(PasswordChecks, SignInsOfManyAccountsFromOneAddressAreCheckedSideBySide) {
    server.restart({{"accounts.password_hashing", "normal"},
                    {"accounts.parallel_registrations", "4"},
                    {"accounts.registrations_per_hour", "1000"}});
    constexpr int ACCOUNTS = 60;
    const auto emailOf = [](int index) { return QString("phone%1@example.org").arg(index); };
    for (int first = 0; first < ACCOUNTS; first += 4) {
        const auto registered =
            inParallel(4, [&](int index) { return visitor().registerAs(emailOf(first + index)).code(); });
        EXPECT_THAT(registered, testing::Each(0));
    }
    visitor().registerAs(ADA);
    // Behind one carrier's address, as after a restart of the server, when each phone signs in again.
    const auto fromCarrier = [&] { return visitorFrom("127.0.0.9"); };
    ApiClient phone = fromCarrier();
    const auto thePhone = [&]() -> ApiClient& { return phone; };
    const std::chrono::milliseconds alone = longestSignIn(thePhone, emailOf(0));
    // The pace of the threads that check passwords: four sign-ins at once from four addresses.
    const auto fourAtOnce = inParallel(4, [&](int index) {
        return timeOf([&] { visitorFrom("127.0.3." + QString::number(index + 1)).signIn(emailOf(index)); });
    });
    const std::chrono::milliseconds pace = *std::ranges::max_element(fourAtOnce);

    std::vector<std::chrono::milliseconds> times(ACCOUNTS);
    const auto codes = inParallel(ACCOUNTS, [&](int index) {
        int code = 0;
        times[size_t(index)] = timeOf([&] { code = fromCarrier().signIn(emailOf(index)).code(); });
        return code;
    });
    EXPECT_THAT(codes, testing::Each(0));
    // Four at a time, rather than one: before, the last waited for all the others, about as long as 60 checks made one
    // after the other (and 30 at the pace of four), and beyond 51 were refused.
    EXPECT_LT(*std::ranges::max_element(times), pace * ACCOUNTS / 4 * 3 / 2) << pace.count() << " ms for four at once";

    // Guesses at one account from that address wait behind each other, and hold up nobody else there.
    std::atomic_bool guessing = true;
    auto guesses = std::async(std::launch::async, [&] {
        return inParallel(50, [&](int) {
            int checked = 0;
            while (guessing)
                checked += fromCarrier().signIn(ADA, "guess").code() == 401;
            return checked;
        });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::chrono::milliseconds beside = longestSignIn(thePhone, emailOf(0));
    guessing = false;
    qint64 checked = 0;
    for (const int each : guesses.get())
        checked += each;
    EXPECT_LE(checked, 5);
    EXPECT_LT(beside, alone * 3 + std::chrono::milliseconds(500)) << alone.count() << " ms alone";
}

TEST_P(PasswordChecks, SignUpsWaitTheirTurnBesideAFloodOfSignUps) {
    server.restart({{"accounts.password_hashing", "normal"}});
    std::atomic_bool flooding = true;
    std::atomic_int sent = 0;
    auto signUps = flood(flooding, sent, 32, [](ApiClient& client, int count) {
        return client.registerAs(QString("flood%1@example.org").arg(count)).code();
    });
    EXPECT_TRUE(waitUntil([&] { return sent >= 40; }, std::chrono::seconds(20)));

    // Each from an address and a network of its own. Before, all but those that came while none hashed were refused.
    const auto honest = inParallel(33, [&](int index) {
        return visitorFrom(QString("127.2.%1.1").arg(index))
            .registerAs(QString("honest%1@example.org").arg(index))
            .code();
    });
    flooding = false;
    server.kill();
    EXPECT_THAT(honest, testing::Each(0));
    EXPECT_GT(signUps.get().at(0), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) AS count FROM users WHERE email LIKE 'honest%'").at(0).integer("count"), 33);
}

} // namespace lumetra::test
