/*
 * Checks how a server stores the history of a project and hands it out again, by sending real
 * requests and now and then changing the database behind the server's back. The tests on the
 * shared fixture start with Ada signed in and a new project that already holds one initial
 * snippet, which is why the counts are one higher than the pushes. A paged download takes two
 * steps: a request for page information fixes the list of pages for the session, and page requests
 * then name just a number. Other tests compare the text writers directly with the JSON library and
 * the general date pattern, kill or starve the server, and run two servers on one database.
 */
#include "ServerTest.h"
#include "base/Guid.h"
#include "protocol/OnlineState.h"
#include "server/api/Reply.h"
#include "server/api/Time.h"

#include <QDir>

#include <sys/resource.h>

#include <future>
#include <ranges>
#include <set>
#include <thread>

namespace lumetra::test {

namespace {

using namespace std::chrono_literals;

struct History : ServerTest {
    // Tests take this stamp before they push, so that a download after it leaves out the initial
    // snippet and holds just what the test pushed.
    qint64 lastStamp() {
        return ada.get(ApiPaths::GET_SYNC_INFO, {{"uuid", project}}).as<SyncInfoV2>().lastCommitMillis;
    }

    // The request names no project: the server takes it from the session's latest page
    // information. Without an earlier pageInfo() in the session, the answer is code 1032.
    ApiReply page(int number) { return ada.get(ApiPaths::GET_ACTIONS_PAGE, {{"pgNo", QString::number(number)}}); }
    // Replaces the download that the session's page numbers refer to. The size is only a wish:
    // with 1 byte, three snippets of 500 characters come as three pages, but a hundred come as at
    // most 21.
    SnippetPageInfo pageInfo(qint64 after, int pageBytes) {
        return ada
            .get(ApiPaths::GET_ACTIONS_PAGE_INFO, {{"uuid", project},
                                                   {"lastCommitMillis", QString::number(after)},
                                                   {"pageDetails", "True"},
                                                   {"pageSizeBytes", QString::number(pageBytes)}})
            .as<SnippetPageInfo>();
    }

    // Must stay above project, whose initializer uses it; members are initialized in the order of
    // their declaration.
    ApiClient ada = signedIn(ADA);
    QString project = ada.createProject();
};
LUMETRA_ON_BOTH_DATABASES(History);

TEST_P(History, KeepsTextByteForByteInTheOrderOfArrival) {
    constexpr char TEXT[] = "\xef\xbb\xbf{\"t\":\"\\a\\v\x01\0 + %20 ? ' \\ \xf0\x9f\x94\x8c\r\n\"} ";
    // The text has a zero byte in its middle, so its length is given. Taken as a C string it would
    // end there, and the rest would go untested. The 1 taken off is the terminator.
    const QByteArray text(TEXT, sizeof(TEXT) - 1);
    ada.postBody(ApiPaths::PUSH_ACTION, server::Form::encode({{"uuid", project},
                                                              {"snippetUuid", "future"},
                                                              {"createdClient", "2100-01-01 00:00:00.250 +0200"}}) +
                                            "&snippet=" + text.toPercentEncoding());
    // As if the server's clock had been put back by an hour.
    const qint64 ahead = lastStamp() + 3'600'000;
    // The next stamp cannot come from the clock now, since the project's last one lies an hour
    // ahead of it.
    sql("UPDATE projects SET last_stamp = ?", {ahead});
    const auto info = ada.post(ApiPaths::PUSH_ACTION, {{"uuid", project},
                                                       {"snippetUuid", "past"},
                                                       {"snippet", "undo"},
                                                       {"undoPair", "future"},
                                                       {"createdClient", "2001-01-01 00:00:00.000 +0000"}})
                          .as<SyncInfoV2>();
    // Stamps keep rising when the clock is behind: the push gets the last stamp plus 1. The count
    // of 3 is the initial snippet, "future" and "past", and the client's date in 2001 has no say
    // in the order.
    EXPECT_EQ(std::tuple(info.lastCommitMillis, info.lastCommitId, info.commitCount), std::tuple(ahead + 1, "past", 3));

    const ApiReply reply = ada.get(ApiPaths::GET_ACTIONS, {{"uuid", project}, {"truncatablePairs", "true"}});
    // Compared as a string with a length, so that the bytes after the zero byte count too.
    EXPECT_EQ(std::string(reply.data().at(1).at("snippet").as_string()), text.toStdString());
    const auto snippets = reply.as<std::vector<SnippetRecord>>();
    ASSERT_THAT(each(snippets, &SnippetRecord::initialObject), ElementsAre(true, false, false));
    // This is 2100-01-01 00:00:00.250 read as UTC. The +0200 that was sent does not shift it;
    // applied, it would make the value 7,200,000 lower.
    EXPECT_EQ(snippets[1].createdClientMillis, 4'102'444'800'250);
    EXPECT_EQ(snippets[2].user.value().email, ADA);
    ASSERT_TRUE(snippets[2].undoPair);
    EXPECT_EQ(snippets[2].undoPair->uuid, "future");
}

// A download writes its records as text; a reader must find what the tree of the record would have printed.
TEST(HistoryText, IsWrittenAsTheTreeWouldPrintIt) {
    // Taken together these bytes are not valid UTF-8. The writer has to match the library there
    // too, in what it escapes and in what it passes through.
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    for (const std::string& text : {std::string(), std::string("plain"), std::string("\"\\\"\\"), everyByte,
                                    std::string("\xef\xbb\xbf\xf0\x9f\x94\x8c ends in \\")}) {
        SCOPED_TRACE(text);
        std::string quoted;
        server::appendJsonString(quoted, text);
        EXPECT_EQ(quoted, json::serialize(json::string_view(text)));

        // The undone snippet nests a member of the same name, and the author comes after the record's own members.
        const SnippetRecord record{.uuid = "a\"b",
                                   .undoPair = std::make_shared<SnippetRecord>(SnippetRecord{.uuid = "c"})};
        const QByteArray bytes = QByteArray::fromStdString(text);
        json::value tree = toJson(record);
        // The author is added to both trees after the record's members, because the order of
        // members decides the order of the printed text.
        tree.get_object()["user"] = json::object{{"name", text}};
        json::value expected = server::withRawText(record, "snippet", bytes);
        expected.get_object()["user"] = json::object{{"name", text}};
        std::string written;
        // Here the tree does not hold the text: it is handed over as bytes and must come out at
        // the place where the expected tree has it.
        server::appendWithRawText(written, tree.get_object(), "snippet", bytes);
        EXPECT_EQ(written, json::serialize(expected));

        // The writer appends, so what the first case wrote has to go. This object has no "data"
        // member yet, and the text must then follow the existing ones: "plain" gives
        // {"uuid":"x","data":"plain"}.
        written.clear();
        server::appendWithRawText(written, json::object{{"uuid", "x"}}, "data", bytes);
        EXPECT_EQ(written, json::serialize(json::object{{"uuid", "x"}, {"data", text}}));
    }
}

TEST(HistoryText, DatesAreWrittenAsTheGeneralPatternWritesThem) {
    // The values sit where date arithmetic tends to slip: a leap day in a year divisible by 400,
    // the end of a four-digit year, and times before 1970. There -1 must become the last
    // millisecond of 1969, and the lowest value is the first day of year 1.
    for (const qint64 millis :
         {qint64(1), qint64(951'782'400'000) /* 2000-02-29 */, qint64(4'102'444'800'250),
          qint64(253'402'300'799'999) /* the last of 9999 */, qint64(-1), qint64(-62'135'596'800'000)}) {
        SCOPED_TRACE(millis);
        EXPECT_EQ(server::dateText(millis),
                  PcbDateTimeConverter::toString(QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC), C::DT_PATTERN_SRV));
    }
    // Zero means that there is no date and gives an empty text, not the start of 1970. It is
    // therefore missing from the list above, which the general pattern would print as a date.
    EXPECT_EQ(server::dateText(0), QString());
}

TEST_P(History, StoresARepeatOnceAndRefusesOtherUsesOfItsUuid) {
    ApiClient bob = signedIn(BOB);
    ada.share(project, BOB, "EDITOR");
    ada.push(project, "one", "text");
    // A client that got no answer may send the same push again. It succeeds, and the count stays
    // at 2: the initial snippet and "one".
    EXPECT_EQ(ada.push(project, "one", "text").as<SyncInfoV2>().commitCount, 2);
    // A repeat must match in both text and author. Other text from Ada is refused, and so is the
    // same text from Bob.
    EXPECT_EQ(ada.push(project, "one", "other text").code(), 3109);
    EXPECT_EQ(bob.push(project, "one", "text").code(), 3109);
    EXPECT_EQ(ada.push(project, "two", "").code(), 3105);
    EXPECT_EQ(ada.push(project, "", "text").code(), 3104);
    // The byte FF never occurs in UTF-8. The body is written by hand because a QString could not
    // carry that byte to the server.
    EXPECT_EQ(ada.postBody(ApiPaths::PUSH_ACTION, "snippet=%FF&snippetUuid=two&uuid=" + project.toLatin1()).code(),
              3104);
    EXPECT_THAT(ada.history(project), SizeIs(2));
    // A uuid has to be unique within its project only, so another project takes "one" with a
    // different text.
    EXPECT_EQ(ada.push(ada.createProject(), "one", "other text").code(), 0);
}

TEST_P(History, PagesAreFrozenForTheSession) {
    EXPECT_EQ(page(0).code(), 1032);
    const qint64 start = lastStamp();
    // A download with nothing in it still has one page, which holds an empty list.
    EXPECT_EQ(pageInfo(start, 16384).totalPages, 1);
    EXPECT_EQ(page(0).body, R"({"data":[]})");

    // The snippet at index 50 alone is larger than the 16384 bytes asked for above. It has to
    // arrive whole, in its place among the small ones.
    std::vector<QString> pushed;
    for (int index = 0; index < 100; ++index)
        ada.push(project, pushed.emplace_back(newGuid()), QString(index == 50 ? 40'000 : 500, 'x'));
    EXPECT_EQ(pageInfo(start, 1'000'000).totalPages, 1);
    const SnippetPageInfo info = pageInfo(start, 1);
    EXPECT_THAT(info.totalPages, testing::AllOf(testing::Gt(5), testing::Le(21)));

    // None of the next steps may change the pages: a later push, a download by another session of
    // the same user, a restart of the server, or signing in again.
    ada.push(project, "later");
    ApiClient elsewhere = signedIn(ADA);
    elsewhere.history(elsewhere.createProject());
    server.restart();
    ada.signIn(ADA);
    std::vector<QString> received;
    for (int number = 0; number < info.totalPages; ++number) {
        const auto uuids = each(page(number).as<std::vector<SnippetRecord>>(), &SnippetRecord::uuid);
        EXPECT_EQ(uuids, info.pageDetails.at(size_t(number)));
        received.insert(received.end(), uuids.begin(), uuids.end());
    }
    // Equality also shows that "later", pushed after the page information was given, is in none of
    // the pages.
    EXPECT_EQ(received, pushed);
    // Pages count from 0, so the total is the first number past the end.
    EXPECT_EQ(page(info.totalPages).code(), 1032);
    EXPECT_EQ(page(-1).code(), 1032);
}

// The server builds the next pages of a download before they are asked for; none of that may show. A page's rows
// never change, but its author's record and the head may.
TEST_P(History, PagesBuiltAheadAreWhatTheRequestWouldBuild) {
    const qint64 start = lastStamp();
    for (int index = 0; index < 60; ++index)
        ada.push(project, newGuid(), QString(500, 'x'));
    const SnippetPageInfo info = pageInfo(start, 1);
    // Page 5 is indexed below, and enough pages must remain unread for the changes between the
    // reads to matter.
    ASSERT_GE(info.totalPages, 8);
    std::vector<SnippetRecord> records;
    const auto read = [&](int number) {
        const ApiReply reply = page(number);
        // Handing out a page must not use it up: the second request gets the same bytes.
        EXPECT_EQ(page(number).body, reply.body) << "asked for twice";
        const auto onPage = reply.as<std::vector<SnippetRecord>>();
        EXPECT_EQ(each(onPage, &SnippetRecord::uuid), info.pageDetails.at(size_t(number)));
        records.insert(records.end(), onPage.begin(), onPage.end());
    };
    // Each pause gives the next pages time to be built before what they are built from changes.
    read(0);
    std::this_thread::sleep_for(300ms);
    // Written straight to the database, so the server gets no request that would tell it to drop
    // pages it has already built with the old name.
    sql("UPDATE users SET name = 'Ada Lovelace'");
    read(1);
    read(2);
    std::this_thread::sleep_for(300ms);
    // Lies on a page that is read only after the move. Pages 1 and 2 are read before it, yet hold
    // neither this head nor the old one, which was the last snippet pushed and so is on the last
    // page.
    const QString head = info.pageDetails.at(5).at(0);
    EXPECT_EQ(ada.post(ApiPaths::MOVE_HEAD, {{"projectUuid", project}, {"headId", head}}).code(), 0);
    for (int number = 3; number < info.totalPages; ++number)
        read(number);

    // Page 0 is left out because it was read before the author was renamed.
    for (const SnippetRecord& record : records | std::views::drop(info.pageDetails.at(0).size())) {
        EXPECT_EQ(record.head, record.uuid == head) << record.uuid.toStdString();
        EXPECT_EQ(record.user.value().name, "Ada Lovelace");
    }
}

TEST_P(History, APageIsOfTheLatestDownloadAndForWhoMayStillRead) {
    const qint64 start = lastStamp();
    for (int index = 0; index < 40; ++index)
        ada.push(project, newGuid(), QString(500, 'x'));
    const QString other = ada.createProject();
    const qint64 otherStart = ada.get(ApiPaths::GET_SYNC_INFO, {{"uuid", other}}).as<SyncInfoV2>().lastCommitMillis;
    for (int index = 0; index < 3; ++index)
        ada.push(other, newGuid(), QString(500, 'y'));

    const SnippetPageInfo first = pageInfo(start, 1);
    ASSERT_GE(first.totalPages, 5);
    EXPECT_EQ(page(0).code(), 0);
    // Leaves time for further pages of the first download to be built, so that they are at hand
    // when the session turns to the other project.
    std::this_thread::sleep_for(200ms);
    const auto otherInfo = ada.get(ApiPaths::GET_ACTIONS_PAGE_INFO, {{"uuid", other},
                                                                     {"lastCommitMillis", QString::number(otherStart)},
                                                                     {"pageDetails", "True"},
                                                                     {"pageSizeBytes", "1"}})
                               .as<SnippetPageInfo>();
    ASSERT_EQ(otherInfo.totalPages, 3);
    for (int number = 0; number < otherInfo.totalPages; ++number) {
        EXPECT_EQ(each(page(number).as<std::vector<SnippetRecord>>(), &SnippetRecord::uuid),
                  otherInfo.pageDetails.at(size_t(number)));
    }
    // The first download had at least five pages, so its page 3 may well be ready. The number now
    // belongs to the second download, which ends at page 2.
    EXPECT_EQ(page(3).code(), 1032);

    // A reader who loses the right mid-way gets no more, though the pages were ready for that session.
    ApiClient bob = signedIn(BOB);
    ada.share(project, BOB, "READER");
    EXPECT_EQ(bob.get(ApiPaths::GET_ACTIONS_PAGE_INFO, {{"uuid", project}, {"pageSizeBytes", "1"}}).code(), 0);
    EXPECT_EQ(bob.get(ApiPaths::GET_ACTIONS_PAGE, {{"pgNo", "0"}}).code(), 0);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ada.post(ApiPaths::REMOVE_COLLABORATOR, {{"projectUuid", project}, {"email", BOB}}).code(), 0);
    EXPECT_EQ(bob.get(ApiPaths::GET_ACTIONS_PAGE, {{"pgNo", "1"}}).code(), 3101);

    // Pages built for downloads that nobody finishes hold up no ending.
    pageInfo(start, 1);
    // The download just started is left without a single page read, and the server must still end
    // with exit code 0.
    EXPECT_EQ(server.stop(), 0);
}

TEST_P(History, ManySessionsDownloadAtOnce) {
    const qint64 start = lastStamp();
    // The lengths run from 300 to 339, so pages that got mixed up between places would differ in
    // more than their uuids.
    for (int index = 0; index < 40; ++index)
        ada.push(project, newGuid(), QString(300 + index, 'x'));
    // Signed in first: the records carry when their author last signed in.
    std::vector<ApiClient> clients;
    for (int index = 0; index < 8; ++index)
        clients.push_back(signedIn(index % 2 ? ADA : BOB));
    ASSERT_EQ(ada.share(project, BOB, "READER").code(), 0);
    const SnippetPageInfo info = pageInfo(start, 1);
    std::vector<QByteArray> expected;
    for (int number = 0; number < info.totalPages; ++number)
        expected.push_back(page(number).body);

    std::vector<std::future<std::vector<QByteArray>>> downloads;
    for (ApiClient& each : clients) {
        // Binds client to the element in the vector, which does not grow while the tasks run. The
        // sessions are spread over two users, and both must get the same bytes as Ada got alone.
        downloads.push_back(std::async(std::launch::async, [&, &client = each] {
            std::vector<QByteArray> pages;
            for (int round = 0; round < 3; ++round) {
                client.get(ApiPaths::GET_ACTIONS_PAGE_INFO,
                           {{"uuid", project}, {"lastCommitMillis", QString::number(start)}, {"pageSizeBytes", "1"}});
                // The last round gives up half-way, as a client may; the others read everything.
                const int last = round == 2 ? info.totalPages / 2 : info.totalPages;
                for (int number = 0; number < last; ++number)
                    pages.push_back(client.get(ApiPaths::GET_ACTIONS_PAGE, {{"pgNo", QString::number(number)}}).body);
            }
            return pages;
        }));
    }
    // What one client collects: two full rounds and the first half of a third. With 7 pages that
    // makes 7 + 7 + 3 = 17 bodies.
    std::vector<QByteArray> rounds = expected;
    rounds.insert(rounds.end(), expected.begin(), expected.end());
    rounds.insert(rounds.end(), expected.begin(), expected.begin() + info.totalPages / 2);
    for (auto& download : downloads)
        EXPECT_TRUE(download.get() == rounds);
}

TEST_P(History, MovingTheHeadRemovesNothing) {
    ada.push(project, "one");
    ada.push(project, "two");
    // Nothing has been undone yet, so there is nothing ahead of the head to go to.
    EXPECT_EQ(ada.post(ApiPaths::REDO, {{"uuid", project}}).code(), 3106);
    // Undo moves only the head. The last commit stays "two", which is what lets the redo below
    // find its way back.
    const auto undone = ada.post(ApiPaths::UNDO, {{"uuid", project}}).as<UndoRedoResponseDto>();
    EXPECT_EQ(undone.head, "one");
    EXPECT_EQ(undone.lastCommitId, "two");
    EXPECT_THAT(each(ada.history(project), &SnippetRecord::head), ElementsAre(false, true, false));
    EXPECT_EQ(ada.post(ApiPaths::REDO, {{"uuid", project}}).as<UndoRedoResponseDto>().head, "two");
    EXPECT_EQ(ada.post(ApiPaths::MOVE_HEAD, {{"projectUuid", project}, {"headId", "unknown"}}).code(), 3106);
    EXPECT_EQ(ada.post(ApiPaths::MOVE_HEAD, {{"projectUuid", project}, {"headId", "one"}}).code(), 0);
    // Pushed while the head is at "one". The head jumps to the new snippet, and "two" stays in the
    // history although it was no longer ahead on the way there.
    ada.push(project, "three");
    EXPECT_THAT(each(ada.history(project), &SnippetRecord::head), ElementsAre(false, false, false, true));
}

TEST_P(History, TheHeartbeatTellsOfLaterStampsAndOfCompany) {
    const qint64 stamp = lastStamp();
    const auto online = [&] {
        return ada.get(ApiPaths::WHO_IS_ONLINE, {{"projectUuid", project}}).as<std::vector<OnlineState>>();
    };
    // Whoever is there stays, however slowly this test runs.
    const auto holdPresence = [&] { sql("UPDATE presence SET seen = seen + 600000"); };
    ApiClient bob = visitor();
    bob.registerAs(BOB);
    // The phone number and the token are sent so that the test can check below that other users do
    // not get to see them.
    bob.signIn(BOB, ApiClient::PASSWORD, {{"deviceName", "Bench"}, {"phoneNumber", "555"}, {"fcmToken", "push"}});
    ada.share(project, BOB, "READER");

    EXPECT_EQ(ada.get(ApiPaths::HEARTBEAT).body, "[NONE]");
    // Her own arrival counts as a change of company, and it is told once: the next heartbeat with
    // the same stamp says nothing.
    EXPECT_EQ(ada.heartbeat(project, stamp), "[COLLAB_SYNC]");
    holdPresence();
    EXPECT_EQ(ada.heartbeat(project, stamp), "[NONE]");
    // The project's last stamp is later than the one sent, by 1. An equal stamp, as in the line
    // before, means that the client is up to date.
    EXPECT_EQ(ada.heartbeat(project, stamp - 1), "[PROJECT_SYNC]");
    // Loading the history makes the next heartbeat tell of the company again, although nobody came
    // or went.
    ada.history(project);
    EXPECT_EQ(ada.heartbeat(project, stamp), "[COLLAB_SYNC]");

    EXPECT_EQ(bob.heartbeat(project, 0), "[PROJECT_SYNC, COLLAB_SYNC]");
    holdPresence();
    EXPECT_EQ(ada.heartbeat(project, stamp), "[COLLAB_SYNC]");
    holdPresence();
    EXPECT_EQ(ada.heartbeat(project, stamp), "[NONE]");
    const OnlineState state = online().at(1);
    EXPECT_EQ(state.user.email + state.device.deviceName + state.collaborator.accessControll,
              "bob@example.orgBenchREADER");
    EXPECT_EQ(state.device.phoneNumber + state.device.fcmToken, "");

    // A heartbeat without a project takes Bob out of the one he was in, and Ada hears of it at
    // once instead of after his silence.
    bob.get(ApiPaths::HEARTBEAT);
    EXPECT_EQ(ada.heartbeat(project, stamp), "[COLLAB_SYNC]");

    // Bob falls silent, and Ada's heartbeats keep her there.
    bob.heartbeat(project, stamp);
    // Presence is no longer prolonged here, so Bob's time runs out. Ada's heartbeat is part of the
    // condition because she would drop out as well while the test waits.
    EXPECT_TRUE(waitUntil([&] {
        ada.heartbeat(project, stamp);
        const auto states = online();
        return states.size() == 1 && states[0].user.email == ADA;
    }));
}

TEST_P(History, TellsEachOfManyWhoComeAtOnceOfTheOthersAndThenOfNobody) {
    constexpr int VISITORS = 12;
    std::vector<ApiClient> all;
    for (int index = 0; index < VISITORS; ++index) {
        const QString email = QString("visitor%1@example.org").arg(index);
        all.push_back(signedIn(email));
        ada.share(project, email, "READER");
    }
    const qint64 stamp = lastStamp();
    const auto together = [&] {
        std::vector<std::future<QByteArray>> replies;
        for (ApiClient& client : all)
            replies.push_back(std::async(std::launch::async, [&] { return client.heartbeat(project, stamp); }));
        QByteArrayList texts;
        for (auto& reply : replies)
            texts << reply.get();
        // Whoever is there stays, however slowly this test runs.
        sql("UPDATE presence SET seen = seen + 600000");
        return texts;
    };
    EXPECT_THAT(together(), testing::Each(QByteArray("[COLLAB_SYNC]")));
    // Those who came before the others were stored learn of them now, and then all know the same.
    together();
    // The round before is not checked, since who still had news in it depends on the order in
    // which the first heartbeats were stored.
    EXPECT_THAT(together(), testing::Each(QByteArray("[NONE]")));
    // Ada shared the project but sent no heartbeat for it, so only the visitors are counted.
    const auto online = ada.get(ApiPaths::WHO_IS_ONLINE, {{"projectUuid", project}}).as<std::vector<OnlineState>>();
    EXPECT_EQ(online.size(), size_t(VISITORS));
}

TEST_P(History, TellsOfNoCompanyWhileNobodyComesOrGoesThoughTheWritersAreHeldUp) {
    ApiClient bob = signedIn(BOB);
    ada.share(project, BOB, "READER");
    const qint64 stamp = lastStamp();
    // Ada goes twice: at her first heartbeat Bob was not there yet, and her second one takes in
    // his arrival. After that neither has news left, as the next two lines make sure.
    for (ApiClient* client : {&ada, &bob, &ada})
        client->heartbeat(project, stamp);
    ASSERT_EQ(bob.heartbeat(project, stamp), "[NONE]");
    ASSERT_EQ(ada.heartbeat(project, stamp), "[NONE]");

    // A long write keeps the times at which they were seen from the database, for longer than a silent session stays.
    std::atomic_bool isHeldUp = true;
    auto replies = std::async(std::launch::async, [&] {
        QByteArrayList all;
        // Counts only the rounds after the hold is over. The two keep asking while the database is
        // blocked, then three rounds more, in which a delayed write could wrongly show as somebody
        // leaving or coming.
        for (int after = 0; after < 3; after += isHeldUp ? 0 : 1) {
            for (ApiClient* client : {&ada, &bob})
                all << client->heartbeat(project, stamp);
            std::this_thread::sleep_for(500ms);
        }
        return all;
    });
    {
        server::Database database(databaseUrl, server.dataDir());
        server::Connection db(database);
        const server::Transaction writing(db);
        // On Postgres an open transaction alone does not stop others from writing. This lock does,
        // and still lets plain reads through; it is released when the block ends and the
        // transaction with it.
        if (db.isPostgres())
            db.runUnprepared("LOCK TABLE presence IN EXCLUSIVE MODE");
        std::this_thread::sleep_for(7s);
    }
    // Has to come before the replies are fetched, because the loop in the task ends only after
    // this change.
    isHeldUp = false;
    EXPECT_THAT(replies.get(), testing::Each(QByteArray("[NONE]")));
}

TEST_P(History, LosesNoAcknowledgedSnippetWhenTheServerIsKilled) {
    std::atomic_int acknowledgements = 0;
    // The client is taken by value, so each task has a session of its own. Only uuids whose push
    // was answered with success are returned; the one under way when the connection broke is left
    // out.
    const auto pushUntilItFails = [&](ApiClient client) {
        std::vector<QString> acknowledged;
        try {
            for (QString uuid = newGuid(); acknowledged.size() < 5000 && client.push(project, uuid).code() == 0;
                 uuid = newGuid()) {
                acknowledged.push_back(uuid);
                ++acknowledgements;
            }
        } catch (const server::TransferError&) {
        }
        return acknowledged;
    };
    std::vector<std::future<std::vector<QString>>> pushers;
    for (int index = 0; index < 4; ++index)
        pushers.push_back(std::async(std::launch::async, pushUntilItFails, signedIn(ADA)));
    // Waits until pushes are in full flow, so that the kill falls between or within them.
    EXPECT_TRUE(waitUntil([&] { return acknowledgements >= 100; }));
    server.kill();
    // A task still running could reach the restarted server and go on pushing, and the count at
    // the end would no longer fit. Waiting leaves the results to be fetched later.
    for (auto& pusher : pushers)
        pusher.wait();

    server.restart();
    const auto stored = each(ada.history(project), &SnippetRecord::uuid);
    for (auto& pusher : pushers) {
        for (const QString& uuid : pusher.get())
            EXPECT_EQ(std::ranges::count(stored, uuid), 1);
    }
    // More may be stored than was acknowledged, because the kill can fall between storing and
    // answering. Hence the count is compared with what is stored, which must have no gap.
    EXPECT_EQ(ada.push(project, "next").as<SyncInfoV2>().commitCount, std::ssize(stored) + 1);
}

/// From now on the process can open no further file, socket or connection.
void takeLastDescriptors(qint64 processId) {
    // The entries are links named by descriptor number. The System filter is needed to list those
    // that lead to sockets and pipes, which are not ordinary files.
    std::set<int> open;
    for (const QString& name :
         QDir(QString("/proc/%1/fd").arg(processId)).entryList(QDir::NoDotAndDotDot | QDir::System))
        open.insert(name.toInt());
    // A new descriptor gets the lowest free number, which must be below the limit. With 0, 1, 2
    // and 5 open the limit becomes 3: the next open fails, while 5 keeps working although it is
    // above the limit.
    int lowestFree = 0;
    while (open.contains(lowestFree))
        ++lowestFree;
    const rlimit limit{rlim_t(lowestFree), rlim_t(lowestFree)};
    ASSERT_EQ(prlimit(pid_t(processId), RLIMIT_NOFILE, &limit, nullptr), 0);
}

TEST_P(History, AcknowledgesEveryStoredPushWhenTheServerHasNoDescriptorLeft) {
    // So that each worker has its connection to the database before the descriptors run out: more pushers at once
    // than there are workers for them.
    std::vector<std::future<void>> pushers;
    for (int index = 0; index < 64; ++index) {
        // The sign-in runs here, on the test's own thread, and the client moves into the task.
        // Pushing changes the client, so the lambda has to be mutable.
        pushers.push_back(std::async(std::launch::async, [this, client = signedIn(ADA)]() mutable {
            for (int push = 0; push < 5; ++push)
                client.push(project, newGuid());
        }));
    }
    // Waits for the pushers: the destructor of a future from std::async blocks until its task has
    // ended.
    pushers.clear();
    ada.push(project, newGuid());
    takeLastDescriptors(server.processId());

    std::vector<QString> acknowledged;
    std::vector<QString> refused;
    for (int push = 0; push < 20; ++push) {
        const QString uuid = newGuid();
        (ada.push(project, uuid).code() == 0 ? acknowledged : refused).push_back(uuid);
    }
    // Without a single success the last loop would check nothing and the test would pass for no
    // reason.
    EXPECT_THAT(acknowledged, testing::Not(IsEmpty()));
    // Read from the database by the test's own process, which the limit does not touch. A refused
    // push must have left nothing behind, just as an acknowledged one must be there.
    QStringList stored;
    for (const server::Row& row : sql("SELECT uuid FROM snippets"))
        stored << row.text("uuid");
    for (const QString& uuid : refused)
        EXPECT_FALSE(stored.contains(uuid)) << "refused, but stored: " << uuid;
    for (const QString& uuid : acknowledged)
        EXPECT_TRUE(stored.contains(uuid)) << uuid;
}

TEST(ServersOnOnePostgres, TakeConcurrentPushesAndServeTheSameGaplessOrder) {
    constexpr size_t PUSHERS = 6;
    constexpr size_t PUSHES = 30;
    // Declared before the servers and so destroyed after them: the database outlives both.
    const TestPostgres postgres;
    const TestServer one({{"server.database", postgres.url()}});
    const TestServer other({{"server.database", postgres.url()}});
    ApiClient reader(one.address());
    reader.registerAs("ada@example.org");
    reader.signIn("ada@example.org");
    const QString project = reader.createProject();

    std::vector<std::future<void>> pushers;
    for (size_t index = 0; index < PUSHERS; ++index) {
        // The address is chosen while the task is being made. Inside the task index would be a
        // reference to a loop variable that has moved on by then. Three pushers go to either
        // server.
        pushers.push_back(std::async(std::launch::async, [&, address = (index % 2 ? one : other).address()] {
            ApiClient client(address);
            client.signIn("ada@example.org");
            for (size_t push = 0; push < PUSHES; ++push)
                EXPECT_EQ(client.push(project, newGuid()).code(), 0);
        }));
    }

    // A client that keeps asking for what is after its newest stamp misses nothing.
    std::vector<SnippetRecord> followed;
    // Asks only for what is after the newest stamp seen. If a snippet became visible after one
    // with a higher stamp, it would be skipped for good and the total of 1 + 6 * 30 = 181 never
    // reached.
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto news = reader.history(project, followed.empty() ? 0 : followed.back().createdMillis);
            followed.insert(followed.end(), news.begin(), news.end());
            return followed.size() == 1 + PUSHERS * PUSHES;
        },
        std::chrono::minutes(2)));
    const auto stamps = each(followed, &SnippetRecord::createdMillis);
    // Looks for a neighbour that is not larger than the one before it. Equal stamps count as a
    // failure too, since a client that asks for what is after the first would miss the second.
    EXPECT_EQ(std::ranges::adjacent_find(stamps, std::greater_equal()), stamps.end());

    // The session and its page snapshot, both made by one process, hold in the other.
    reader.get(ApiPaths::GET_ACTIONS_PAGE_INFO, {{"uuid", project}, {"pageSizeBytes", "1000000"}});
    // The full address sends the same client, and with it the same session, to the other server.
    const auto whole =
        reader.get(other.address() + '/' + ApiPaths::GET_ACTIONS_PAGE + "?pgNo=0").as<std::vector<SnippetRecord>>();
    EXPECT_EQ(each(whole, &SnippetRecord::uuid), each(followed, &SnippetRecord::uuid));

    // Then one process has that page built ahead, while the session moves on to another download in the other.
    const QString next = reader.createProject();
    reader.push(next, "next");
    reader.get(other.address() + '/' + ApiPaths::GET_ACTIONS_PAGE_INFO + "?pageSizeBytes=1000000&uuid=" + next);
    const auto nextPage =
        reader.get(one.address() + '/' + ApiPaths::GET_ACTIONS_PAGE + "?pgNo=0").as<std::vector<SnippetRecord>>();
    // The first is the initial snippet of the new project, whose uuid the test does not know. A
    // page of the earlier download would hold 181 records instead.
    EXPECT_THAT(each(nextPage, &SnippetRecord::uuid), ElementsAre(testing::_, "next"));
}

} // namespace

} // namespace lumetra::test
