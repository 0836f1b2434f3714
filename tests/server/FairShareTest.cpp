#include "server/api/FairShare.h"

#include "server/http/HttpMessage.h"

#include <gmock/gmock.h>

namespace lumetra::test {

namespace {

/// Pieces named after their sender that only note when they start.
struct Pieces {
    explicit Pieces(int places = 2) : share(places, 3) {}

    server::FairShare share;
    QStringList started;

    bool add(const QString& name, const QStringList& keys) {
        return share.enqueue(keys, [this, name] { started.append(name); });
    }
    /// A piece that starts and ends at once.
    void serve(const QString& key) {
        EXPECT_TRUE(add(key, {key}));
        share.finished({key});
    }
};

} // namespace

TEST(FairShare, APlaceGoesToTheSenderServedLongestAgo) {
    Pieces pieces;
    for (const QString sender : {"a", "b"}) {
        for (int index = 1; index <= 4; ++index)
            EXPECT_TRUE(pieces.add(sender + QString::number(index), {sender}));
        EXPECT_FALSE(pieces.add(sender + "5", {sender}));
    }
    EXPECT_THAT(pieces.started, testing::ElementsAre("a1", "b1"));

    // Each has three waiting when another comes: that one goes after a, who was served before it came, and before b.
    EXPECT_TRUE(pieces.add("c1", {"c"}));
    pieces.share.finished({"a"});
    pieces.share.finished({"b"});
    pieces.share.finished({"a"});
    pieces.share.finished({"c"});
    EXPECT_THAT(pieces.started, testing::ElementsAre("a1", "b1", "a2", "c1", "b2", "a3"));
    // One of a's is at work and one waits, so two more may wait.
    EXPECT_TRUE(pieces.add("a5", {"a"}));
    EXPECT_TRUE(pieces.add("a6", {"a"}));
    EXPECT_FALSE(pieces.add("a7", {"a"}));
}

TEST(FairShare, APieceWaitsWhileAnyOfItsKeysIsAtWork) {
    Pieces pieces;
    EXPECT_TRUE(pieces.add("ada at home", {"ada", "home"}));
    EXPECT_TRUE(pieces.add("bob at home", {"bob", "home"}));
    EXPECT_TRUE(pieces.add("ada at work", {"ada", "work"}));
    EXPECT_TRUE(pieces.add("bob at work", {"bob", "work"}));
    EXPECT_THAT(pieces.started, testing::ElementsAre("ada at home", "bob at work"));
    pieces.share.finished({"ada", "home"});
    EXPECT_THAT(pieces.started, testing::ElementsAre("ada at home", "bob at work"));
    pieces.share.finished({"bob", "work"});
    EXPECT_THAT(pieces.started, testing::ElementsAre("ada at home", "bob at work", "bob at home", "ada at work"));
}

TEST(FairShare, NewKeysWaitBehindThoseWhoWaitedLongerAndAtMostARound) {
    Pieces pieces(1);
    pieces.serve("ada");
    // Guesses that each come from a new sender, as ada's next piece comes: she goes next, since she was served before
    // any of them came, and one that comes after her goes after them.
    EXPECT_TRUE(pieces.add("busy", {"busy"}));
    for (int index = 0; index < 10'000; ++index)
        EXPECT_TRUE(pieces.add("new", {"guesser " + QString::number(index)}));
    EXPECT_TRUE(pieces.add("ada", {"ada"}));
    EXPECT_TRUE(pieces.add("bob", {"bob"}));
    pieces.share.finished({"busy"});
    pieces.share.finished({"ada"});
    EXPECT_EQ(pieces.started.mid(2), QStringList({"ada", "new"}));
    for (int index = 0; index < 10'000; ++index)
        pieces.share.finished({"guesser " + QString::number(index)});
    EXPECT_EQ(pieces.started.last(), "bob");
    EXPECT_EQ(pieces.started.size(), 10'004);
}

TEST(FairShare, AKeyForgottenAfterManyOthersGainsNothingWhenItComesAgain) {
    Pieces pieces(1);
    pieces.serve("early");
    pieces.serve("ada");
    // Of the 10,000 remembered, early is the first to be forgotten, and ada is the oldest of those still remembered.
    for (int index = 0; index < 9'999; ++index)
        pieces.serve("other " + QString::number(index));
    // Ada was served after early: she still goes first.
    EXPECT_TRUE(pieces.add("busy", {"busy"}));
    EXPECT_TRUE(pieces.add("ada", {"ada"}));
    EXPECT_TRUE(pieces.add("early", {"early"}));
    pieces.share.finished({"busy"});
    EXPECT_EQ(pieces.started.last(), "ada");
}

TEST(FairShare, ManyAddressesOfOneNetworkTakeTheTurnsOfOne) {
    Pieces pieces(1);
    pieces.share.allow("network ", {.atWork = server::FairShare::Limits::ANY});
    EXPECT_TRUE(pieces.add("busy", {"busy"}));
    for (const QString address : {"a1", "a1", "a2", "a3"})
        EXPECT_TRUE(pieces.add(address, {"network A", address}));
    for (const QString address : {"b1", "b1"})
        EXPECT_TRUE(pieces.add(address, {"network B", address}));
    QStringList doneKeys{"busy"};
    for (int round = 0; round < 6; ++round) {
        pieces.share.finished(doneKeys);
        const QString address = pieces.started.last();
        doneKeys = {"network " + address.left(1).toUpper(), address};
    }
    EXPECT_THAT(pieces.started, testing::ElementsAre("busy", "a1", "b1", "a2", "b1", "a3", "a1"));
}

TEST(FairShare, KeysOfAKindThatIsAllowedMoreHaveMoreAtWorkAndWaiting) {
    using Limits = server::FairShare::Limits;
    Pieces pieces(3);
    pieces.share.allow("address ", {.atWork = Limits::ANY, .pieces = 6});
    pieces.share.allow("sign-ups", {.atWork = 1});
    // Of one address, one check for each account: three at work at once, and the address's sixth is the last taken.
    for (const QString account : {"ada", "bob", "cy", "dan", "eve"})
        EXPECT_TRUE(pieces.add(account, {"address A", account}));
    EXPECT_THAT(pieces.started, testing::ElementsAre("ada", "bob", "cy"));
    EXPECT_TRUE(pieces.add("ada again", {"address A", "ada"}));
    EXPECT_FALSE(pieces.add("fay", {"address A", "fay"}));
    EXPECT_TRUE(pieces.add("fay", {"address B", "fay"}));

    // Sign-ups wait for each other, however many, and leave the other places to the rest.
    Pieces signUps(2);
    signUps.share.allow("sign-ups", {.atWork = 1});
    for (int index = 0; index < 100; ++index)
        EXPECT_TRUE(signUps.add("sign-up", {"sign-ups", "from " + QString::number(index)}));
    EXPECT_TRUE(signUps.add("sign-in", {"ada"}));
    EXPECT_THAT(signUps.started, testing::ElementsAre("sign-up", "sign-in"));
    signUps.share.finished({"sign-ups", "from 0"});
    EXPECT_THAT(signUps.started, testing::ElementsAre("sign-up", "sign-in", "sign-up"));
}

TEST(FairShare, ASenderCountsForItsSlash24OrSlash48) {
    const std::vector<std::pair<QString, QString>> cases{{"127.1.2.3", "127.1.2.0/24"},
                                                         {"203.0.113.255", "203.0.113.0/24"},
                                                         {"2001:db8:1:2::/64", "2001:db8:1::/48"},
                                                         {"2001:db8:1:ffff::/64", "2001:db8:1::/48"},
                                                         {"::/64", "::/48"},
                                                         {"not an address", "not an address"}};
    for (const auto& [sender, network] : cases)
        EXPECT_EQ(server::networkOf(sender), network) << sender;
}

} // namespace lumetra::test
