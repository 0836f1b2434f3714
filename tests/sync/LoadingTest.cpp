/*
 * Runs a client in this process against a real server and checks how a project is loaded, closed,
 * resynced and pulled when data or network misbehave. Most tests put snippets on the server
 * without the client's knowledge, set a fault on the proxy, start a sync and wait for a state to
 * be reached. The order matters: a fault has to be set before the request that it should hit, and
 * a held message has to be seen before the test goes on. Outcomes are read from the board, the
 * messages, the log and the proxy's request counts.
 */
#include "OpenProjectTest.h"
#include "model/elements/Board.h"
#include "model/elements/Pad.h"
#include "model/elements/SettingsElement.h"
#include "protocol/BasePcbResponse.h"
#include "support/LogCapture.h"
#include "sync/SmartProjectLoader.h"
#include "sync/net/endpoints/PreferenceEndpoints.h"

#include <QBuffer>
#include <QImage>

namespace lumetra::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Adds ways to grow the server's history unseen by the open client, and a way to stop at the point
// where the proxy holds a message back.
class Loading : public OpenProjectTest {
protected:
    void storePad() const { store(Snippet::createLocal({creationOf(*newPad({3, 3}))})); }

    /// One snippet for each, each too large to share a page.
    void storePages(int count) const {
        for (int i = 0; i < count; ++i) {
            const ElementPtr pad = newPad({3, 3});
            // The long text serves only to make the snippet big.
            pad->schDescription = QString(300'000, 'x');
            store(Snippet::createLocal({creationOf(*pad)}));
        }
    }

    void waitForHeld() {
        // Waiting for the held message proves that the sync is really halfway, so that what the
        // test does next falls in between.
        ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    }
};

TEST_F(Loading, ADamagedHistoryOpensSaysSoAndShowsTheRest) {
    const ElementPtr repaired = newPad({1, 1});
    SnippetPartial damagedHole = creationOf(*repaired);
    // A hole without width can be mended, so this pad has to stay, with a width above 0.
    damagedHole.afterState["_hole"].at("_width") = 0;
    SnippetPartial unknownLayer = creationOf(*newPad({2, 2}));
    unknownLayer.afterState["_layer"] = {{"number", 9999}, {"name", "NOWHERE"}};
    const SnippetPtr garbage = Snippet::createLocal({});
    // The JSON breaks off in the middle, so nothing can be read from this snippet.
    garbage->snippet = R"({"objects":[{"uuid": garbage)";
    store(Snippet::createLocal({damagedHole}));
    store(Snippet::createLocal({unknownLayer, creationOf(*newTrack({{0, 0}, {1, 0}}))}));
    store(garbage);
    storePad();

    const LogCapture log;
    ASSERT_TRUE(client.open(project.uuid));
    EXPECT_THAT(client.messages, ElementsAre(uiText("project_loading_with_errors")));
    // The mended pad, the track and the last pad make 3. The pad on the unknown layer is left out
    // without taking the track of the same snippet with it.
    EXPECT_EQ(elementCount(), 3);
    EXPECT_GT(client.model.store.FindElementByUuid(repaired->uuid)->as<Pad>()->hole.width, 0);
    for (const char* line : {"FATAL : 1", "WARNING : 1", "ERROR : 1"})
        EXPECT_EQ(log.count(line), 1) << line;
}

TEST_F(Loading, NothingOfOneProjectLeaksIntoTheNext) {
    // Taken before the first edit, as the picture that the other project must show later.
    const QString emptyBoard = describeBoard();
    resultOf(UserPreferenceNetworkDataSource::push, UserPreferenceType::EDITOR_SETTINGS, project.uuid, "{}");
    placePad();
    commitEdit({changeOf(SettingsElement(1, 80.f), {{"complexityLevel", 3}, {"boardWidth", 120}})});
    client.waitUntilSent();
    const QString board = describeBoard();
    client.beat();
    ASSERT_TRUE(waitUntil([&] { return !projects.onlineStateList().empty(); }));

    // Opening another project has to drop the board with its settings, the online users, the
    // session's edits and the editor preference.
    ASSERT_TRUE(client.open(createProject("Other").uuid));
    EXPECT_EQ(describeBoard(), emptyBoard);
    EXPECT_TRUE(projects.onlineStateList().empty());
    EXPECT_TRUE(projects.container().sessionSnippets.empty());
    EXPECT_FALSE(projects.editorPreference());

    // On return, board and preference can only come from the server, since the switch has cleared
    // them here.
    ASSERT_TRUE(client.open(project.uuid));
    EXPECT_EQ(describeBoard(), board);
    EXPECT_EQ(projects.editorPreference().value().data, "{}");
    EXPECT_EQ(client.messages.last(), uiText("project_loading_success"));
}

TEST_F(Loading, AFailedLoadAndOneWithoutAProjectEndCleanly) {
    // The load fails at its first page, and the user's message has to name the cause.
    proxy.inject(Fault::DropRequest, ApiPaths::GET_ACTIONS_PAGE);
    EXPECT_FALSE(client.open(project.uuid));
    EXPECT_THAT(client.messages, ElementsAre(uiText("project_loading_failed", uiText("net_error_unreachable"))));
    EXPECT_FALSE(projects.isProjectLoading());

    projects.clearProjectData();
    bool failed = false;
    // With no project there is nothing to wait for: the failure callback has to run before this
    // call returns, as the check below does not wait.
    projects.loadDataFromNetwork(false, &projects, {}, [&] { failed = true; });
    projects.syncProjectNow();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(projects.isSyncInProgress());
}

TEST_F(Loading, ALateReplyForAClosedProjectIsIgnored) {
    storePad();
    // Holds a single reply, so that the other project's own pages get through while this one is
    // still on its way.
    proxy.inject(Fault::HoldReply, ApiPaths::GET_ACTIONS_PAGE, 1);
    projects.syncProjectNow();
    waitForHeld();
    ASSERT_TRUE(client.open(createProject("Other").uuid));

    // Now the page with the pad arrives, although its project is closed. The new board must stay
    // empty.
    proxy.release();
    client.pull();
    EXPECT_EQ(elementCount(), 0);
}

TEST_F(Loading, ATimedOutResyncGivesWayToItsSuccessor) {
    storePages(3);
    proxy.inject(Fault::HoldReply, ApiPaths::GET_ACTIONS_PAGE, 1);
    // With an hour to go the first sync counts as alive, so a second one is turned away.
    projects.setSyncTimedoutThreshold(1h);
    projects.syncProjectNow();
    waitForHeld();
    const LogCapture log;
    projects.syncProjectNow();
    EXPECT_TRUE(log.contains("Another sync in progress"));

    // A threshold of zero makes the running sync overdue. The call is repeated until the log shows
    // that it was given up.
    projects.setSyncTimedoutThreshold(0ms);
    ASSERT_TRUE(waitUntil([&] { return projects.syncProjectNow(), log.contains("TIMED OUT"); }));
    ASSERT_TRUE(waitUntil([&] { return elementCount() == 3; }));
    // Counted once the successor has merged all three pages. If the old sync went on after its
    // late reply, it would ask for another page and raise this number.
    const int pagesSoFar = proxy.count(ApiPaths::GET_ACTIONS_PAGE);

    proxy.release();
    client.beat();
    EXPECT_EQ(proxy.count(ApiPaths::GET_ACTIONS_PAGE), pagesSoFar);
}

TEST_F(Loading, PagesOfAnotherDownloadAreNeverMerged) {
    storePages(3);
    const ProjectMeta other = createProject("Other");
    // The request is held here, not the reply, so the server gets it only after it has been asked
    // about the other project.
    proxy.inject(Fault::HoldRequest, ApiPaths::GET_ACTIONS_PAGE, 1);
    projects.syncProjectNow();
    waitForHeld();
    resultOf(PagedSnippetNetworkDataSource::getPageInfo, other.uuid, 0);

    proxy.release();
    ASSERT_TRUE(waitUntil([&] { return !projects.isSyncInProgress(); }));
    EXPECT_EQ(elementCount(), 3);
    // The three stored snippets and the one that the project starts with.
    EXPECT_EQ(projects.container().snippets().size(), 4);
}

TEST_F(Loading, APageThatIsNotAsAnnouncedStartsAgainOnceTheNextRequestIsBack) {
    // The next page is asked for while a page is read. Page 0 comes back empty, which its announcement belies, while
    // page 1 is already out: nothing else may go out until page 1 is back, and its records must not be merged.
    storePages(3);
    proxy.answer(ApiPaths::GET_ACTIONS_PAGE, 200, BasePcbResponse::success(json::array()).serialize(), 1);
    proxy.inject(Fault::HoldReply, ApiPaths::GET_ACTIONS_PAGE, 1);
    const int infoBefore = proxy.count(ApiPaths::GET_ACTIONS_PAGE_INFO);
    const int pagesBefore = proxy.count(ApiPaths::GET_ACTIONS_PAGE);
    projects.syncProjectNow();
    waitForHeld();
    // Leaves time for a request that is sent too early to show up in the counts.
    runEventsFor(300ms);
    EXPECT_EQ(proxy.count(ApiPaths::GET_ACTIONS_PAGE_INFO), infoBefore + 1);
    EXPECT_EQ(proxy.count(ApiPaths::GET_ACTIONS_PAGE), pagesBefore + 2);
    EXPECT_EQ(elementCount(), 0);

    proxy.release();
    ASSERT_TRUE(waitUntil([&] { return !projects.isSyncInProgress(); }));
    // One more page info means that the download began anew exactly once.
    EXPECT_EQ(proxy.count(ApiPaths::GET_ACTIONS_PAGE_INFO), infoBefore + 2);
    EXPECT_EQ(elementCount(), 3);
    EXPECT_EQ(projects.container().snippets().size(), 4);
    EXPECT_EQ(describeBoard(), freshLoad());
}

TEST_F(Loading, PullingAgainAndAgainIsReportedOnceAndKeepsEverything) {
    proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
    placePad();
    const LogCapture log;
    // Nothing changes between these pulls, so they ask for the same thing more often than the loop
    // watcher allows.
    for (int i = 0; i < 15; ++i)
        client.pull();

    EXPECT_EQ(log.count("InfiniteSyncLoopException"), 1);
    // The report is only a report: the unsent pad stays on the board, in the session's edits and
    // in the queue.
    EXPECT_EQ(elementCount(), 1);
    EXPECT_EQ(projects.container().sessionSnippets.size(), 1);
    EXPECT_EQ(queue.size(), 1);
}

TEST_F(Loading, AReloadOutOfSyncKeepsUndoAndUnsentEdits) {
    // Three pads in three states: one that only the server knows, one that was sent, and one that
    // cannot be sent.
    storePad();
    placePad();
    client.waitUntilSent();
    proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
    placePad();

    // The server has a pad that the client lacks, so the check starts a reload, which runs on
    // after the call returns.
    projects.checkSyncHealth();
    EXPECT_TRUE(projects.isProjectLoading());
    ASSERT_TRUE(waitUntil([&] { return !projects.isProjectLoading(); }));
    EXPECT_EQ(elementCount(), 3);
    // Only the two pads placed here belong to the session. The stored one came with the reload.
    EXPECT_EQ(projects.container().sessionSnippets.size(), 2);
    EXPECT_TRUE(client.messages.isEmpty());

    // The unsent pad alone must not count as out of sync, or each check would load again.
    projects.checkSyncHealth();
    EXPECT_FALSE(projects.isProjectLoading());
}

TEST_F(Loading, TheWholeHistoryCanComeInOneRequest) {
    storePad();
    resultOf(SmartProjectLoader::loadSnippetsFromNetwork, project.uuid, QString());
    EXPECT_EQ(elementCount(), 1);
}

TEST_F(Loading, TheCoverIsUploadedAndAFailureDoesNotHoldTheUser) {
    // Stands in for the real view: it draws a small picture and hands it over before it returns.
    projects.setCoverCapture([](int quality, QObject*, const auto& done) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QBuffer jpeg;
        image.save(&jpeg, "JPG", quality);
        done(jpeg.data());
    });
    int finished = 0;
    projects.makeCaptureAndUpload(&projects, [&] { ++finished; });
    ASSERT_TRUE(waitUntil([&] { return finished == 1; }));
    // The project's meta is fetched again to learn the uuid under which the server keeps the
    // picture.
    resultOf(SmartProjectLoader::loadFullMetaFromNetwork, project.uuid);
    EXPECT_FALSE(projects.project()->imageUuid.isEmpty());

    // With the server gone the upload cannot succeed, yet the callback still has to come.
    server.kill();
    projects.makeCaptureAndUpload(&projects, [&] { ++finished; });
    EXPECT_TRUE(waitUntil([&] { return finished == 2; }));
}

} // namespace
} // namespace lumetra::test
