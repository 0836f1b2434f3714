/*
 * Drives a running server over HTTP and checks who may read, change, share, copy or delete a
 * project, and what the trash does to it. Tests sign in their clients on the fixture's new server,
 * judge replies by their code, 0 for success, and confirm the effect through lists, metadata or
 * the database. The suite runs on SQLite and on PostgreSQL, so its SQL has to suit both. The last
 * two tests duplicate a large project on a second thread while the main thread pushes or polls the
 * database.
 */
#include "ServerTest.h"
#include "base/Guid.h"
#include "protocol/ProjectCollaborator.h"

#include <QRandomGenerator>

namespace lumetra::test {

namespace {

struct Projects : ServerTest {
    // Throws through `as` when the server refuses, so a refusal can't pass for an empty list.
    static std::vector<ProjectMeta> list(ApiClient& client, const QString& state) {
        return client.get(ApiPaths::GET_PROJECT_LIST, {{"state", state}}).as<std::vector<ProjectMeta>>();
    }
    static ProjectMeta meta(ApiClient& client, const QString& project) {
        return client.get(ApiPaths::GET_META, {{"uuid", project}}).as<ProjectMeta>();
    }
    // Gives the reply unchecked. A test that relies on the picture has to look at the code or at
    // the metadata afterwards.
    static ApiReply pushImage(ApiClient& client, const QString& project, const QString& type,
                              const QString& picture = pictureText()) {
        return client.post(ApiPaths::PUSH_IMAGE, {{"projectUuid", project}, {"type", type}, {"img", picture}});
    }
    static int remove(ApiClient& client, const QString& project, const QString& email) {
        return client.post(ApiPaths::REMOVE_COLLABORATOR, {{"projectUuid", project}, {"email", email}}).code();
    }
    /// With `megabytes` snippets of a megabyte each, of letters that no database compresses.
    static QString largeProject(ApiClient& client, int megabytes) {
        // A new project already holds one snippet, so the result has `megabytes` + 1 of them: 97
        // for 96, 65 for 64. The counts in the last two tests build on this.
        QString project = client.createProject();
        for (int index = 0; index < megabytes; ++index) {
            QString text(1 << 20, 'a');
            for (QChar& letter : text)
                letter = QChar('a' + QRandomGenerator::global()->bounded(26));
            // Each part needs a uuid of its own, because a repeated push is acknowledged with 0
            // too and a clash would not show here.
            EXPECT_EQ(client.push(project, QString("part %1").arg(index), text).code(), 0);
        }
        return project;
    }
    // `rows` is whatever follows FROM, so it may carry a WHERE clause. The count comes from the
    // tables themselves and includes rows that the API does not list, such as those of an
    // unfinished copy.
    qint64 count(const std::string& rows) const {
        return sql("SELECT COUNT(*) AS count FROM " + rows).at(0).integer("count");
    }
};
LUMETRA_ON_BOTH_DATABASES(Projects);

TEST_P(Projects, EveryEndpointChecksTheCallersRight) {
    // The order is the ranking: roles are compared with `>=` and `<`, and each value is also the
    // index of its entry in `names`.
    enum Role { Nobody, Stranger, Reader, Editor, Admin, Owner };
    const QStringList names{"nobody", "stranger", "READER", "EDITOR", "ADMIN", "owner"};
    struct Endpoint {
        const char* path;
        Role least;
        // The code for a member whose role is below `least`. It stays 0 where `least` is Reader,
        // since every member passes there.
        int refusalForMembers;
        ApiClient::Fields fields;
    };
    // The order matters, as one project goes through the whole list. DELETE_META has to come after
    // the other changes, which a trashed project refuses with 3102 even to its owner, and
    // RESTORE_META needs the project in the trash.
    const std::vector<Endpoint> endpoints{
        {ApiPaths::GET_META, Reader},
        {ApiPaths::GET_SYNC_INFO, Reader},
        {ApiPaths::GET_ACTIONS, Reader},
        {ApiPaths::GET_ACTIONS_PAGE_INFO, Reader},
        {ApiPaths::GET_COLLABORATORS, Reader},
        {ApiPaths::WHO_IS_ONLINE, Reader},
        {ApiPaths::DUPLICATE_PROJECT, Reader},
        {ApiPaths::UPLOAD_FILE, Reader, 0, {{"fileData", "UEsFBg=="}}},
        {ApiPaths::GET_PREFERENCES, Reader, 0, {{"type", "EDITOR_SETTINGS"}}},
        {ApiPaths::SAVE_PREFERENCES, Reader, 0, {{"type", "EDITOR_SETTINGS"}, {"data", "{}"}}},
        {ApiPaths::PUSH_ACTION, Editor, 3102, {{"snippet", "{}"}, {"snippetUuid", "second"}}},
        {ApiPaths::UNDO, Editor, 3102},
        {ApiPaths::REDO, Editor, 3102},
        {ApiPaths::MOVE_HEAD, Editor, 3102, {{"headId", "first"}}},
        {ApiPaths::PUSH_META, Editor, 3102, {{"name", "Renamed"}}},
        {ApiPaths::PUSH_IMAGE, Editor, 3102, {{"type", "COVER"}, {"img", pictureText()}}},
        {ApiPaths::DELETE_IMAGE, Editor, 3102},
        {ApiPaths::ADD_COLLABORATOR, Admin, 3202, {{"email", BOB}, {"accessControll", "EDITOR"}}},
        {ApiPaths::REMOVE_COLLABORATOR, Admin, 3202, {{"email", BOB}}},
        {ApiPaths::DELETE_META, Owner, 3103},
        {ApiPaths::RESTORE_META, Owner, 3103},
    };

    // BOB only needs an account here: sharing with an unregistered address gives 3201.
    signedIn(BOB);
    ApiClient owner = signedIn("owner@example.org");
    for (const Role role : {Nobody, Stranger, Reader, Editor, Admin, Owner}) {
        const QString email = names[role] + "@example.org";
        // For Owner the address is that of `owner` again, so the caller is a second session of the
        // same account.
        ApiClient caller = role == Nobody ? visitor() : signedIn(email);
        const QString project = owner.createProject();
        owner.push(project, "first");
        owner.share(project, BOB, "READER");
        pushImage(owner, project, "COVER");
        if (role >= Reader && role != Owner)
            owner.share(project, email, names[role]);
        // Taken after the setup, so that a difference at the end can only come from the caller's
        // requests.
        const QByteArray before = owner.get(ApiPaths::GET_META, {{"uuid", project}}).body;

        const bool isMember = role >= Reader;
        EXPECT_EQ(caller.heartbeat(project, 0).contains("PROJECT_SYNC"), isMember) << email;
        // The owner looks up the uuid, as the caller may not be allowed to read the metadata.
        // GET_IMAGE can answer 200 with an empty body, so the test looks for the letters in a
        // PNG's signature instead of a code.
        EXPECT_EQ(caller.get(ApiPaths::GET_IMAGE, {{"imageuuId", meta(owner, project).imageUuid}}).body.contains("PNG"),
                  isMember)
            << email;
        for (const Endpoint& endpoint : endpoints) {
            // The HTTP status 401 and the code 3101 come before any question of role. A Reader who
            // calls UNDO, which needs Editor, gets 3102, and an Admin who calls DELETE_META gets
            // 3103.
            const int refusal = role == Nobody ? 401 : role == Stranger ? 3101 : endpoint.refusalForMembers;
            // Both names are sent because the endpoints differ in the one they read: GET_META
            // takes `uuid`, REMOVE_COLLABORATOR takes `projectUuid`.
            const ApiClient::Fields ids{{"uuid", project}, {"projectUuid", project}};
            EXPECT_EQ(caller.post(endpoint.path, endpoint.fields + ids).code(), role >= endpoint.least ? 0 : refusal)
                << endpoint.path << " as " << email;
        }
        // This request names no project and depends on the GET_ACTIONS_PAGE_INFO that the same
        // client sent in the loop, so it can't move before it.
        EXPECT_EQ(caller.get(ApiPaths::GET_ACTIONS_PAGE, {{"pgNo", "0"}}).code() == 0, isMember) << email;
        // Readers duplicated the project and saved preferences in the loop, and neither may alter
        // the original. From Editor upwards the new name alone makes the bodies differ.
        EXPECT_EQ(owner.get(ApiPaths::GET_META, {{"uuid", project}}).body == before, role < Editor) << email;
    }
}

TEST_P(Projects, GoThroughTheTrashBeforeTheyAreRemoved) {
    ApiClient ada = signedIn(ADA);
    ApiClient bob = signedIn(BOB);
    ada.createProject("Older");
    // The quote, the question mark and the backslash all have a meaning in SQL or its drivers. The
    // name has to come back letter for letter, with the table still there.
    const QString project = ada.createProject("x'); DROP TABLE projects; -- ?\\");
    ada.share(project, BOB, "EDITOR");
    const auto send = [&](const char* path) { return ada.post(path, {{"uuid", project}}).as<QString>(); };
    EXPECT_THAT(each(list(ada, "NORMAL"), &ProjectMeta::name),
                ElementsAre("x'); DROP TABLE projects; -- ?\\", "Older"));
    EXPECT_THAT(each(list(bob, "SHARED_WITH_ME"), &ProjectMeta::currentAccess), ElementsAre("EDITOR"));
    EXPECT_THAT(list(bob, "NORMAL"), IsEmpty());

    // The limit counts characters, not bytes: 1000 of these letters take 2000 bytes in UTF-8 and
    // are accepted, while one character more gives 9998.
    const QString longest(1000, u'ä');
    EXPECT_EQ(
        ada.post(ApiPaths::PUSH_META, {{"uuid", project}, {"description", longest}}).as<ProjectMeta>().description,
        longest);
    EXPECT_EQ(ada.post(ApiPaths::PUSH_META, {{"uuid", project}, {"description", longest + '!'}}).code(), 9998);

    // The same request has two effects: the first moves the project to the trash, the second
    // removes it for good.
    EXPECT_EQ(send(ApiPaths::DELETE_META), "MOVED_TO_TRASH");
    EXPECT_THAT(each(list(ada, "TRASH"), &ProjectMeta::deleted), ElementsAre(true));
    EXPECT_THAT(list(ada, "NORMAL"), SizeIs(1));
    // A trashed project disappears for its collaborators altogether; only the owner finds it in a
    // trash list.
    EXPECT_THAT(list(bob, "SHARED_WITH_ME"), IsEmpty());
    EXPECT_THAT(list(bob, "TRASH"), IsEmpty());
    EXPECT_EQ(send(ApiPaths::RESTORE_META), "RESTORED");
    // BOB's access outlasts the stay in the trash without being granted again. The history then
    // has two snippets, the one from the creation and this one.
    EXPECT_EQ(bob.push(project, "made once it was back").code(), 0);
    EXPECT_THAT(bob.history(project), SizeIs(2));

    EXPECT_EQ(send(ApiPaths::DELETE_META), "MOVED_TO_TRASH");
    EXPECT_EQ(send(ApiPaths::DELETE_META), "REMOVED");
    EXPECT_EQ(bob.push(project, "late").code(), 3101);
    // The one left belongs to "Older", so both snippets of the removed project went with it.
    EXPECT_THAT(sql("SELECT uuid FROM snippets"), SizeIs(1));
}

TEST_P(Projects, AGoneOrUnknownProjectIsNotTheCallersToDelete) {
    ApiClient ada = signedIn(ADA);
    ApiClient bob = signedIn(BOB);
    const QString project = ada.createProject();
    const QString others = bob.createProject();
    for (int trashAndRemove = 0; trashAndRemove < 2; ++trashAndRemove)
        ada.post(ApiPaths::DELETE_META, {{"uuid", project}});
    // A removed project, someone else's, an unknown uuid and an empty one all get the same code,
    // so the reply does not tell whether a project exists.
    for (const QString& uuid : {project, others, QString("unknown"), QString()})
        EXPECT_EQ(ada.post(ApiPaths::DELETE_META, {{"uuid", uuid}}).code(), 3101) << uuid;
    EXPECT_THAT(list(bob, "NORMAL"), SizeIs(1));
}

TEST_P(Projects, ATrashedProjectTakesNoChangeFromAnyoneUntilItIsRestored) {
    ApiClient owner = signedIn("owner@example.org");
    ApiClient admin = signedIn("admin@example.org");
    ApiClient editor = signedIn("editor@example.org");
    signedIn(BOB);
    const QString project = owner.createProject();
    owner.push(project, "before");
    owner.share(project, "admin@example.org", "ADMIN");
    owner.share(project, "editor@example.org", "EDITOR");
    // A PROJECT_OTHER picture is listed in `images`, which gives DELETE_IMAGE a real uuid to aim
    // at. A cover would only appear as `imageUuid`.
    pushImage(owner, project, "PROJECT_OTHER");
    const QString picture = meta(owner, project).images.at(0).uuid;
    const ApiClient::Fields ids{{"uuid", project}, {"projectUuid", project}};
    const std::vector<std::pair<const char*, ApiClient::Fields>> changes{
        {ApiPaths::PUSH_ACTION, {{"snippet", "{}"}, {"snippetUuid", "while trashed"}}},
        {ApiPaths::PUSH_META, {{"name", "Renamed"}}},
        {ApiPaths::UNDO, {}},
        {ApiPaths::MOVE_HEAD, {{"headId", "before"}}},
        {ApiPaths::PUSH_IMAGE, {{"type", "COVER"}, {"img", pictureText()}}},
        {ApiPaths::DELETE_IMAGE, {{"uuid", picture}}},
        {ApiPaths::ADD_COLLABORATOR, {{"email", BOB}, {"accessControll", "EDITOR"}}},
        {ApiPaths::REMOVE_COLLABORATOR, {{"email", "editor@example.org"}}},
    };

    EXPECT_EQ(owner.post(ApiPaths::DELETE_META, {{"uuid", project}}).as<QString>(), "MOVED_TO_TRASH");
    // Taken after the move to the trash, as the metadata says whether a project is deleted.
    const QByteArray trashed = owner.get(ApiPaths::GET_META, {{"uuid", project}}).body;
    const auto collaborators = owner.get(ApiPaths::GET_COLLABORATORS, {{"uuid", project}}).body;
    for (ApiClient* caller : {&owner, &admin, &editor}) {
        for (const auto& [path, fields] : changes) {
            const ApiReply refusal = caller->post(path, fields + ids);
            // The role is checked before the trash, so an editor who may not share gets 3202.
            // QByteArray makes this a comparison of the text; two plain pointers would be compared
            // by address.
            if (caller == &editor && QByteArray(path) == ApiPaths::ADD_COLLABORATOR) {
                EXPECT_EQ(refusal.code(), 3202);
            } else {
                // This holds for the editor's REMOVE_COLLABORATOR too: it names the editor's own
                // address, and leaving needs no Admin role, so only the trash stands in the way.
                EXPECT_EQ(refusal.code(), 3102) << path;
                EXPECT_THAT(refusal.body.toStdString(), testing::HasSubstr("in the trash")) << path;
            }
        }
        // ADA is no collaborator, so there is nothing to remove and the trash does not come into
        // it: those who may manage get 3204, the editor 3202.
        EXPECT_EQ(caller->post(ApiPaths::REMOVE_COLLABORATOR, {{"projectUuid", project}, {"email", ADA}}).code(),
                  caller == &editor ? 3202 : 3204);
    }
    // A repeat of what was stored before is still acknowledged, and the project can still be read.
    EXPECT_EQ(owner.push(project, "before").code(), 0);
    EXPECT_EQ(owner.get(ApiPaths::GET_META, {{"uuid", project}}).body, trashed);
    EXPECT_EQ(owner.get(ApiPaths::GET_COLLABORATORS, {{"uuid", project}}).body, collaborators);
    // The wildcard stands for the snippet from the creation, whose uuid the test does not choose.
    // "while trashed" must not appear.
    EXPECT_THAT(each(editor.history(project), &SnippetRecord::uuid), ElementsAre(testing::_, "before"));

    EXPECT_EQ(owner.post(ApiPaths::RESTORE_META, {{"uuid", project}}).as<QString>(), "RESTORED");
    // Requests like those refused above now succeed for the same people, which shows that the
    // trash was the reason and not their roles.
    EXPECT_EQ(editor.push(project, "after").code(), 0);
    EXPECT_EQ(admin.share(project, BOB, "READER").code(), 0);
    EXPECT_EQ(editor.post(ApiPaths::PUSH_META, {{"uuid", project}, {"name", "Renamed"}}).code(), 0);
}

TEST_P(Projects, NobodyGrantsChangesOrRemovesTheOwnerAndAnyoneElseMayLeave) {
    ApiClient ada = signedIn(ADA);
    ApiClient bob = signedIn(BOB);
    // An account that shares nothing with ADA, so that a list of all users would fail the checks
    // on `related`.
    signedIn("unrelated@example.org");
    const QString project = ada.createProject();
    const auto related = [&] { return ada.get(ApiPaths::GET_RELATED_USERS).as<std::vector<AssociatedUserDto>>(); };
    EXPECT_EQ(ada.share(project, "nobody@example.org", "READER").code(), 3201);
    // The address is matched whatever its case, and the reply gives it as it was registered.
    EXPECT_EQ(ada.share(project, "BOB@example.org", "ADMIN").as<ProjectCollaborator>().user.email, BOB);
    EXPECT_THAT(each(related(), &AssociatedUserDto::email), ElementsAre(BOB));

    // BOB is an ADMIN at this point, so the owner and an admin meet the same limits.
    for (ApiClient* manager : {&ada, &bob}) {
        EXPECT_EQ(manager->share(project, BOB, "OWNER").code(), 3203);
        EXPECT_EQ(manager->share(project, BOB, "NO_ACCESS").code(), 3203);
        EXPECT_EQ(manager->share(project, ADA, "READER").code(), 3203);
        EXPECT_EQ(remove(*manager, project, ADA), 3203);
    }
    // Sharing again replaces the access: the list below has two members, not three.
    EXPECT_EQ(ada.share(project, BOB, "READER").as<ProjectCollaborator>().accessControll, "READER");
    const auto members =
        bob.get(ApiPaths::GET_COLLABORATORS, {{"uuid", project}}).as<std::vector<ProjectCollaborator>>();
    EXPECT_THAT(each(members, &ProjectCollaborator::accessControll), ElementsAre("OWNER", "READER"));

    // Prepares the pages for BOB's session while he still may read. The 3101 below then shows that
    // access is checked again when a page is fetched.
    bob.history(project);
    // A READER can't remove others but may remove himself.
    EXPECT_EQ(remove(bob, project, BOB), 0);
    EXPECT_EQ(bob.get(ApiPaths::GET_ACTIONS_PAGE, {{"pgNo", "0"}}).code(), 3101);
    EXPECT_EQ(remove(ada, project, BOB), 3204);
    EXPECT_THAT(related(), IsEmpty());
}

TEST_P(Projects, ADuplicateHasTheHistoryButNotTheCollaborators) {
    ApiClient ada = signedIn(ADA);
    ApiClient bob = signedIn(BOB);
    const QString project = ada.createProject();
    ada.push(project, "edit", "text");
    pushImage(ada, project, "COVER");
    ada.share(project, BOB, "READER");
    bob.post(ApiPaths::DUPLICATE_PROJECT, {{"uuid", project}});

    const ProjectMeta copy = list(bob, "NORMAL").at(0);
    EXPECT_EQ(copy.name, "Blinker (copy)");
    // Three commits: the one from the creation, "edit" and "own". BOB could only read the original
    // but owns the copy.
    EXPECT_EQ(bob.push(copy.uuid, "own", "more").as<SyncInfoV2>().commitCount, 3);
    EXPECT_THAT(ada.history(project), SizeIs(2));
    EXPECT_EQ(ada.get(ApiPaths::GET_META, {{"uuid", copy.uuid}}).code(), 3101);

    // Sent twice to remove the original for good. The copy must still have its snippets and its
    // cover.
    ada.post(ApiPaths::DELETE_META, {{"uuid", project}});
    ada.post(ApiPaths::DELETE_META, {{"uuid", project}});
    EXPECT_THAT(each(bob.history(copy.uuid), &SnippetRecord::snippet),
                ElementsAre(R"({"objects":[]})", "text", "more"));
    EXPECT_EQ(pixelsOf(bob.get(ApiPaths::GET_IMAGE, {{"imageuuId", copy.imageUuid}}).body),
              pixelsOf(QByteArray::fromBase64(pictureText().toLatin1())));
}

TEST_P(Projects, EveryCoverGetsANewUuidAndTheGalleryKeepsItsPictures) {
    ApiClient ada = signedIn(ADA);
    const QString project = ada.createProject();
    pushImage(ada, project, "COVER");
    const QString oldCover = meta(ada, project).imageUuid;
    for (const char* type : {"PROJECT_OTHER", "COVER", "PROJECT_OTHER"})
        pushImage(ada, project, type);
    const ProjectMeta record = meta(ada, project);
    EXPECT_NE(record.imageUuid, oldCover);
    EXPECT_EQ(list(ada, "NORMAL").at(0).imagesCount, 2);
    // An assertion that ends the test, because the lines below index both pictures.
    ASSERT_THAT(record.images, SizeIs(2));
    const ApiReply missing = ada.get(ApiPaths::GET_IMAGE, {{"imageuuId", oldCover}});
    EXPECT_EQ(std::pair(missing.status, missing.body), std::pair(200, QByteArray()));

    ApiClient bob = signedIn(BOB);
    // BOB names his own project with a picture of ADA's, which must not delete it. The check below
    // expects only the picture that ADA deleted to be gone.
    bob.post(ApiPaths::DELETE_IMAGE, {{"projectUuid", bob.createProject()}, {"uuid", record.images[1].uuid}});
    ada.post(ApiPaths::DELETE_IMAGE, {{"projectUuid", project}, {"uuid", record.images[0].uuid}});
    EXPECT_THAT(each(meta(ada, project).images, &PcbImage::uuid), ElementsAre(record.images[1].uuid));

    // 72 characters of Base64 are 54 bytes, so the last one is a PNG that breaks off after its
    // header.
    for (const QString& bad : {QString("not Base64!"), QString("PHN2Zy8+"), pictureText({50, 50}).left(72)})
        EXPECT_EQ(pushImage(ada, project, "COVER", bad).code(), 9998) << bad;
    // A well-formed picture of 36 million pixels gets another code than an unreadable one. Neither
    // kind of refusal may touch the current cover.
    EXPECT_EQ(pushImage(ada, project, "COVER", pictureText({6000, 6000})).code(), 1018);
    EXPECT_EQ(meta(ada, project).imageUuid, record.imageUuid);
}

TEST_P(Projects, DuplicatingALargeProjectHoldsUpNoOtherPush) {
    ApiClient ada = signedIn(ADA);
    const QString project = largeProject(ada, 96);
    ApiClient bob = signedIn(BOB);
    const QString own = bob.createProject();

    // A call blocks its client, so the copying thread gets one of its own. It signs in beforehand
    // to keep that out of the measured time.
    ApiClient copier = visitor();
    copier.signIn(ADA);
    // Written by the other thread and read only after `copying.get()`, which makes that access
    // orderly without a lock.
    std::chrono::milliseconds copyTime{};
    auto copying = std::async(std::launch::async, [&] {
        ApiReply reply;
        copyTime = timeOf([&] { reply = copier.post(ApiPaths::DUPLICATE_PROJECT, {{"uuid", project}}); });
        return reply;
    });
    std::vector<std::chrono::milliseconds> pushes;
    // A wait of zero only asks whether the copy is done, so BOB pushes without a pause until then.
    while (copying.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        pushes.push_back(timeOf([&] { bob.push(own, newGuid()); }));
    const ApiReply copied = copying.get();
    ASSERT_EQ(copied.code(), 0);
    EXPECT_GE(pushes.size(), 5);
    // The copy commits a megabyte at a time, so a push waits for one of its 97 commits at most, whatever the speed of
    // the machine. One transaction for the whole copy held a push for most of the copy's time; a busy disk can hold one
    // push for a good part of it all the same.
    EXPECT_LT(std::ranges::max(pushes) * 2, copyTime) << copyTime.count() << " ms for the copy";

    const ProjectMeta copy = meta(ada, copied.as<QString>());
    EXPECT_EQ(copy.syncInfoV2.value().commitCount, 97);
    // The rows are counted as well, since the commit count in the metadata is a separate figure:
    // 96 parts and the first snippet.
    EXPECT_EQ(count("snippets WHERE project_id = " + QString::number(copy.id).toStdString()), 97);
}

TEST_P(Projects, AServerKilledWhileItDuplicatesLeavesNoHalfCopy) {
    ApiClient ada = signedIn(ADA);
    const QString project = largeProject(ada, 64);
    auto copying = std::async(std::launch::async, [&] {
        ApiClient copier = visitor();
        copier.signIn(ADA);
        try {
            return copier.post(ApiPaths::DUPLICATE_PROJECT, {{"uuid", project}}).code();
        } catch (const server::TransferError&) {
            // The kill breaks the connection and the request throws. -1 tells this apart from a
            // reply of the server.
            return -1;
        }
    });
    // Killed as soon as a part has been copied.
    server::Database database(databaseUrl, server.dataDir());
    server::Connection db(database);
    // Also ends when the copy finishes first, so the loop can't hang; the assertion below then
    // fails because the code is not -1.
    while (copying.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready &&
           db.select("SELECT stamp FROM snippets WHERE project_id IN (SELECT project_id FROM unfinished_copies) "
                     "LIMIT 1")
               .empty()) {
    }
    server.kill();
    ASSERT_EQ(copying.get(), -1);

    server.restart();
    // The unfinished copy is hidden from the list at once, although its rows may still be there.
    EXPECT_THAT(list(ada, "NORMAL"), SizeIs(1));
    // Removed once it is clearly abandoned.
    server.setClockOffset("+1h");
    server.restart();
    // The clean-up may still be running when the restarted server answers, hence the wait. What
    // remains is the original with its 64 parts and first snippet.
    EXPECT_TRUE(waitUntil([&] { return count("projects") == 1; }));
    EXPECT_EQ(count("snippets"), 65);
    EXPECT_EQ(count("unfinished_copies"), 0);
}

} // namespace

} // namespace lumetra::test
