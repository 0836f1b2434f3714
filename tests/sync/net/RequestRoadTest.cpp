/*
 * Follows requests through the whole client: building the address, sending, signing in after a
 * failure, repeating, and reading the reply into a result or an error. A scripted server plays the
 * other side and records the paths it was asked for, so the tests can tell a repeat or a sign-in
 * from a single attempt. Refused credentials and paused sign-ins are state in net.autoLogin that
 * outlasts a call, so tests with several cases either build on it or enter the credentials anew.
 * The remaining tests cover replies that cannot be read, callers that have gone, the offline mode
 * and the outside services.
 */
#include "NetFixture.h"
#include "base/PcbResourceManager.h"
#include "support/LogCapture.h"
#include "sync/net/RequestBuilder.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/net/endpoints/FileEndpoints.h"
#include "sync/net/endpoints/PreferenceEndpoints.h"
#include "sync/net/endpoints/ProjectEndpoints.h"
#include "sync/net/endpoints/SnapedaNetworkDataSource.h"
#include "sync/net/endpoints/SnippetEndpoints.h"
#include "sync/net/endpoints/TelemetryEndpoints.h"
#include "sync/net/endpoints/VitalsEndpoints.h"
#include "sync/session/Login.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace lumetra::test {
namespace {

using RequestRoad = ScriptedFixture;
using ProjectMetaNetworkDataSource::getSingle;

TEST_F(RequestRoad, KeepsTheValuesOfARepeatedNameTogether) {
    // The second value of a joins the first although b was added in between. In the value of b,
    // plus, space and ampersand are escaped to %2B, %20 and %26, so none of them can be taken for
    // a separator.
    const auto request = RequestBuilder::get("list").addUrlParam("a", 1).addUrlParam("b", "x+y &").addUrlParam("a", 3);
    EXPECT_EQ(request.build().url, server.address().toUtf8() + "/list?a=1&a=3&b=x%2By%20%26");
    // The address already has a query, so the parameter is joined with an ampersand instead of a
    // second question mark. Booleans are written with a capital letter.
    EXPECT_EQ(RequestBuilder().setAbsolutePath("http://host/json?key=1").addUrlParam("b", true).build().url,
              "http://host/json?key=1&b=True");
}

TEST_F(RequestRoad, SignsInAndRepeatsOnceAndReportsTheFirstFailure) {
    struct Case {
        QList<int> statuses;
        std::optional<qint64> error;
        const char* text;
    };
    // With 500, 200, 404 the request fails, the sign-in works and the repeat fails too, yet the
    // caller gets the 500. With 503, 500 the sign-in itself fails, so there is no repeat and the
    // 503 is reported. Status 201 counts as success, but 202 as a failure that starts a sign-in.
    for (const auto& [statuses, error, text] :
         {Case{{201}, std::nullopt, ""}, Case{{401, 200, 200}, std::nullopt, ""},
          Case{{500, 200, 404}, 500, "Internal Server Error"}, Case{{503, 500}, 503, "Currently undefined"},
          Case{{202, 401}, 202, "Accpeted"}}) {
        answerInTurn(statuses);
        Outcome<ProjectMeta> outcome;
        getSingle("p", outcome);
        EXPECT_EQ(outcome.errorCode(), error);
        EXPECT_EQ(outcome.errorText(), text);
        // Each status listed must be used up by exactly one request, so the number of statuses is
        // also the number of paths expected. One request more would be answered with 418 and make
        // the list too long.
        EXPECT_EQ(server.paths(),
                  (QByteArrayList{"v3/project/getMeta", "login", "v3/project/getMeta"}.first(statuses.size())));
    }
}

TEST_F(RequestRoad, RefusedCredentialsAreNotTriedAgainUntilASignInSucceeds) {
    int refusals = 0;
    QObject::connect(&net.autoLogin, &AutoLogin::credentialsRefused, [&] { ++refusals; });
    // The second 401 answers the sign-in, which marks the credentials as refused.
    answerInTurn({401, 401});
    EXPECT_EQ(errorOf(getSingle, "p"), 401);
    // Two successes are waiting in the queue, so a sign-in would work if one were sent. That only
    // the first path arrives shows that the client did not try, and the signal is not repeated
    // either.
    answerInTurn({401, 200, 200});
    EXPECT_EQ(errorOf(getSingle, "p"), 401);
    EXPECT_EQ(server.paths(), QByteArrayList{"v3/project/getMeta"});
    EXPECT_EQ(refusals, 1);

    // A sign-in asked for directly still goes out despite the earlier refusal, and its success
    // lets failed requests sign in again.
    answerInTurn({200});
    resultOf(Login::doStandardLogin);
    answerInTurn({401, 200, 200});
    resultOf(getSingle, "p");
    EXPECT_EQ(server.paths(), (QByteArrayList{"v3/project/getMeta", "login", "v3/project/getMeta"}));
}

TEST_F(RequestRoad, APauseOfTheSignInsIsWaitedOutAndThenTheSameCredentialsAreTried) {
    int refusals = 0;
    QObject::connect(&net.autoLogin, &AutoLogin::credentialsRefused, [&] { ++refusals; });
    struct Case {
        const char* refusal;
        std::chrono::seconds wait;
    };
    for (const auto& [refusal, wait] : {Case{"Too many failed attempts. Try again in 1 s.", std::chrono::seconds(1)},
                                        Case{"Too many failed attempts.", AutoLogin::FIRST_PAUSE}}) {
        bool paused = true;
        bool signedIn = false;
        server.requests.clear();
        // The answer refers to paused and signedIn of this round, so it must be replaced before
        // the next request once the round is over. The next round does this, and so does the step
        // after the loop.
        server.answer = [&, refusal](const ScriptedServer::Request& request) {
            if (request.path != "login")
                return ScriptedServer::Reply{signedIn ? 200 : 401, R"({"data": {}})"};
            // Only the first sign-in of a round is refused: exchange returns the old true once and
            // false from then on.
            if (!std::exchange(paused, false)) {
                signedIn = true;
                return ScriptedServer::Reply{200, R"({"data": {}})"};
            }
            // The refusal comes with HTTP status 200 and the error in the body. A bad email
            // further down has the same error status 1032, so only the message tells a pause from
            // refused credentials.
            return ScriptedServer::Reply{
                200, QString(R"({"data": null, "error": {"status": 1032, "message": "%1"}})").arg(refusal).toUtf8()};
        };
        net.loginData.signOut();
        net.loginData.setCredentials("ada@example.org", "abc");
        // Started before the request that brings the pause, so the time measured cannot be shorter
        // than the pause itself.
        QElapsedTimer sincePause;
        sincePause.start();
        EXPECT_EQ(errorOf(getSingle, "p"), 401) << refusal;
        EXPECT_FALSE(net.autoLogin.areCredentialsRefused()) << refusal;
        EXPECT_TRUE(net.autoLogin.isPaused()) << refusal;

        // Within the pause no sign-in goes out; after it, one does, with the credentials that the server paused.
        EXPECT_EQ(errorOf(getSingle, "p"), 401) << refusal;
        // Two calls made three requests: the first call asked and tried to sign in, the second
        // only asked.
        EXPECT_EQ(server.paths(), (QByteArrayList{"v3/project/getMeta", "login", "v3/project/getMeta"})) << refusal;
        ASSERT_TRUE(waitUntil([&] { return !net.autoLogin.isPaused(); })) << refusal;
        EXPECT_GE(sincePause.elapsed(), std::chrono::milliseconds(wait).count()) << refusal;
        resultOf(getSingle, "p");
        // Skips the three requests made during the pause; what is left is a full round of request,
        // sign-in and repeat.
        EXPECT_EQ(server.paths().mid(3), (QByteArrayList{"v3/project/getMeta", "login", "v3/project/getMeta"}))
            << refusal;
    }
    // Neither round may report the credentials as refused, since the user would then be asked for
    // a password that is right.
    EXPECT_EQ(refusals, 0);

    // Any other refusal of the sign-in is one of the credentials, as before.
    server.answer = [](const ScriptedServer::Request& request) {
        if (request.path != "login")
            return ScriptedServer::Reply{401, {}};
        return ScriptedServer::Reply{
            200, R"({"data": null, "error": {"status": 1032, "message": "Email adress is not valid!"}})"};
    };
    net.loginData.signOut();
    net.loginData.setCredentials("ada@example", "abc");
    // Which code is reported does not matter here, only that the call fails and what state it
    // leaves behind.
    EXPECT_NE(errorOf(getSingle, "p"), std::nullopt);
    EXPECT_TRUE(net.autoLogin.areCredentialsRefused());
    EXPECT_FALSE(net.autoLogin.isPaused());
    EXPECT_EQ(refusals, 1);
}

TEST_F(RequestRoad, APauseOfTheSignInsAfterGuessesIsToldWithTheTimeThatTheServerNamed) {
    struct Case {
        int status;
        const char* message;
        QString told;
    };
    // The expected text is used as a regular expression. A pause of 45 s may have counted down a
    // little before it is read, so 40 to 45 seconds are accepted.
    const auto pausedFor = [](const char* wait) { return uiText("signin_paused_for", wait); };
    for (const auto& [status, message, told] :
         {Case{200, "Too many failed attempts. Try again in 45 s.", pausedFor("4[0-5] seconds")},
          Case{200, "Too many failed attempts. Try again in 75 s.", pausedFor("about a minute")},
          // Longer than the device waits before it asks again: what counts is the server's own figure.
          Case{200, "Too many failed attempts. Try again in 600 s.", pausedFor("about 10 minutes")},
          Case{200, "Too many failed attempts.", uiText("signin_paused")},
          // Too many requests need not be guesses, and other refusals are no pause.
          Case{429, "", ""}, Case{200, "Email adress is not valid!", ""}}) {
        server.answer = [status, message](const ScriptedServer::Request& request) {
            if (request.path != "login")
                return ScriptedServer::Reply{401, {}};
            return ScriptedServer::Reply{
                status, QString(R"({"data": null, "error": {"status": 1032, "message": "%1"}})").arg(message).toUtf8()};
        };
        // Entering the credentials anew ends the pause of the case before. Without this the next
        // case would send no sign-in and would see the old pause.
        net.loginData.signOut();
        net.loginData.setCredentials("ada@example.org", "abc");
        int changes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&net.autoLogin, &AutoLogin::pauseChanged, [&] { ++changes; });
        EXPECT_EQ(errorOf(getSingle, "p"), 401) << message;
        EXPECT_EQ(net.autoLogin.isPausedByGuesses(), !told.isEmpty()) << message;
        // The anchors make the whole text count. For a case without a guess pause the pattern is
        // ^$, which matches only an empty text.
        EXPECT_TRUE(QRegularExpression('^' + told + '$').match(net.autoLogin.guessPauseText()).hasMatch())
            << net.autoLogin.guessPauseText().toStdString();
        EXPECT_EQ(changes, told.isEmpty() ? 0 : 1) << message;
        // The counter lives for one round only, so the connection to it must end here; a signal in
        // the next round would otherwise write to a variable that is gone.
        QObject::disconnect(counting);
    }

    // The words end with the pause, and with a sign-in that works before it is over.
    for (const int seconds : {1, 600}) {
        // The flag lives inside the answer, so the first sign-in is refused and later ones
        // succeed. Everything else stays at 401, which is what makes getSingle try to sign in.
        server.answer = [seconds, paused = true](const ScriptedServer::Request& request) mutable {
            if (request.path == "login" && std::exchange(paused, false)) {
                return ScriptedServer::Reply{200,
                                             QString(R"({"data": null, "error": {"status": 1032, )"
                                                     R"("message": "Too many failed attempts. Try again in %1 s."}})")
                                                 .arg(seconds)
                                                 .toUtf8()};
            }
            return ScriptedServer::Reply{request.path == "login" ? 200 : 401, R"({"data": {}})"};
        };
        net.loginData.signOut();
        net.loginData.setCredentials("ada@example.org", "abc");
        errorOf(getSingle, "p");
        ASSERT_TRUE(net.autoLogin.isPausedByGuesses());
        bool told = false;
        // Connected only after the pause has begun, so that told reports its end and not its
        // start.
        const QMetaObject::Connection telling =
            QObject::connect(&net.autoLogin, &AutoLogin::pauseChanged, [&] { told = true; });
        if (seconds == 1)
            ASSERT_TRUE(waitUntil([&] { return told; }));
        else
            resultOf(Login::doStandardLogin);
        QObject::disconnect(telling);
        EXPECT_TRUE(told) << seconds;
        EXPECT_FALSE(net.autoLogin.isPausedByGuesses()) << seconds;
        EXPECT_EQ(net.autoLogin.guessPauseText(), "") << seconds;
    }
}

TEST_F(RequestRoad, RepeatsWhatMustNotHappenTwiceOnlyAfterStatus401) {
    const ProjectMeta project{.uuid = "p"};
    // The endpoints take different arguments, so each is wrapped in a call without any, and one
    // loop can treat them alike.
    const std::vector<std::function<void()>> calls{
        [&] { errorOf(ProjectMetaNetworkDataSource::deleteSingle, project); },
        [&] { errorOf(ProjectMetaNetworkDataSource::pushSingle, ProjectMeta{}); },
        [&] { errorOf(ProjectDuplicateNetworkDataSource::duplicateProject, "p"); },
        [&] { errorOf(PushImageNetworkDataSource::pushImage, project, std::nullopt, PcbImage::Type::COVER, "AA=="); },
        [&] { errorOf(UploadFileNetworkDataSource::upload, "p", "AA=="); },
        [&] { errorOf(SvgExportNetworkDataSource::doExport, SvgDescription{}); },
        [&] { errorOf(UndoRedoNetworkDataSource::undo, "p"); },
    };
    for (const auto& call : calls) {
        // After a 504 the server may have carried out the request already, so a repeat could
        // delete, upload or undo twice. The waiting 200s would let a sign-in and a repeat succeed,
        // and the count would then be 3.
        answerInTurn({504, 200, 200});
        call();
        EXPECT_EQ(server.requests.size(), 1) << server.paths().first().toStdString();
        // A 401 turns the request away, so here the sign-in and the repeat are wanted: request,
        // sign-in, request.
        answerInTurn({401, 200, 200});
        call();
        EXPECT_EQ(server.requests.size(), 3) << server.paths().first().toStdString();
    }
}

TEST_F(RequestRoad, NeverSignsInForWhatNeedsNoSession) {
    // Points the geolocation service at the scripted server too, so that its request is answered
    // with 401 and recorded like the others.
    configuration.geolocationUrl = server.address() + "/where";
    answerAll(401, "");
    EXPECT_EQ(errorOf(ConnectivityNetworkDataSource::ping), 401);
    EXPECT_EQ(errorOf(RegisterNetworkDataSource::registerUser, RegisterDto{}), 401);
    EXPECT_EQ(errorOf(AnalyticsEventNetworkDataSource::send, false, "[]"), 401);
    EXPECT_EQ(errorOf(IpApiNetworkDataSource::get), 401);
    EXPECT_FALSE(server.paths().contains("login"));
}

TEST_F(RequestRoad, OverlappingSignInsShareOneRequest) {
    answerInTurn({200});
    std::array<Outcome<>, 3> outcomes;
    // All three are started before the first result is read, so they overlap. The queue holds a
    // single 200; a second sign-in would get 418 and its outcome would fail.
    for (auto& outcome : outcomes)
        net.autoLogin.doAutoLogin(outcome);
    for (const auto& outcome : outcomes)
        EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(server.paths(), QByteArrayList{"login"});
}

TEST_F(RequestRoad, ARefusalOrAnUnreadableReplyIsAnErrorAndIsNotRepeated) {
    const qint64 unreadable = ClientErrors::UNREADABLE_REPLY.code;
    // Every reply has HTTP status 200, so the verdict comes from the body alone. An error in the
    // body wins over the data beside it, and data of the wrong type, such as a word for the id, is
    // unreadable like no data at all.
    const std::pair<const char*, qint64> cases[]{
        {R"({"data": {}, "error": {"status": 4711, "message": "no"}})", 4711},
        {"", unreadable},
        {"<html>", unreadable},
        {"{}", unreadable},
        {R"({"data": {"id": "seven"}})", unreadable},
    };
    for (const auto& [body, code] : cases) {
        answerAll(200, body);
        EXPECT_EQ(errorOf(getSingle, "p"), code) << body;
    }
    // The requests are not cleared between the cases, so one for each case means that nothing was
    // repeated and no sign-in was sent.
    EXPECT_EQ(server.requests.size(), std::ssize(cases));
}

TEST_F(RequestRoad, APageIsReadWholeOrNotAtAll) {
    const qint64 unreadable = ClientErrors::UNREADABLE_REPLY.code;
    struct Case {
        const char* body;
        std::optional<qint64> error;
        std::vector<const char*> uuids;
    };
    // In the first page the name uuid occurs twice in one record, and the later value b counts.
    // One bad record spoils the whole page, even after a good one. A readable error, here 3000, is
    // reported although its data is bad, but an error whose status is text makes the reply
    // unreadable.
    const Case cases[]{
        {R"({"data": [{"uuid": "a", "user": {"name": "Ada"}}, {"uuid": "x", "uuid": "b"}]})", std::nullopt, {"a", "b"}},
        {R"({"data": [{"uuid": "a"}, {"uuid": "b"}])", unreadable, {}},
        {R"({"data": [{"uuid": "a"}, {"head": "yes"}]})", unreadable, {}},
        {R"({"data": {"uuid": "a"}})", unreadable, {}},
        {R"({"data": null})", unreadable, {}},
        {R"({"data": [{"head": "yes"}], "error": {"status": 3000, "message": "gone"}})", 3000, {}},
        {R"({"data": [], "error": {"status": "3000"}})", unreadable, {}},
    };
    for (const auto& [body, error, uuids] : cases) {
        answerAll(200, body);
        Outcome<std::vector<SnippetRecord>> page;
        PagedSnippetNetworkDataSource::getPage(0, page);
        EXPECT_EQ(page.errorCode(), error) << body;
        if (!error) {
            // Compares the uuid of each record with the expected list in order; a different number
            // of records fails as well.
            EXPECT_TRUE(std::ranges::equal(page.value(), uuids, {}, &SnippetRecord::uuid)) << body;
            EXPECT_EQ(page.value().front().user->name, "Ada");
        }
    }
}

TEST_F(RequestRoad, SomeRepliesMayBeEmptyOrStrange) {
    // The same body is unreadable for getSingle, but here it stands for no stored preference and
    // for an empty list.
    answerAll(200, "{}");
    EXPECT_FALSE(resultOf(UserPreferenceNetworkDataSource::get, UserPreferenceType::USER_PREFERENCE, ""));
    EXPECT_TRUE(resultOf(OnlineStateListNetworkDataSource::getList, "p").empty());
    // An answer that is not understood becomes the result ERROR of a call that succeeded, not a
    // failure of the request.
    answerAll(200, R"({"data": "removed"})");
    EXPECT_EQ(resultOf(ProjectMetaNetworkDataSource::deleteSingle, ProjectMeta{}), DeletionState::ERROR);
}

TEST_F(RequestRoad, WithoutCredentialsAFailureOpensTheLoginScene) {
    net.loginData.signOut();
    answerAll(401, "");
    EXPECT_EQ(errorOf(getSingle, "p"), 401);
    // The scene may change after the error has been reported, so the test waits for it.
    EXPECT_TRUE(waitUntil([] { return SceneManager::Instance().activeScene() == PcbLevels::LOGIN_PG; }));
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(RequestRoad, WhatOneUserAskedForIsNotRepeatedForTheNext) {
    answerAll(401, "");
    Outcome<ProjectMeta> outcome;
    getSingle("p", outcome);
    // The user changes after the request has started but before its outcome is read. The new
    // credentials could be used for a sign-in, so the single request shows that the 401 is left
    // with the user who caused it.
    net.loginData.signOut();
    net.loginData.setCredentials("bob@example.org", "other");
    EXPECT_EQ(outcome.errorCode(), 401);
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(RequestRoad, ACallerThatHasGoneHearsNothingAndCausesNoSignIn) {
    answerAll(401, "");
    bool heard = false;
    {
        // The screen is the context of both callbacks and is destroyed at the end of this block,
        // before the test waits for the reply.
        QObject screen;
        getSingle("p", {&screen, [&](const auto&) { heard = true; }, [&](qint64, const auto&) { heard = true; }});
    }
    // Waits until the reply has come in, since silence before that would prove nothing. The
    // counter goes up for any reply, even this 401.
    ASSERT_TRUE(waitUntil([&] { return net.interceptor.responseCounterSuccess == 1; }));
    EXPECT_FALSE(heard);
    EXPECT_EQ(net.interceptor.requestCounter, 1);
}

TEST_F(RequestRoad, TheOfflineModeRefusesInsideTheCallButLetsFilesThrough) {
    configuration.offlineUser = "bench";
    configuration.offlinePassword = "1234";
    net.loginData.setCredentials("bench", "1234");

    Outcome<ProjectMeta> outcome;
    getSingle("p", outcome);
    // Checked before the error is read, because the refusal must already have been delivered when
    // getSingle returns.
    EXPECT_EQ(outcome.calls(), 1);
    EXPECT_EQ(outcome.errorCode(), 999);
    EXPECT_EQ(net.interceptor.requestCounter, 0);

    // The length is given because the bytes contain a zero, at which the text would otherwise end
    // after PK. The file must come back byte for byte.
    const QByteArray archive("PK\0\xff", 4);
    answerAll(200, archive);
    EXPECT_EQ(resultOf(SnapedaNetworkDataSource::downloadFile, server.address() + "/part.zip"), archive);
}

TEST_F(RequestRoad, AnnouncesTheFirstReplyOnceWhateverItsStatus) {
    int announced = 0;
    QObject::connect(&net.interceptor, &RequestInterceptor::firstSuccessfulResponse, [&] { ++announced; });

    // An address at which no server is expected to answer: a failed connection is not a reply and
    // must not be announced.
    configuration.serverUrl = "http://127.0.0.1:1";
    EXPECT_EQ(errorOf(ConnectivityNetworkDataSource::ping), ClientErrors::NO_REPLY);
    EXPECT_EQ(announced, 0);

    configuration.serverUrl = server.address();
    // The 500 is already a reply and is announced; the 200 that follows is the second one and is
    // not.
    answerInTurn({500, 200});
    EXPECT_EQ(errorOf(ConnectivityNetworkDataSource::ping), 500);
    EXPECT_EQ(announced, 1);
    resultOf(ConnectivityNetworkDataSource::ping);
    EXPECT_EQ(announced, 1);
}

TEST_F(RequestRoad, AsksForADelayOnlyWhenTheSwitchIsOn) {
    answerAll(200, "[NONE]");
    for (const bool enabled : {false, true}) {
        net.interceptor.delays.enabled = enabled;
        resultOf(HeartbeatNetworkDataSource::get, "", 0, "");
        // Header names ignore case, so the headers are put in lower case before the search.
        EXPECT_EQ(server.requests.last().headers.toLower().contains("pcb-response-delay-secs: 1\r\n"), enabled);
    }
}

TEST_F(RequestRoad, ReadsThePlainRepliesOfTheOutsideServicesAndLogsNoToken) {
    // Set up before the first call, so that it catches the log of every request in this test.
    const LogCapture log;
    Outcome<SnapedaSearchResponse> unset;
    SnapedaNetworkDataSource::search("NE555", unset);
    EXPECT_EQ(unset.errorCode(), ClientErrors::NOT_CONFIGURED.code);

    configuration.partsServiceUrl = server.address();
    configuration.partsServiceToken = "s3cret";
    // These services send their fields at the top level, without the data wrapper that our server
    // uses.
    answerAll(200, R"({"hits": 1, "results": [{"part_number": "NE555P", "package": {"name": "DIP-8"}}]})");
    Outcome<SnapedaSearchResponse> found;
    SnapedaNetworkDataSource::search("NE555", found);
    EXPECT_EQ(found.value().results.at(0).package.name, "DIP-8");
    EXPECT_EQ(server.requests.last().query, "q=NE555&token=s3cret&page=1");

    // The download address carries the secret in its own query, so hiding only the token parameter
    // of our requests would not keep it out of the log.
    answerAll(200, R"({"url": ")" + server.address().toUtf8() + R"(/part.zip?key=s3cret"})");
    const QString url = resultOf(SnapedaNetworkDataSource::downloadOne, "NE555P", "Acme").url;
    EXPECT_EQ(server.requests.last().query, "token=s3cret&format=eagle&part_number=NE555P&manufacturer=Acme");
    answerAll(404, "");
    EXPECT_EQ(errorOf(SnapedaNetworkDataSource::downloadFile, url), 404);
    // Shows that the failed download was logged at all; otherwise the next check would pass on an
    // empty log.
    EXPECT_TRUE(log.contains("part.zip"));
    EXPECT_FALSE(log.contains("s3cret"));

    configuration.geolocationUrl = server.address() + "/json";
    answerAll(200, R"({"status": "fail"})");
    // A status of fail inside the body is handed to the caller as data and is not turned into an
    // error.
    EXPECT_EQ(resultOf(IpApiNetworkDataSource::get).at("status"), "fail");
}

} // namespace
} // namespace lumetra::test
