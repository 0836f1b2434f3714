/*
 * Calls endpoint functions against a scripted server and compares the query and body that went out
 * with exact strings, names and order included. The fixture sets fixed device and session ids, so
 * they can stand in the expected text. The checks look only at the server's latest request, so
 * each must follow its own call before another one is sent.
 */
#include "NetFixture.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/net/endpoints/FileEndpoints.h"
#include "sync/net/endpoints/MacroEndpoints.h"
#include "sync/net/endpoints/PreferenceEndpoints.h"
#include "sync/net/endpoints/SnippetEndpoints.h"
#include "sync/net/endpoints/TelemetryEndpoints.h"
#include "sync/net/endpoints/VitalsEndpoints.h"

#include <QRegularExpression>

namespace lumetra::test {
namespace {

/// The fields that a request has only sometimes, and those that our server would not miss.
struct RequestForm : ScriptedFixture {
    RequestForm() {
        net.identity.deviceId = "dev";
        net.identity.sessionId = "run";
    }

    /// The latest request as "query | body".
    QString sent() const { return server.requests.last().query + " | " + server.requests.last().body; }
    // Cuts each value from its equals sign up to the next ampersand or space, so "a=1&b=2 | "
    // becomes "a&b | ". This checks names and order without fixing the values.
    QString sentNames() const { return sent().remove(QRegularExpression("=[^& ]*")); }
};

TEST_F(RequestForm, SignInsCarryEverythingInTheQueryAndOnlyADigestOfThePassword) {
    errorOf(LoginNetworkDataSource::doLogin);
    EXPECT_EQ(sentNames(), "email&password&locale&deviceId&deviceBrand&deviceName&deviceType&pcbversion&os&version | ");
    EXPECT_TRUE(sent().startsWith("email=ada%40example.org&password=9098b617171e5464c43a69093fed6963&"));

    // The token sign-in still sends the digest of the stored password but leaves the email empty.
    // The slash in the token must be escaped, so t/1 arrives as t%2F1.
    errorOf(LoginNetworkDataSource::doLoginWithToken, "t/1");
    EXPECT_EQ(sent(), "email=&password=9098b617171e5464c43a69093fed6963&locale=&os=VANTA3D&deviceType=&version=&"
                      "pcbversion=&deviceId=dev&deviceBrand=&deviceName=&accessToken=t%2F1 | ");
}

TEST_F(RequestForm, TheHeartbeatNamesAProjectOnlyWithItsHead) {
    answerAll(200, "");
    EXPECT_EQ(resultOf(HeartbeatNetworkDataSource::get, "p", 7, "h"), std::vector{ResponseAction::NONE});
    EXPECT_EQ(sent(), "projectUuid=p&lastCommitMillis=7&myHead=h&instanceId=dev&sessionId=run | ");
    net.identity.sessionLoggingEnabled = false;
    // An empty head drops the project's uuid and commit time as well, though both are passed.
    // Switching off session logging drops the session id.
    resultOf(HeartbeatNetworkDataSource::get, "p", 7, "");
    EXPECT_EQ(sent(), "instanceId=dev | ");
}

TEST_F(RequestForm, OptionalFieldsAreLeftOut) {
    errorOf(UserPreferenceNetworkDataSource::push, UserPreferenceType::USER_PREFERENCE, "", "x");
    EXPECT_EQ(sent(), " | type=USER_PREFERENCE&data=x");
    errorOf(SnippetGetNetworkDataSource::get, "p", 7, "");
    EXPECT_EQ(sent(), "uuid=p&lastCommitMillis=7&truncatablePairs=true | ");
    // The empty search text is still sent as a name without a value, and the categories keep the
    // order given, 3 before 1.
    errorOf(MacroListNetworkDataSource::getMacros, std::vector<MacroCategory>{{.id = 3}, {.id = 1}}, "");
    EXPECT_EQ(sent(), "searchQuery=&categoryIds=3&categoryIds=1 | ");

    errorOf(SvgExportNetworkDataSource::doExport, SvgDescription{.needImmediateReference = false});
    EXPECT_TRUE(sent().endsWith("&requestedDpi=300&requestedType=PNG&needImmediateReference=False"));
    // By default x_seq follows at the end; with the flag set to false, as above, it is left out.
    errorOf(SvgExportNetworkDataSource::doExport, SvgDescription{});
    EXPECT_TRUE(sentNames().endsWith("&needImmediateReference&x_seq"));
}

TEST_F(RequestForm, OnlyPublicAnalyticsCarryTheClientToken) {
    const QByteArray token = net.identity.getAuthToken().toLatin1();
    resultOf(AnalyticsEventNetworkDataSource::send, false, "x");
    // The ids travel in the body and the token in a header, so both places are checked for the two
    // kinds of event.
    EXPECT_EQ(sent(), " | data=x&deviceId=dev&sessionId=run");
    EXPECT_TRUE(server.requests.last().headers.contains(token));
    resultOf(AnalyticsEventNetworkDataSource::send, true, "x");
    EXPECT_EQ(sent(), " | data=x");
    EXPECT_FALSE(server.requests.last().headers.contains(token));
}

} // namespace
} // namespace lumetra::test
