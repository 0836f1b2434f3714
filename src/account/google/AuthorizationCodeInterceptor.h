#pragma once

#include "account/google/GoogleConsent.h"
#include "account/google/OAuthAuthorizationAttribute.h"
#include "sync/net/RequestBuilder.h"

#include <chrono>
#include <deque>
#include <map>

namespace lumetra {

/// A request to Google, which gets its access token when it is sent. It ends in `onSuccess` or `onFailure`, and then
/// in `onComplete`, unless its interceptor is destroyed first.
struct InterceptedHttpOperation {
    RequestBuilder request;
    std::function<void()> onStart;
    /// Gets the body of the reply and the access token with which it was read.
    std::function<void(const QByteArray& body, const QString& accessToken)> onSuccess;
    /// Gets a sentence for the user.
    std::function<void(const QString& reason)> onFailure;
    std::function<void()> onComplete;
    OAuthAuthorizationAttribute authorization{OAuthAuthorizationAttribute::Placement::QUERY_STRING, "access_token"};
    /// How often Google has refused it for its token.
    int refusals = 0;
};

/// How an interceptor finds Google and the relay. The defaults come from the configuration.
struct AuthorizationCodeInterceptorSettings {
    static AuthorizationCodeInterceptorSettings fromConfiguration();

    /// Writes the log lines of every step, none of which holds a token.
    bool LogVerbose = false;
    QString InterceptorName = "pcb_google_authorization_interceptor";
    /// Scheme and host, as in "https://www.googleapis.com".
    QStringList InterceptedHosts;
    QString ClientId;
    QString ClientSecret;
    QStringList Scopes;
    QString AuthorizationServerUri;
    std::vector<StringPair> AuthorizationUriParameters;
    QString AccessTokenServerUri;
    std::vector<StringPair> AccessTokenUriParameters;
    /// For the relay; "u_pass" holds its password.
    std::vector<StringPair> UserOptions;
    int AuthorizeOperationWhenStatus = 401;
    /// Fetches a consent's tokens when the application is active again.
    bool CheckConsentOnFocus = true;
    bool DoNotLoadTokenOnStart = false;
    std::chrono::milliseconds WaitBeforeRedirectingToConsentForm{1000};
    std::chrono::milliseconds WaitBeforeUsingResolvedToken{0};
};

/// Sends requests to Google with the stored access token. When Google refuses that, the requests wait in the failed
/// queue while the token is refreshed, or a consent in the system browser gets a new one, and are then sent again,
/// oldest first. A token that cannot be resolved is announced, and `Resume` goes on once a receiver has a new one.
class AuthorizationCodeInterceptor : public QObject {
    Q_OBJECT

public:
    enum class State { AssumeValidToken, ResolveInvalidToken, UnresolvableToken };
    using OnConsentPending = std::function<void(const ConsentRequest&)>;
    using OnConsentComplete = std::function<void(const ConsentResponse&)>;

    explicit AuthorizationCodeInterceptor(
        AuthorizationCodeInterceptorSettings settings = AuthorizationCodeInterceptorSettings::fromConfiguration());
    ~AuthorizationCodeInterceptor() override;

    /// Hands the operation to the interceptor of its host, or else sends it as it stands.
    static void send(InterceptedHttpOperation operation);
    /// The address of the server's relay, to which Google sends the browser back.
    static QString RedirectUri();

    void Enqueue(InterceptedHttpOperation operation);
    /// Asks for the user's consent, unless one is pending already.
    void RequestConsent(OnConsentPending onConsentPending, OnConsentComplete onConsentComplete);
    /// Takes the token as valid again, and sends what waits, the refused operations first unless they are dropped.
    void Resume(bool clearFailedQueue);

    State state() const { return m_state; }
    bool PendingInterception() const { return m_pendingInterception; }
    const QString& PendingStateValue() const { return m_pendingStateValue; }
    const TokenRecord& TokenInformation() const { return m_tokens; }
    const AuthorizationCodeInterceptorSettings& settings() const { return m_settings; }

Q_SIGNALS:
    void consentPending(const lumetra::ConsentRequest& request);
    void consentComplete(const lumetra::ConsentResponse& response);
    void unresolvableToken(lumetra::AuthorizationCodeInterceptor* interceptor);

private:
    void requestState(State state);
    void scheduleStep();
    void step();
    void enter(State state);
    void sendOperation(InterceptedHttpOperation operation);
    void onCompleted(quint64 transaction, const HttpResponse& response);
    void resolveInvalidToken();
    void onConsentResolved(const ConsentResponse& response);
    void processConsent();
    void finishConsent(const ConsentResponse& response);
    void verbose(const QString& line) const;

    AuthorizationCodeInterceptorSettings m_settings;
    TokenRecord m_tokens;
    std::deque<InterceptedHttpOperation> m_queue;
    std::deque<InterceptedHttpOperation> m_failed;
    std::map<quint64, InterceptedHttpOperation> m_executing;
    quint64 m_lastTransaction = 0;

    State m_state = State::AssumeValidToken;
    std::deque<State> m_requestedStates;
    bool m_stepScheduled = false;
    bool m_leavingState = false;

    bool m_pendingInterception = false;
    QString m_pendingStateValue;
    OnConsentPending m_onConsentPending;
    OnConsentComplete m_onConsentComplete;
    std::unique_ptr<GoogleConsent> m_consent;
    /// This interceptor holds the system browser for its consent.
    bool m_holdsBrowser = false;
};

/// Answers a token that cannot be resolved with a new consent, after which the interceptor resumes.
class GoogleStatusReceiver : public QObject {
public:
    explicit GoogleStatusReceiver(AuthorizationCodeInterceptor& interceptor);

    static void OnConsentPending(const ConsentRequest& request);
    static void OnConsentComplete(const ConsentResponse& response);
    static void OnUnresolvableToken(AuthorizationCodeInterceptor* interceptor);
};

} // namespace lumetra
