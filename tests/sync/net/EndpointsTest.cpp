#include "NetFixture.h"
#include "base/Guid.h"
#include "base/PcbResourceManager.h"
#include "platform/CredentialStore.h"
#include "protocol/ApiPaths.h"
#include "support/ApiClient.h"
#include "support/FaultProxy.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TestAccount.h"
#include "support/TestServer.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/net/endpoints/FileEndpoints.h"
#include "sync/net/endpoints/MacroEndpoints.h"
#include "sync/net/endpoints/PreferenceEndpoints.h"
#include "sync/net/endpoints/ProjectEndpoints.h"
#include "sync/net/endpoints/SnippetEndpoints.h"
#include "sync/net/endpoints/TelemetryEndpoints.h"
#include "sync/net/endpoints/VitalsEndpoints.h"
#include "sync/session/Login.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace lumetra::test {
namespace {

using namespace PcbErrorConstants;

constexpr auto PROBE_LIBRARY = R"(<eagle><drawing><library><packages><package name="TESTPOINT">
    <pad name="1" x="0" y="0" drill="1"/></package></packages></library></drawing></eagle>)";

struct Endpoints : NetFixture {
    Endpoints() {
        configuration.serverUrl = server.address();
        signUp("Ada");
    }

    static QStringList namesIn(ProjectListType list) {
        QStringList names;
        for (const ProjectMeta& project : resultOf(ProjectListNetworkDataSource::getList, list))
            names << project.name;
        return names;
    }

    static QString picture() {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data().toBase64();
    }

    static std::shared_ptr<SnippetRecord> newSnippet(const QString& text) {
        return std::make_shared<SnippetRecord>(
            SnippetRecord{.snippet = text,
                          .createdClient = PcbDateTimeConverter::toString(QDateTime::currentDateTime()),
                          .uuid = newGuid()});
    }

    static std::optional<qint64> push(const ProjectMeta& project, const std::shared_ptr<SnippetRecord>& snippet) {
        Outcome<SyncInfoV2> outcome;
        SnippetPushNetworkDataSource::push(project.uuid, snippet, outcome);
        return outcome.errorCode();
    }

    static void loseSession() { HttpClient::Instance().clearCookies(); }

    TestServer server;
};

TEST_F(Endpoints, CallsThatLostTheirSessionEachGetTheirOwnAnswer) {
    const std::array projects{createProject("Amp"), createProject("Clock"), createProject("Radio")};
    loseSession();
    std::array<Outcome<ProjectMeta>, 3> outcomes;
    for (size_t i = 0; i < projects.size(); ++i)
        ProjectMetaNetworkDataSource::getSingle(projects[i].uuid, outcomes[i]);
    for (size_t i = 0; i < projects.size(); ++i)
        EXPECT_EQ(outcomes[i].value().name, projects[i].name);

    loseSession();
    EXPECT_EQ(resultOf(ProjectMetaNetworkDataSource::deleteSingle, projects[0]), DeletionState::MOVED_TO_TRASH);
}

TEST_F(Endpoints, ALostReplyNeitherRemovesATrashedProjectNorDoublesACopy) {
    FaultProxy proxy(server.address());
    configuration.serverUrl = proxy.url();
    const ProjectMeta project = createProject("Amp");

    proxy.inject(FaultProxy::Fault::DropReply, "duplicateProject", 1);
    EXPECT_EQ(errorOf(ProjectDuplicateNetworkDataSource::duplicateProject, project.uuid), ClientErrors::NO_REPLY);
    EXPECT_EQ(namesIn(ProjectListType::OWN).size(), 2);

    proxy.inject(FaultProxy::Fault::DropReply, "deleteMeta", 1);
    EXPECT_EQ(errorOf(ProjectMetaNetworkDataSource::deleteSingle, project), ClientErrors::NO_REPLY);
    EXPECT_EQ(namesIn(ProjectListType::TRASHED), QStringList{"Amp"});
    EXPECT_EQ(proxy.count("deleteMeta"), 1);
}

TEST_F(Endpoints, NoLogLineHoldsASecretOrAQuery) {
    const LogCapture log;
    const QString sessionId = resultOf(Login::doStandardLogin).sessionId;
    resultOf(UserDataChangeNetworkDataSource::changeName, "Ada L");
    server.kill();
    EXPECT_EQ(errorOf(UserNetworkDataSource::getUserData), ClientErrors::NO_REPLY);

    EXPECT_TRUE(log.contains("login ERROR"));
    for (const QString& secret : {sessionId, net.loginData.pass(), net.loginData.getEncryptedPass(), QString("?")})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

TEST_F(Endpoints, ARefusedRegistrationOrSignInIsAnError) {
    const TestAccount ada = accountOf("Ada");
    EXPECT_EQ(errorOf(RegisterNetworkDataSource::registerUser, RegisterDto{"Other", ada.email, "secret"}),
              USER_IS_EXISTS.code);

    net.loginData.setCredentials(ada.email, "wrong");
    EXPECT_EQ(errorOf(Login::doStandardLogin), 401);
    net.loginData.loadCurrentUserAndPassFromStorage();
    EXPECT_EQ(net.loginData.pass(), ada.password);
}

TEST_F(Endpoints, ASignInThatEndsAfterSigningOutLeavesNoSession) {
    Outcome<LoginObject> login;
    Login::doStandardLogin(login);
    net.loginData.signOut();
    EXPECT_EQ(login.errorCode(), ClientErrors::SIGNED_OUT.code);
    EXPECT_EQ(errorOf(UserNetworkDataSource::getUserData), 401);
    EXPECT_EQ(Preferences::Instance().getString(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_NAME), "");
}

TEST_F(Endpoints, GuessesFromElsewhereNeverPauseTheSignInOfADeviceThatSignedInBefore) {
    resultOf(Login::doStandardLogin);
    const TestAccount ada = accountOf("Ada");
    for (int index = 0; index < 12; ++index) {
        ApiClient guesser(server.address());
        guesser.transfer().set(CURLOPT_INTERFACE, "host!127.0.0." + QString::number(10 + index));
        EXPECT_NE(guesser.signIn(ada.email, "guess").code(), 0);
    }
    ApiClient owner(server.address());
    owner.transfer().set(CURLOPT_INTERFACE, "host!127.0.0.99");
    EXPECT_EQ(owner.signIn(ada.email, ada.password).code(), 1032);

    // As after a restart, which forgets the cookies.
    loseSession();
    EXPECT_EQ(errorOf(Login::doStandardLogin), std::nullopt);
    EXPECT_EQ(resultOf(UserNetworkDataSource::getUserData).email, ada.email);
    net.loginData.signOut();
    EXPECT_EQ(CredentialStore::Instance().get(PreferenceKeys::KEY_SESSION_TOKEN), "");
}

TEST_F(Endpoints, ADeviceWhoseAccountIsPausedByGuessesElsewhereWaitsAndSignsInSilentlyAfterwards) {
    FaultProxy proxy(server.address());
    configuration.serverUrl = proxy.url();
    int refusals = 0;
    QObject::connect(&net.autoLogin, &AutoLogin::credentialsRefused, [&] { ++refusals; });
    const TestAccount ada = accountOf("Ada");
    const auto guess = [&](int host) {
        ApiClient guesser(server.address());
        guesser.transfer().set(CURLOPT_INTERFACE, "host!127.0.0." + QString::number(host));
        return guesser.signIn(ada.email, "guess").code();
    };
    // Enough guesses from elsewhere pause the account's sign-ins for 2 s, and one more after that for 4 s, which
    // leaves a busy machine room for what follows.
    for (int host = 10; host < 20; ++host)
        EXPECT_NE(guess(host), PcbErrorConstants::BAD_PARAMETERS.code);
    ASSERT_TRUE(waitUntil([&] { return guess(20) != PcbErrorConstants::BAD_PARAMETERS.code; }));
    // The device's session has ended, as after a long time away.
    loseSession();
    CredentialStore::Instance().remove(PreferenceKeys::KEY_SESSION_TOKEN);

    EXPECT_EQ(errorOf(UserNetworkDataSource::getUserData), 401);
    ASSERT_EQ(proxy.count(ApiPaths::LOGIN), 1);
    EXPECT_TRUE(proxy.exchanges(ApiPaths::LOGIN)[0].reply.value_or("").contains("Too many failed attempts"));
    EXPECT_FALSE(net.autoLogin.areCredentialsRefused());
    EXPECT_TRUE(net.autoLogin.isPaused());
    // The user is told so, with what the server said is left of the pause.
    const QRegularExpression told(uiText("signin_paused_for", "[1-4] seconds?"));
    EXPECT_TRUE(told.match(net.autoLogin.guessPauseText()).hasMatch()) << net.autoLogin.guessPauseText().toStdString();
    EXPECT_NE(errorOf(UserNetworkDataSource::getUserData), std::nullopt);
    EXPECT_EQ(proxy.count(ApiPaths::LOGIN), 1) << "no sign-in within the pause";

    ASSERT_TRUE(waitUntil([&] { return !net.autoLogin.isPaused(); }));
    EXPECT_EQ(resultOf(UserNetworkDataSource::getUserData).email, ada.email);
    EXPECT_EQ(proxy.count(ApiPaths::LOGIN), 2);
    EXPECT_EQ(refusals, 0);
}

TEST_F(Endpoints, TheSignedInUserChangesOnlyAsTheServerAgrees) {
    const auto& user = net.loginData.pcbUser();
    EXPECT_EQ(errorOf(UserDataChangeNetworkDataSource::changeEmail, registerAccount("Bob").email), EXISTING_EMAIL.code);
    EXPECT_EQ(user->email, "ada@example.org");

    resultOf(UserDataChangeNetworkDataSource::changeName, "Ada & Ω");
    resultOf(UserDataChangeNetworkDataSource::changeImage, picture());
    resultOf(UserEmailChangeNetworkDataSource::changeEmail, "ada+pcb@example.org");
    EXPECT_EQ(user->name, "Ada & Ω");
    EXPECT_NE(user->imageUuid, "");

    // As after a restart: the stored address must be the new one.
    loseSession();
    net.loginData.loadCurrentUserAndPassFromStorage();
    EXPECT_EQ(resultOf(UserNetworkDataSource::getUserData).email, "ada+pcb@example.org");
}

TEST_F(Endpoints, AProjectIsRenamedCopiedTrashedRestoredAndRemoved) {
    using namespace ProjectMetaNetworkDataSource;
    ProjectMeta project = createProject("Amp");
    project.name = "Amp [2] + 50%";
    EXPECT_EQ(resultOf(pushSingle, project).uuid, project.uuid);
    EXPECT_EQ(namesIn(ProjectListType::OWN), QStringList{project.name});
    resultOf(ProjectDuplicateNetworkDataSource::duplicateProject, project.uuid);

    EXPECT_EQ(resultOf(deleteSingle, project), DeletionState::MOVED_TO_TRASH);
    EXPECT_EQ(namesIn(ProjectListType::TRASHED), QStringList{project.name});
    EXPECT_EQ(resultOf(restoreSingle, project), DeletionState::RESTORED);
    EXPECT_EQ(namesIn(ProjectListType::OWN).size(), 2);

    resultOf(deleteSingle, project);
    EXPECT_EQ(resultOf(deleteSingle, project), DeletionState::REMOVED);
    EXPECT_EQ(errorOf(getSingle, project.uuid), V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU.code);
}

TEST_F(Endpoints, ACollaboratorIsAddedSeenOnlineAndRemoved) {
    using namespace ProjectCollaboratorNetworkDataSource;
    const ProjectMeta project = createProject("Amp");
    const TestAccount bob = registerAccount("Bob");
    EXPECT_EQ(errorOf(addCollaborator, project.uuid, "nobody@example.org", AccessControll::READER),
              V3_COLLABORATOR_USER_NOT_FOUND.code);
    EXPECT_EQ(resultOf(addCollaborator, project.uuid, bob.email, AccessControll::READER).getAccessControll(),
              AccessControll::READER);
    EXPECT_EQ(resultOf(getList, project.uuid).size(), 2);
    EXPECT_EQ(resultOf(AssociatedUsersNetworkDataSource::getList).at(0).email, bob.email);

    signIn(bob);
    EXPECT_EQ(namesIn(ProjectListType::RECEIVED), QStringList{"Amp"});
    EXPECT_THAT(resultOf(HeartbeatNetworkDataSource::get, project.uuid, 0, "head"),
                testing::Contains(ResponseAction::PROJECT_SYNC));
    EXPECT_EQ(resultOf(OnlineStateListNetworkDataSource::getList, project.uuid).at(0).device.deviceId,
              net.identity.deviceId);
    const auto snippet = newSnippet(R"({"objects":null})");
    EXPECT_EQ(push(project, snippet), V3_NO_EDIT_ACCESS_TO_PROJECT.code);
    EXPECT_EQ(snippet->pushState, PushState::PUSH_ERROR);

    resultOf(removeCollaborator, project.uuid, bob.email);
    EXPECT_TRUE(resultOf(OnlineStateListNetworkDataSource::getList, project.uuid).empty());
}

TEST_F(Endpoints, SnippetsComeBackAsTheyWerePushed) {
    const ProjectMeta project = createProject();
    const SyncInfoV2 start = resultOf(SyncInfoV2NetworkDataSource::get, project.uuid);
    const auto edit = newSnippet(R"({"objects":[{"uuid":"a+b &=% Ω😀 \a"}]})");
    const auto undo = newSnippet(R"({"objects":[{"uuid":"b"}]})");
    undo->undoPair = edit;
    EXPECT_EQ(push(project, edit), std::nullopt);
    loseSession();
    EXPECT_EQ(push(project, undo), std::nullopt);
    EXPECT_EQ(undo->pushState, PushState::PUSHED);

    const auto info = resultOf(PagedSnippetNetworkDataSource::getPageInfo, project.uuid, start.lastCommitMillis);
    EXPECT_EQ(info.pageDetails, (std::vector<std::vector<QString>>{{edit->uuid, undo->uuid}}));
    // A sign-in between two pages, as after a dropped connection, must not lose the download.
    resultOf(Login::doStandardLogin);
    for (const auto& received :
         {resultOf(PagedSnippetNetworkDataSource::getPage, 0),
          resultOf(SnippetGetNetworkDataSource::get, project.uuid, start.lastCommitMillis, "id")}) {
        ASSERT_EQ(received.size(), 2);
        EXPECT_EQ(received[0].snippet, edit->snippet);
        EXPECT_EQ(received[1].undoPair->uuid, edit->uuid);
    }

    EXPECT_EQ(errorOf(MoveHeadNetworkDataSource::moveHeadTo, project.uuid, undo->uuid, QDateTime::currentDateTime()),
              std::nullopt);
    EXPECT_EQ(errorOf(UndoRedoNetworkDataSource::undo, ""), ClientErrors::NO_ACTIVE_PROJECT.code);
}

TEST_F(Endpoints, APictureIsAddedToAProjectAndDeleted) {
    using PushImageNetworkDataSource::pushImage;
    const ProjectMeta project = createProject();
    const auto images = [&] { return resultOf(ProjectMetaNetworkDataSource::getSingle, project.uuid).images; };
    EXPECT_EQ(errorOf(pushImage, ProjectMeta{}, std::nullopt, PcbImage::Type::COVER, picture()), 9999);

    resultOf(pushImage, project, std::nullopt, PcbImage::Type::PROJECT_OTHER, picture());
    EXPECT_EQ(images().at(0).type, PcbImage::Type::PROJECT_OTHER);
    resultOf(DeleteImageNetworkDataSource::deleteImage, images().at(0), project);
    EXPECT_TRUE(images().empty());
}

TEST_F(Endpoints, APreviewIsRenderedAndAnUploadIsListed) {
    const SvgDescription drawing{
        .svgRaw = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10mm"><circle r="9"/></svg>)",
        .projectName = "Amp Ω",
        .requestedWidthInMm = 10,
        .requestedHeightInMm = 10};
    const QString preview = resultOf(SvgExportNetworkDataSource::doExport, drawing);
    EXPECT_TRUE(waitUntil([&] { return !errorOf(DownloadableGetMetaNetworkDataSource::getMeta, preview); }));

    const ProjectMeta project = createProject();
    const QByteArray emptyArchive = QByteArray("PK\5\6") + QByteArray(18, '\0');
    const QString uuid = resultOf(UploadFileNetworkDataSource::upload, project.uuid, emptyArchive.toBase64());
    const auto files = resultOf(DownloadableGetListNetworkDataSource::getList);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].uuid, uuid);
    EXPECT_EQ(files[0].size, emptyArchive.size());
}

TEST_F(Endpoints, APartIsFoundThroughItsCategory) {
    writeFile(server.dataDir() + "/parts/Bench parts/Probe.lbr", PROBE_LIBRARY);
    server.restart();
    const auto categories = resultOf(MacroCategoryListNetworkDataSource::getCategories, "");
    const auto category = std::ranges::find(categories, "Bench parts", &MacroCategory::name);
    ASSERT_NE(category, categories.end());
    const auto parts = resultOf(MacroListNetworkDataSource::getMacros, std::vector{*category}, "");
    ASSERT_EQ(parts.size(), 1);
    EXPECT_TRUE(resultOf(MacroSingleNetworkDataSource::getSingle, parts[0].id).xml.contains("TESTPOINT"));
}

TEST_F(Endpoints, ReportsAreAcceptedAndAWrongClientTokenIsNot) {
    EXPECT_EQ(errorOf(AnalyticsEventNetworkDataSource::send, true, "[]"), std::nullopt);
    net.loginData.signOut();
    EXPECT_EQ(errorOf(ConnectivityNetworkDataSource::ping), std::nullopt);
    EXPECT_EQ(errorOf(CrashReportingNetworkDataSource::report, "{}"), std::nullopt);
    EXPECT_EQ(errorOf(AnalyticsEventNetworkDataSource::send, false, "[]"), std::nullopt);
    configuration.tokenSalt = "another";
    EXPECT_NE(errorOf(AnalyticsEventNetworkDataSource::send, false, "[]"), std::nullopt);
}

} // namespace
} // namespace lumetra::test
