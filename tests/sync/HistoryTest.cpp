#include "support/LogCapture.h"
#include "support/Printers.h"
#include "sync/LocalSnippetContainer.h"
#include "sync/SnippetListUtil.h"
#include "sync/SnippetNetworkWatcher.h"

namespace lumetra {
namespace {

using namespace std::chrono_literals;

/// A creation of the element that has the snippet's own uuid.
SnippetPtr own(const QString& uuid) {
    const SnippetPtr snippet = Snippet::createLocal({{uuid, {}, {{"class_name", "T"}}}});
    snippet->uuid = uuid;
    return snippet;
}

SnippetPtr downloaded(const QString& uuid, qint64 stamp) {
    return std::make_shared<Snippet>(
        SnippetRecord{.snippet = own(uuid)->snippet, .createdMillis = stamp, .uuid = uuid});
}

QString uuidsOf(const SnippetList& snippets) {
    QString text;
    for (const SnippetPtr& snippet : snippets)
        text += snippet->uuid;
    return text;
}

TEST(History, MergesByUuidAndSettlesInTheServersOrder) {
    LocalSnippetContainer history;
    history.addAll({own("B"), own("D")});
    EXPECT_EQ(history.getLastLocalSynced(), nullptr);

    history.mergeSnipets({downloaded("A", 1), downloaded("B", 2), downloaded("C", 3), downloaded("C", 4)});
    EXPECT_EQ(uuidsOf(history.snippets()), "BDAC");
    EXPECT_TRUE(history.getSnippetByUuid("B")->alreadyApplied);
    EXPECT_EQ(history.getLastLocalSynced()->createdMillis, 3);

    EXPECT_FALSE(history.settle().rebuildNeeded);
    EXPECT_EQ(uuidsOf(history.snippets()), "ABCD");
    EXPECT_EQ(history.getLastLocalSynced()->createdMillis, 3);
    EXPECT_EQ(history.getSnippetsCountBehindLastCommit("B"), 2);
    EXPECT_EQ(history.getSnippetsCountBehindLastCommit("unknown"), 4);
    EXPECT_EQ(history.settle().pending.size(), 1);
}

TEST(History, MovingTheHeadGivesTheSnippetsThatLeadThere) {
    LocalSnippetContainer history;
    history.addAll({downloaded("A", 1), downloaded("B", 2), downloaded("C", 3)});
    EXPECT_FALSE(history.moveHeadToCommit("unknown"));
    history.moveHeadToCommit("A");
    EXPECT_FALSE(history.generateSnippetsToApplyOnUIBasedOnDirectionInExecutionOrder());

    history.moveHeadToCommit("C");
    EXPECT_EQ(uuidsOf(history.generateSnippetsToApplyOnUIBasedOnDirectionInExecutionOrder().value()), "BC");

    history.moveHeadToCommit("A");
    const SnippetList back = history.generateSnippetsToApplyOnUIBasedOnDirectionInExecutionOrder().value();
    EXPECT_EQ(uuidsOf(back), "CB");
    EXPECT_EQ(back.at(0)->partials().at(0).getActionType(), ActionType::DELETE);
    EXPECT_EQ(uuidsOf(SnippetListUtil::Except(history.snippets(), back)), "A");
    EXPECT_EQ(uuidsOf(history.getSnippetsBehindHeadIncluded()), "A");

    history.putSnippetsInfrontOfHeadToCleanRedoList();
    EXPECT_EQ(uuidsOf(history.snippets()), "A");
    EXPECT_EQ(uuidsOf(history.redoList), "CB");
    EXPECT_EQ(history.getHeadDirection(), HeadDirection::BACKWARD);
}

TEST(DownloadWatcher, CountsOnlyEqualDownloadsWithinAMinute) {
    const test::LogCapture log;
    SnippetNetworkWatcher watcher;
    const auto start = SnippetNetworkWatcher::Clock::now();
    for (int i = 0; i < 20; ++i)
        watcher.registerSnippetGetRequest("slow", 1, start + i * 7s);
    for (int i = 0; i < 20; ++i)
        watcher.registerSnippetGetRequest("advancing", i, start);
    for (int i = 0; i < 10; ++i)
        watcher.registerSnippetGetRequest("stuck", 1, start);
    EXPECT_EQ(log.count("pool size"), 0);

    watcher.registerSnippetGetRequest("stuck", 1, start);
    EXPECT_EQ(log.count("pool size: 11  threshold items: 10"), 1);
}

} // namespace
} // namespace lumetra
