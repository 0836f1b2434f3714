/*
 * Exercises the snippet history and its helpers in memory, without a server. Two small builders
 * supply the input: one gives a snippet as this client makes it, the other a record as a download
 * brings it, and lists are compared as strings of joined uuids. The history tests put both kinds
 * into a container, move its head and read back order and counts. The rest feed the loop watcher
 * with made-up times and check how snippets are copied, compared and inverted, and how a project
 * gets its name.
 */
#include "protocol/ProjectMeta.h"
#include "support/Printers.h"
#include "sync/LocalSnippetContainer.h"
#include "sync/SnippetListUtil.h"
#include "sync/SnippetNetworkWatcher.h"

namespace lumetra {
namespace {

using namespace std::chrono_literals;

/// A creation of the element that has the snippet's own uuid.
SnippetPtr own(const QString& uuid) {
    // The uuid is replaced on the next line so that a download with the same letter is taken for
    // this very snippet.
    const SnippetPtr snippet = Snippet::createLocal({{uuid, {}, {{"class_name", "T"}}}});
    snippet->uuid = uuid;
    return snippet;
}

// Takes its content from own(), so that both builders describe the same creation. The stamp
// becomes createdMillis, by which the tests below tell which download was kept.
SnippetPtr downloaded(const QString& uuid, qint64 stamp) {
    return std::make_shared<Snippet>(
        SnippetRecord{.snippet = own(uuid)->snippet, .createdMillis = stamp, .uuid = uuid});
}

// Nothing separates the uuids, so the result is unambiguous only while each is a single letter.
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

    // B meets its local twin and marks it as applied instead of being added again. A and C are
    // appended behind B and D, and the second C is dropped, so the last synced stamp is 3, not 4.
    history.mergeSnipets({downloaded("A", 1), downloaded("B", 2), downloaded("C", 3), downloaded("C", 4)});
    EXPECT_EQ(uuidsOf(history.snippets()), "BDAC");
    EXPECT_TRUE(history.getSnippetByUuid("B")->alreadyApplied);
    EXPECT_EQ(history.getLastLocalSynced()->createdMillis, 3);

    // Settling sorts the downloaded snippets by the server's order and leaves D, which no download
    // has confirmed, at the end.
    EXPECT_FALSE(history.settle().rebuildNeeded);
    EXPECT_EQ(uuidsOf(history.snippets()), "ABCD");
    EXPECT_EQ(history.getLastLocalSynced()->createdMillis, 3);
    // C and D come after B, which makes 2. A uuid that is not in the history counts all 4.
    EXPECT_EQ(history.getSnippetsCountBehindLastCommit("B"), 2);
    EXPECT_EQ(history.getSnippetsCountBehindLastCommit("unknown"), 4);
    // D alone still waits for the server.
    EXPECT_EQ(history.settle().pending.size(), 1);
}

TEST(History, MovingTheHeadGivesTheSnippetsThatLeadThere) {
    LocalSnippetContainer history;
    history.addAll({downloaded("A", 1), downloaded("B", 2), downloaded("C", 3)});
    EXPECT_FALSE(history.moveHeadToCommit("unknown"));
    history.moveHeadToCommit("A");
    // After this first move there is no list at all, which is not the same as an empty one.
    EXPECT_FALSE(history.generateSnippetsToApplyOnUIBasedOnDirectionInExecutionOrder());

    history.moveHeadToCommit("C");
    // From A to C the path is B, then C. A itself is left out because it is already applied.
    EXPECT_EQ(uuidsOf(history.generateSnippetsToApplyOnUIBasedOnDirectionInExecutionOrder().value()), "BC");

    history.moveHeadToCommit("A");
    const SnippetList back = history.generateSnippetsToApplyOnUIBasedOnDirectionInExecutionOrder().value();
    // Going back from C to A takes the newest first, and each creation comes inverted, as a
    // deletion.
    EXPECT_EQ(uuidsOf(back), "CB");
    EXPECT_EQ(back.at(0)->partials().at(0).getActionType(), ActionType::DELETE);
    EXPECT_EQ(uuidsOf(SnippetListUtil::Except(history.snippets(), back)), "A");
    EXPECT_EQ(uuidsOf(history.getSnippetsBehindHeadIncluded()), "A");

    // Whatever lies in front of the head leaves the history for the redo list, newest first, and
    // the head keeps its direction.
    history.putSnippetsInfrontOfHeadToCleanRedoList();
    EXPECT_EQ(uuidsOf(history.snippets()), "A");
    EXPECT_EQ(uuidsOf(history.redoList), "CB");
    EXPECT_EQ(history.getHeadDirection(), HeadDirection::BACKWARD);
}

TEST(DownloadWatcher, CountsOnlyEqualDownloadsWithinAMinute) {
    SnippetNetworkWatcher watcher;
    QStringList reports;
    QObject::connect(&watcher, &SnippetNetworkWatcher::loopFound,
                     [&](const QString& cause, const QString& details) { reports << cause + ": " + details; });
    // Times are passed in, so that the test covers minutes without waiting.
    const auto start = SnippetNetworkWatcher::Clock::now();
    // At 7 s apart, at most nine requests fall within a minute (0 to 56 s), which stays below the
    // threshold of 10.
    for (int i = 0; i < 20; ++i)
        watcher.registerSnippetGetRequest("slow", 1, start + i * 7s);
    // All at the same moment, but no two are equal, so they do not add up.
    for (int i = 0; i < 20; ++i)
        watcher.registerSnippetGetRequest("advancing", i, start);
    // Ten equal requests only reach the threshold. It takes an eleventh to exceed it.
    for (int i = 0; i < 10; ++i)
        watcher.registerSnippetGetRequest("stuck", 1, start);
    EXPECT_EQ(reports, QStringList());

    // The eleventh request reports a pool of 11. The two after it must not report again, and the
    // pool leaves out the requests for the other names.
    for (int i = 0; i < 3; ++i)
        watcher.registerSnippetGetRequest("stuck", 1, start);
    EXPECT_EQ(reports, QStringList{"InfiniteSyncLoopException: pool size: 11  threshold items: 10"});
}

TEST(Snippets, ACopyIsOfTheRecordAloneAndNoUuidIsEverEqual) {
    const SnippetPtr source = downloaded("A", 5);
    // The values set here let the checks below tell the fields that a copy takes from those that
    // it must start afresh.
    source->createdClientMillis = 4;
    source->head = true;
    source->valid = false;
    source->pushState = PushState::PUSH_ERROR;
    source->user = PcbUser{.name = "Ada"};
    source->undoPair = std::make_shared<SnippetRecord>(SnippetRecord{.uuid = "pair"});
    source->editorType = EditorType::SCHEMATIC_EDITOR;
    source->alreadyApplied = true;

    const SnippetPtr same = source->clone();
    EXPECT_EQ(
        std::tie(same->snippet, same->uuid, same->createdMillis, same->createdClientMillis, same->head),
        std::tie(source->snippet, source->uuid, source->createdMillis, source->createdClientMillis, source->head));
    EXPECT_EQ(same->origin, SnippetOrigin::SERVER);
    EXPECT_TRUE(same->valid);
    EXPECT_EQ(same->pushState, PushState::PUSH_WAITING);
    EXPECT_FALSE(same->user || same->undoPair || same->alreadyApplied);
    EXPECT_EQ(same->editorType, EditorType::LAYOUT_EDITOR);
    EXPECT_TRUE(same->EqualsByUuid(source.get()));

    // With both flags set the copy becomes a snippet of its own: a new uuid in its 36-character
    // form and a new client time, with the content unchanged.
    const SnippetPtr fresh = source->clone(true, true);
    EXPECT_FALSE(fresh->EqualsByUuid(source.get()));
    EXPECT_EQ(fresh->uuid.size(), 36);
    EXPECT_GT(fresh->createdClientMillis, 4);
    EXPECT_EQ(fresh->snippet, source->snippet);

    const auto nameless = std::make_shared<Snippet>();
    // A snippet without a uuid does not even equal itself, so Contains cannot find it in a list
    // that holds it.
    EXPECT_FALSE(nameless->EqualsByUuid(nameless.get()));
    EXPECT_FALSE(source->EqualsByUuid(nullptr));
    EXPECT_FALSE(SnippetListUtil::Contains({nameless}, nameless));
}

TEST(Snippets, AnInvertedEntrySharesItsStatesAndAddsNoneThatItLacked) {
    const json::object entry{{"uuid", "e"}, {"after_state", {{"x", 1}}}};
    // The entry has no before_state, so its inverse must have no after_state, not even an empty
    // one.
    const json::object inverse = Snippet::invertSimple(entry);
    EXPECT_EQ(inverse, (json::object{{"uuid", "e"}, {"before_state", {{"x", 1}}}}));
    EXPECT_EQ(Snippet::invertSimple({}), (json::object{{"uuid", ""}}));

    const SnippetPtr creation = own("C");
    // Inverts in place, so the second call below starts from the deletion and gets back to the
    // creation.
    creation->invertAllPartials();
    EXPECT_EQ(creation->partials().at(0).getActionType(), ActionType::DELETE);
    EXPECT_EQ(creation->invertAllPartials().partials().at(0).getActionType(), ActionType::CREATE);
}

TEST(Snippets, AProjectWithoutANameGetsOneThatLasts) {
    ProjectMeta project;
    // The generated name has to be remembered, or each call would show another one. A real name
    // replaces it.
    const QString name = project.getNameNotNull();
    EXPECT_EQ(name.size(), 36);
    EXPECT_EQ(project.getNameNotNull(), name);
    project.name = "Amp";
    EXPECT_EQ(project.getNameNotNull(), "Amp");
}

} // namespace
} // namespace lumetra
