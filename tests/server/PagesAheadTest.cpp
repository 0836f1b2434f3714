#include "server/projects/PagesAhead.h"

#include "support/Wait.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace lumetra::test {

namespace {

using Key = server::PagesAhead::Key;
using namespace std::chrono_literals;

/// Builds a page that names its key, after the test lets it, and counts the builds of each key.
struct Builder {
    server::History::Page operator()(server::Connection&, const Key& key) {
        {
            std::unique_lock lock(mutex);
            ++builds[key];
            started.notify_all();
            released.wait(lock, [&] { return isOpen || closedFor.count(key.after) == 0; });
        }
        if (failing.count(key.after) != 0 && key.after % 2 == 0)
            throw std::runtime_error("the database went away");
        if (failing.count(key.after) != 0)
            throw server::Refusal(server::Errors::V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU);
        return {.text = QByteArray::number(key.sessionId) + ':' + QByteArray::number(key.after)};
    }

    void waitForStart(const Key& key, int times = 1) {
        std::unique_lock lock(mutex);
        started.wait(lock, [&] { return builds[key] >= times; });
    }
    void open() {
        {
            const std::scoped_lock lock(mutex);
            isOpen = true;
        }
        released.notify_all();
    }
    int buildsOf(const Key& key) {
        const std::scoped_lock lock(mutex);
        return builds[key];
    }

    std::mutex mutex;
    std::condition_variable started;
    std::condition_variable released;
    std::map<Key, int> builds;
    /// Builds of these pages wait until `open`.
    std::set<qint64> closedFor;
    bool isOpen = false;
    /// Builds of these pages throw: of even ones as the database would, of odd ones as a refusal.
    std::set<qint64> failing;
};

Key pageOf(qint64 session, qint64 after) {
    return {.sessionId = session, .userId = 1, .projectId = 1, .after = after, .upTo = after + 1};
}

struct PagesAhead : testing::Test {
    void start(server::PagesAhead::Limits limits) {
        ahead.emplace(
            database, [this](server::Connection& db, const Key& key) { return builder(db, key); }, limits);
    }

    std::optional<QByteArray> take(const Key& key) {
        const auto page = ahead->take(key);
        return page ? std::optional(page->text) : std::nullopt;
    }

    QTemporaryDir folder;
    server::Database database{{}, folder.path()};
    Builder builder;
    std::optional<server::PagesAhead> ahead;
};

TEST_F(PagesAhead, HandsEachPageOnceToItsOwnSessionAndBounds) {
    start({.threads = 2});
    const Key key = pageOf(1, 0);
    ahead->prepare({key, pageOf(1, 1)});
    builder.waitForStart(key);
    builder.waitForStart(pageOf(1, 1));
    // Another session, user, project or end is another page.
    Key otherUser = key, otherProject = key, otherEnd = key;
    otherUser.userId = 2;
    otherProject.projectId = 2;
    otherEnd.upTo = 5;
    for (const Key& other : {pageOf(2, 0), otherUser, otherProject, otherEnd})
        EXPECT_EQ(take(other), std::nullopt);
    EXPECT_EQ(take(key), "1:0");
    EXPECT_EQ(take(key), std::nullopt);
    EXPECT_EQ(take(pageOf(1, 1)), "1:1");
    EXPECT_EQ(builder.buildsOf(key), 1);
    EXPECT_EQ(ahead->size(), 0);
}

TEST_F(PagesAhead, AFailedBuildIsNoAnswerAndIsTriedAgainWhenAskedAhead) {
    start({.threads = 1});
    builder.failing = {0, 1};
    ahead->prepare({pageOf(1, 0), pageOf(1, 1)});
    builder.waitForStart(pageOf(1, 1));
    EXPECT_EQ(take(pageOf(1, 0)), std::nullopt);
    EXPECT_EQ(take(pageOf(1, 1)), std::nullopt);
    builder.failing.clear();
    ahead->prepare({pageOf(1, 0), pageOf(1, 1)});
    builder.waitForStart(pageOf(1, 1), 2);
    EXPECT_EQ(take(pageOf(1, 0)), "1:0");
    EXPECT_EQ(take(pageOf(1, 1)), "1:1");
    EXPECT_EQ(builder.buildsOf(pageOf(1, 0)), 2);
}

// The request that finds its page still waiting behind other builds takes the work over rather than wait; one whose
// page is being built waits for it.
TEST_F(PagesAhead, ARequestWaitsOnlyForABuildThatHasStarted) {
    start({.threads = 1});
    builder.closedFor = {0};
    ahead->prepare({pageOf(1, 0), pageOf(1, 1)});
    builder.waitForStart(pageOf(1, 0));
    EXPECT_EQ(take(pageOf(1, 1)), std::nullopt);

    auto waiting = std::async(std::launch::async, [&] { return take(pageOf(1, 0)); });
    EXPECT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
    builder.open();
    EXPECT_EQ(waiting.get(), "1:0");
    // The page taken over is not built here as well: the one worker has passed it once it starts the next.
    ahead->prepare({pageOf(1, 2)});
    builder.waitForStart(pageOf(1, 2));
    EXPECT_EQ(builder.buildsOf(pageOf(1, 1)), 0);
    EXPECT_EQ(take(pageOf(1, 2)), "1:2");
}

TEST_F(PagesAhead, KeepsFewPagesAndNoneForLong) {
    start({.threads = 1, .perSession = 2, .overall = 3, .keep = 200ms});
    builder.closedFor = {0};
    ahead->prepare({pageOf(1, 0), pageOf(1, 1), pageOf(1, 2)});
    ahead->prepare({pageOf(2, 0), pageOf(2, 1)});
    ahead->prepare({pageOf(3, 0)});
    EXPECT_EQ(ahead->size(), 3);

    // A new download drops what was built ahead for the last, and what had not started is never built.
    ahead->forget(1);
    EXPECT_EQ(ahead->size(), 1);
    ahead->prepare({pageOf(3, 0)});
    EXPECT_EQ(ahead->size(), 2);
    builder.open();
    EXPECT_TRUE(waitUntil([&] { return ahead->size() == 0; }));
    EXPECT_EQ(builder.buildsOf(pageOf(1, 1)), 0);
    EXPECT_EQ(take(pageOf(3, 0)), std::nullopt);
}

TEST_F(PagesAhead, EndsWithBuildsUnderWayAndWaiting) {
    start({.threads = 1});
    builder.closedFor = {0};
    ahead->prepare({pageOf(1, 0), pageOf(1, 1)});
    builder.waitForStart(pageOf(1, 0));
    auto ending = std::async(std::launch::async, [&] { ahead.reset(); });
    EXPECT_EQ(ending.wait_for(50ms), std::future_status::timeout);
    builder.open();
    EXPECT_EQ(ending.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(builder.buildsOf(pageOf(1, 1)), 0);
}

} // namespace

} // namespace lumetra::test
