#include "server/api/FairShare.h"

#include <gmock/gmock.h>

namespace lumetra::test {

namespace {

/// Pieces named after their sender that only note when they start.
struct Pieces {
    server::FairShare share{2, 3};
    QStringList started;

    bool add(const QString& name, const QStringList& keys) {
        return share.enqueue(keys, [this, name] { started.append(name); });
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

    // Each has three waiting when another comes, and that one has the next place.
    EXPECT_TRUE(pieces.add("c1", {"c"}));
    pieces.share.finished({"a"});
    pieces.share.finished({"b"});
    pieces.share.finished({"c"});
    pieces.share.finished({"a"});
    EXPECT_THAT(pieces.started, testing::ElementsAre("a1", "b1", "c1", "a2", "b2", "a3"));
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

TEST(FairShare, ASenderWhosePiecesAreDoneCountsAsServedWhenItComesAgain) {
    Pieces pieces;
    EXPECT_TRUE(pieces.add("a1", {"a"}));
    EXPECT_TRUE(pieces.add("b1", {"b"}));
    EXPECT_TRUE(pieces.add("c1", {"c"}));
    pieces.share.finished({"a"});
    // As soon as its first is done, a sends the next; a newcomer comes after it.
    EXPECT_TRUE(pieces.add("a2", {"a"}));
    EXPECT_TRUE(pieces.add("new1", {"new"}));
    pieces.share.finished({"b"});
    pieces.share.finished({"c"});
    EXPECT_THAT(pieces.started, testing::ElementsAre("a1", "b1", "c1", "new1", "a2"));
}

} // namespace lumetra::test
