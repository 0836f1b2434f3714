#pragma once

#include "support/TestServer.h"

#include <chrono>
#include <memory>

namespace lumetra::test {

/// What Google does for a sign-in, on a loopback port and a thread of its own: the consent page, the token address,
/// the token information and the profile. Its consent page asks nothing and redirects at once.
class GoogleStandIn {
public:
    static constexpr auto CLIENT_ID = "lumetra-test-client";
    static constexpr auto CLIENT_SECRET = "lumetra-test-secret";
    static constexpr auto RELAY_PASSWORD = "lumetra-test-relay";

    static constexpr auto CONSENT_PATH = "/o/oauth2/auth";
    static constexpr auto TOKEN_PATH = "/oauth2/v3/token";
    static constexpr auto TOKEN_INFO_PATH = "/oauth2/v3/tokeninfo";
    static constexpr auto PROFILE_PATH = "/oauth2/v1/userinfo";

    /// Who sits at the browser, and how Google behaves.
    struct Behaviour {
        QString email = "grace@example.org";
        QString name = "Grace Hopper";
        bool emailIsVerified = true;
        bool consents = true;
        /// Google wants the secret for a refresh as well.
        bool refreshNeedsSecret = true;
        /// Anything but 200 is answered to every profile request with a valid token.
        int profileStatus = 200;
        /// How long each answer of the token, token information and profile addresses takes.
        std::chrono::milliseconds delay{0};
    };

    GoogleStandIn();
    ~GoogleStandIn();

    /// As in "http://127.0.0.1:40123"; a path follows.
    QString origin() const;
    /// What makes a `TestServer` use this stand-in.
    TestServer::Settings serverSettings() const;

    void setBehaviour(const Behaviour& behaviour);
    /// An access token for the current user, as if `clientId` had been given a consent.
    QString issueToken(const QString& clientId = CLIENT_ID);
    void expireAccessTokens();
    int requestCount(const char* path) const;

    /// Opens a consent address as a browser would, from a loopback address such as "127.0.0.7" or the default, and
    /// gives the status of the page that it ends on. Blocks.
    static int browse(const QString& consentUrl, const QString& fromAddress = {});

private:
    class Implementation;
    std::unique_ptr<Implementation> m_implementation;
};

} // namespace lumetra::test
