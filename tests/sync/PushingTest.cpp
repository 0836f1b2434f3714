#include "OpenProjectTest.h"
#include "protocol/BasePcbResponse.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = UnsentEditsGuard::State;

class Pushing : public OpenProjectTest {
protected:
    void waitUntilHeld() {
        ASSERT_TRUE(waitUntil([&] { return queue.isHeld(); }));
    }
};

TEST_F(Pushing, ALostReplyGivesOneElementAndOneStoredSnippet) {
    proxy.inject(Fault::DropReply, ApiPaths::PUSH_ACTION);
    const SnippetPtr edit = placePad();
    waitUntilHeld();
    EXPECT_GT(proxy.count(ApiPaths::PUSH_ACTION), 1);

    proxy.heal();
    client.beat();
    client.waitUntilSent();
    EXPECT_THAT(storedEdits(), ElementsAre(edit->uuid));
    EXPECT_EQ(elementCount(), 1);
    EXPECT_EQ(freshLoad(), describeBoard());
}

TEST_F(Pushing, AnEditWaitsForTheOneBeforeIt) {
    proxy.inject(Fault::HoldRequest, ApiPaths::PUSH_ACTION, 1);
    const SnippetPtr first = placePad();
    const SnippetPtr second = placePad();
    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    EXPECT_THAT(storedEdits(), IsEmpty());

    proxy.release();
    client.waitUntilSent();
    EXPECT_THAT(storedEdits(), ElementsAre(first->uuid, second->uuid));
}

TEST_F(Pushing, EditsMadeWhileTheServerIsDownArriveInOrderAcrossAnEditorSwitch) {
    client.sync.network.Reinitialize();
    ASSERT_TRUE(waitUntil([&] { return client.sync.network.isOnline(); }));
    server.kill();
    const ElementPtr pad = newPad({1, 1});
    QStringList edits{commitEdit({creationOf(*pad)})->uuid};
    ASSERT_TRUE(waitUntil([&] { return queue.isHeld() && !client.sync.network.isOnline(); }));

    projects.switchToSchematicEditor();
    ASSERT_TRUE(waitUntil([] { return SceneManager::Instance().activeScene() == PcbLevels::SCHEMATIC_EDITOR; }));
    edits << commitEdit({changeOf(*pad, {{"schName", "P1"}})}, EditorType::SCHEMATIC_EDITOR)->uuid << placePad()->uuid;

    server.restart();
    client.waitUntilSent();
    EXPECT_EQ(storedEdits(), edits);
    EXPECT_EQ(elementCount(), 2);
    EXPECT_EQ(freshLoad(), describeBoard());
}

TEST_F(Pushing, UnsentEditsStayWithTheirProject) {
    const ProjectMeta other = createProject("Other");
    proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
    const SnippetPtr edit = placePad();
    waitUntilHeld();

    ASSERT_TRUE(client.open(project.uuid));
    EXPECT_EQ(elementCount(), 1);
    ASSERT_TRUE(client.open(other.uuid));
    proxy.heal();
    client.beat();
    client.waitUntilSent();
    client.pull();
    EXPECT_EQ(elementCount(), 0);
    EXPECT_THAT(storedEdits(), ElementsAre(edit->uuid));
}

TEST_F(Pushing, AFailureInsideTheServerLosesNothing) {
    proxy.answer(ApiPaths::PUSH_ACTION, 200, BasePcbResponse::failure(PcbErrorConstants::GENERAL_FAILURE).serialize(),
                 1);
    const SnippetPtr edit = placePad();
    waitUntilHeld();
    client.beat();
    client.waitUntilSent();
    EXPECT_THAT(storedEdits(), ElementsAre(edit->uuid));
}

TEST_F(Pushing, AnEditWhoseUuidIsTakenGetsAnother) {
    proxy.inject(Fault::HoldRequest, ApiPaths::PUSH_ACTION, 1);
    const SnippetPtr edit = placePad();
    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    const SnippetPtr rival = Snippet::createLocal({creationOf(*newPad({5, 5}))});
    rival->uuid = edit->uuid;
    store(rival);

    proxy.release();
    client.waitUntilSent();
    client.pull();
    EXPECT_THAT(storedEdits(), ElementsAre(rival->uuid, edit->uuid));
    EXPECT_EQ(elementCount(), 2);
}

TEST_F(Pushing, RefusedEditsAreReportedOnceAndTakenOffTheBoard) {
    const TestAccount bob = registerAccount("Bob");
    shareProject(project, bob, AccessControll::READER);
    const SnippetPtr kept = placePad();
    client.waitUntilSent();
    signIn(bob);

    placePad();
    placePad();
    client.waitUntilSent();
    EXPECT_THAT(client.messages, ElementsAre(uiText("sync_edit_refused")));
    EXPECT_EQ(elementCount(), 1);
    EXPECT_THAT(projects.container().sessionSnippets, ElementsAre(kept));
    EXPECT_TRUE(waitUntil([&] { return projects.isReadOnly(); }));

    client.beat();
    EXPECT_EQ(proxy.count(ApiPaths::PUSH_ACTION), 3);
}

TEST_F(Pushing, LeavingFirstSendsAndAsksBeforeDiscarding) {
    UnsentEditsGuard& guard = client.sync.guard;
    int leaves = 0;
    const auto leave = [&] { guard.whenSafeToLeave(&projects, [&] { ++leaves; }); };
    const auto isAsking = [&] { return guard.state() == State::Asking; };

    const SnippetPtr sent = placePad();
    leave();
    EXPECT_EQ(guard.state(), State::Sending);
    ASSERT_TRUE(waitUntil([&] { return leaves == 1; }));

    proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
    placePad();
    leave();
    ASSERT_TRUE(waitUntil(isAsking));
    guard.stay();
    EXPECT_EQ(queue.size(), 1);

    leave();
    ASSERT_TRUE(waitUntil(isAsking));
    EXPECT_EQ(leaves, 1);
    guard.discard();
    EXPECT_EQ(leaves, 2);
    EXPECT_EQ(elementCount(), 1);
    EXPECT_THAT(storedEdits(), ElementsAre(sent->uuid));
}

TEST_F(Pushing, ADiscardedEditThatTheServerHasAfterAllComesBack) {
    proxy.inject(Fault::DropReply, ApiPaths::PUSH_ACTION);
    placePad();
    waitUntilHeld();
    queue.discardAll();
    EXPECT_EQ(elementCount(), 0);
    client.beat();
    EXPECT_EQ(elementCount(), 1);
}

} // namespace
} // namespace lumetra::test
