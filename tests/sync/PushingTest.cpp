/*
 * Pushes edits from a client to a server through a proxy that drops, holds or answers requests,
 * then checks what the server stored, what the board shows and what the device kept. The usual
 * course is to inject a fault, place an edit, wait until the queue is held, heal the proxy and let
 * one beat start the sending again. Stored uuids are compared in order, so a lost, doubled or
 * overtaken edit shows. Some cases sign out or restart a client process, so that edits must come
 * back from disk.
 */
#include "OpenProjectTest.h"
#include "protocol/BasePcbResponse.h"
#include "sync/UnsentEditsStore.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = UnsentEditsGuard::State;

class Pushing : public OpenProjectTest {
protected:
    // A timeout is a fatal failure of this helper alone: the test that called it still goes on to
    // its next line.
    void waitUntilHeld() {
        ASSERT_TRUE(waitUntil([&] { return queue.isHeld(); }));
    }
};

TEST_F(Pushing, ALostReplyGivesOneElementAndOneStoredSnippet) {
    proxy.inject(Fault::DropReply, ApiPaths::PUSH_ACTION);
    const SnippetPtr edit = placePad();
    waitUntilHeld();
    // The server has stored the edit, but without a reply the client still counts it as unsent and
    // pushes it again. More than one push proves that the repeat took place.
    EXPECT_GT(proxy.count(ApiPaths::PUSH_ACTION), 1);

    proxy.heal();
    client.beat();
    client.waitUntilSent();
    EXPECT_THAT(storedEdits(), ElementsAre(edit->uuid));
    EXPECT_EQ(elementCount(), 1);
    EXPECT_EQ(freshLoad(), describeBoard());
}

TEST_F(Pushing, AnEditWaitsForTheOneBeforeIt) {
    // The count of 1 holds back just the first push. The second edit could pass it if edits were
    // pushed independently, so an empty server at this point shows that it waits.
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
    // The client must have been online once, or the later wait for it to be offline could be met
    // without the server's end being noticed.
    ASSERT_TRUE(waitUntil([&] { return client.sync.network.isOnline(); }));
    server.kill();
    const ElementPtr pad = newPad({1, 1});
    QStringList edits{commitEdit({creationOf(*pad)})->uuid};
    ASSERT_TRUE(waitUntil([&] { return queue.isHeld() && !client.sync.network.isOnline(); }));

    projects.switchToSchematicEditor();
    ASSERT_TRUE(waitUntil([] { return SceneManager::Instance().activeScene() == PcbLevels::SCHEMATIC_EDITOR; }));
    // Three edits now wait: the pad's creation, its renaming in the other editor and a second pad.
    // The renaming needs the creation before it, and as it adds no element, two are expected at
    // the end.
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
    // The server never got the pad, so the reopened board can only have it from the queue. The
    // other project, opened next, must not get it.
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
    // The status is 200 and the failure stands only in the body, so the client must read the body
    // to know that nothing was stored. The proxy gives this answer once; the push after the beat
    // gets through.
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
    // The rival is stored while the edit's own push is held at the proxy, so the uuid is already
    // taken when that push arrives.
    rival->uuid = edit->uuid;
    store(rival);

    proxy.release();
    client.waitUntilSent();
    client.pull();
    // The client gives the new uuid to the same snippet object, so edit->uuid read here is no
    // longer the one that the rival took.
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
    // One push for the kept pad and one for each refused edit; the beat adds none, so a refused
    // edit is not tried again.
    EXPECT_EQ(proxy.count(ApiPaths::PUSH_ACTION), 3);
    EXPECT_EQ(queue.store().refused(bob.email, project.uuid).size(), 2);
}

/// Edits kept on a device belong to the account that made them: another account signing in there, even one that may
/// write to the project, does not send them, and their own account's next sign-in does.
TEST_F(Pushing, KeptEditsWaitForTheirOwnAccountWhenAnotherSignsInOnTheDevice) {
    const TestAccount bob = registerAccount("Bob");
    shareProject(project, bob, AccessControll::EDITOR);
    proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
    const SnippetPtr edit = placePad();
    waitUntilHeld();

    client.sync.net.loginData.signOut();
    proxy.heal();
    signIn(bob);
    // Counted after Bob's sign-in, so that a push caused by the beat alone would show.
    const int pushes = proxy.count(ApiPaths::PUSH_ACTION);
    client.beat();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(proxy.count(ApiPaths::PUSH_ACTION), pushes);
    EXPECT_THAT(storedEdits(), IsEmpty());
    EXPECT_EQ(queue.store().read(accountOf("Ada").email).edits.size(), 1U);

    client.sync.net.loginData.signOut();
    signIn(accountOf("Ada"));
    client.waitUntilSent();
    EXPECT_THAT(storedEdits(), ElementsAre(edit->uuid));
    EXPECT_TRUE(waitUntil([&] { return queue.store().read(accountOf("Ada").email).edits.empty(); }));
}

TEST_F(Pushing, AClientKilledWithUnsentEditsSendsEachOnceWhenItStartsAgain) {
    // Declared outside the inner scope, as the folder is deleted with this object and the second
    // process must start from it.
    const QTemporaryDir laptopData;
    const ClientProcess::Options laptopOptions{.dataDir = laptopData.path()};
    // The server stores the first edit but its reply is lost, so the laptop holds all three.
    proxy.inject(Fault::DropReply, ApiPaths::PUSH_ACTION);
    {
        ClientProcess laptop(proxy.url(), "Ada", project.uuid, laptopOptions);
        for (float x : {2.f, 4.f, 6.f})
            laptop.commit({creationOf(*newPad({x, 1}))});
        // An edit reaches the disk at the end of the turn of the event loop that made it.
        const UnsentEditsStore laptopDisk(laptopData.path() + "/unsent-edits");
        // The kill has to wait for both: one edit on the server and all three on the disk. An edit
        // not yet written would be lost with the process.
        ASSERT_TRUE(waitUntil(
            [&] { return storedEdits().size() == 1 && laptopDisk.read(accountOf("Ada").email).edits.size() == 3; }));
        laptop.kill();
    }

    proxy.heal();
    ClientProcess laptop(proxy.url(), "Ada", project.uuid, laptopOptions);
    laptop.waitUntilSent();
    EXPECT_EQ(storedEdits().size(), 3);
    // removeDuplicates returns how many entries it took out, so 0 means that the three uuids
    // differ.
    EXPECT_EQ(storedEdits().removeDuplicates(), 0);
    client.pull();
    EXPECT_EQ(elementCount(), 3);
    EXPECT_EQ(describeBoard(), laptop.board());
}

TEST_F(Pushing, ADamagedFileOfKeptEditsIsToldAndPutAsideWhileTheRestIsSent) {
    proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
    const SnippetPtr edit = placePad();
    waitUntilHeld();
    const QString damaged = queue.store().folderOf(accountOf("Ada").email) + "/other-project.json";
    // The text breaks off inside a record, so it cannot be parsed as JSON.
    const QByteArray bytes = R"({"format":1,"project":"other-project","edits":[{"record":{"uuid":)";
    {
        // The scope closes the file, which writes out its buffer, before the client reads the
        // folder.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Signing out empties the queue in memory, so whatever the next sign-in brings back was read
    // from the disk.
    client.sync.net.loginData.signOut();
    EXPECT_TRUE(queue.isEmpty());
    signIn(accountOf("Ada"));
    ASSERT_EQ(client.messages.size(), 1);
    EXPECT_TRUE(client.messages.first().contains("other-project.json.damaged")) << client.messages.first();
    EXPECT_FALSE(QFile::exists(damaged));
    QFile aside(damaged + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), bytes);

    proxy.heal();
    client.beat();
    client.waitUntilSent();
    EXPECT_THAT(storedEdits(), ElementsAre(edit->uuid));
}

/// Whatever the uuid of its project, a kept edit has a file of a plain name, and comes back at the next sign-in.
TEST_F(Pushing, AKeptEditOfAnyProjectUuidComesBackFromAFileOfAPlainName) {
    const QString ada = accountOf("Ada").email;
    for (const QString& projectUuid : {project.uuid + "\n", QString()}) {
        SCOPED_TRACE(projectUuid.toStdString());
        proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
        const SnippetPtr edit = Snippet::createLocal({creationOf(*newPad({5, 5}))});
        queue.add(edit, projectUuid);
        waitUntilHeld();
        client.sync.net.loginData.signOut();
        // The pattern ends in \z because $ would also match before a final line break, which is
        // how the first of the two uuids ends.
        for (const QString& name : QDir(queue.store().folderOf(ada)).entryList(QDir::Files))
            EXPECT_TRUE(QRegularExpression(R"(\A[\w.-]+\z)").match(name).hasMatch()) << name.toStdString();

        signIn(accountOf("Ada"));
        EXPECT_THAT(client.messages, IsEmpty());
        ASSERT_EQ(queue.size(), 1);
        EXPECT_EQ(queue.pool().front().snippet->uuid, edit->uuid);
        EXPECT_EQ(queue.pool().front().projectUuid, projectUuid);

        // The server refuses it, and it is kept apart then.
        proxy.heal();
        client.beat();
        ASSERT_TRUE(waitUntil([&] { return queue.isEmpty(); }));
        const std::vector<StoredEdit> refused = queue.store().refused(ada, projectUuid);
        ASSERT_EQ(refused.size(), 1U);
        EXPECT_EQ(refused.front().snippet->uuid, edit->uuid);
        client.messages.clear();
    }
}

TEST_F(Pushing, LeavingFirstSendsAndAsksBeforeDiscarding) {
    UnsentEditsGuard& guard = client.sync.guard;
    int leaves = 0;
    const auto leave = [&] { guard.whenSafeToLeave(&projects, [&] { ++leaves; }); };
    const auto isAsking = [&] { return guard.state() == State::Asking; };

    const SnippetPtr sent = placePad();
    leave();
    // The pad is not stored yet, so the guard sends it first and runs the callback later, without
    // asking.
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
    // Still the count from the first leaving: neither staying nor being asked again runs the
    // callback.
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
    // Only pushes are hit by the fault, so the beat can still fetch the pad, which the server
    // stored before its reply was lost.
    client.beat();
    EXPECT_EQ(elementCount(), 1);
}

} // namespace
} // namespace lumetra::test
