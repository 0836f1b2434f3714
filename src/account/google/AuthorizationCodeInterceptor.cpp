/*
 * Sends requests that need a Google token and repeats those refused for a stale one. Operations
 * wait in a queue, and step() takes them out one per turn of the event loop while the token is
 * assumed valid. A first refusal moves an operation to the failed queue and asks for a new token,
 * by refresh if possible and otherwise by consent in the browser. State changes are queued too and
 * go ahead of operations. The consent result is fetched when the application becomes active again,
 * and the browser flag is shared by all interceptors.
 */
#include "account/google/AuthorizationCodeInterceptor.h"

#include "account/google/OAuthFault.h"
#include "base/Guid.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "protocol/ApiPaths.h"
#include "protocol/RecordJson.h"
#include "sync/net/ServerCall.h"
#include "sync/net/ServerUrl.h"

#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

namespace lumetra {

namespace {

constexpr auto LOGTAG = "AuthorizationCodeInterceptor";
constexpr auto GOOGLE_SCOPES = "https://www.googleapis.com/auth/";
constexpr std::chrono::milliseconds BROWSER_CHECK_INTERVAL{100};
constexpr int STATUS_OK = 200;

/// Set while one interceptor's consent has the system browser, so that consents of several never overlap.
bool s_webBrowserBusy = false;
// Holds the living interceptors in order of creation. The constructor adds and the destructor
// removes, so send() meets no dead pointer.
QList<AuthorizationCodeInterceptor*> s_interceptors;

// Integer division takes the whole 2xx range: 204 / 100 is 2 and succeeds, 304 / 100 is 3 and
// fails. A status of 100 counts as success too.
bool isSuccess(const HttpResponse& response) {
    return response.arrived() && (response.status / 100 == 2 || response.status == 100);
}

// Leaves scheme, host and port, so two URLs that differ only in path or query compare as equal.
QString originOf(const QUrl& url) {
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::StripTrailingSlash);
}

HttpRequest refreshRequest(const AuthorizationCodeInterceptorSettings& settings, const QString& refreshToken) {
    return RequestBuilder()
        .setMethod(RequestMethod::POST)
        .setAbsolutePath(settings.AccessTokenServerUri)
        .setTimeout(ServerCall::DEFAULT_TIMEOUT)
        .addFormBody("client_id", settings.ClientId)
        .addFormBody("client_secret", settings.ClientSecret)
        .addFormBody("refresh_token", refreshToken)
        .addFormBody("grant_type", "refresh_token")
        .build();
}

/// False when the reply holds no new token.
bool takeRefreshedToken(const HttpResponse& response, TokenRecord& tokens) {
    // A body that cannot be parsed becomes a JSON null, which leaves members null and is refused
    // below.
    const json::value reply = JsonUtil::parse(response.body).value_or(nullptr);
    const json::object* members = reply.if_object();
    if (const auto fault = fromJson<OAuthFault>(reply); fault && fault->ErrorType() != OAuthErrorType::none) {
        PcbLog::d(LOGTAG, "The token was not refreshed: {0}.", PcbEnumParser::nameOf(fault->ErrorType()));
        return false;
    }
    // The error member is looked for again here, so a reply carrying one is refused even if it did
    // not read as a known fault above.
    if (response.status / 100 != 2 || !members || members->contains("error") || !members->contains("access_token"))
        return false;
    // Only members present in the reply are overwritten. The refresh token is not among them, so
    // the stored one stays for the next refresh.
    for (const char* name : {"access_token", "token_type", "expires_in"}) {
        if (const json::value* value = members->if_contains(name))
            tokens.setValue(name, fromJson<QString>(*value).value_or(QString()));
    }
    return true;
}

QString failureOf(const HttpResponse& response) {
    return response.arrived() ? uiText("google_failed") : uiText("google_failed_not_reached");
}

} // namespace

AuthorizationCodeInterceptorSettings AuthorizationCodeInterceptorSettings::fromConfiguration() {
    const Configuration& configuration = Configuration::Instance();
    AuthorizationCodeInterceptorSettings settings;
    // Only the origin counts, so send() routes requests for any path on the profile server through
    // the interceptor.
    settings.InterceptedHosts = {originOf(QUrl(configuration.googleProfileUrl))};
    settings.ClientId = configuration.googleClientId;
    settings.ClientSecret = configuration.googleClientSecret;
    for (const char* scope : {"userinfo.email", "userinfo.profile", "plus.me", "plus.login"})
        settings.Scopes << GOOGLE_SCOPES + QString(scope);
    settings.AuthorizationServerUri = configuration.googleConsentUrl;
    settings.AuthorizationUriParameters = {{"response_type", "code"},
                                           {"access_type", "offline"},
                                           {"approval_prompt", "force"},
                                           {"include_granted_scopes", "true"}};
    settings.AccessTokenServerUri = configuration.googleTokenUrl;
    settings.AccessTokenUriParameters = {{"grant_type", "authorization_code"}};
    settings.UserOptions = {
        {"u_app", "PCB-Vanta"}, {"u_tba", "true"},
        {"u_dbg", "true"},      {"u_frm", "true"},
        {"u_qry", "false"},     {"u_cnt", "application/x-www-form-urlencoded"},
        {"u_ptl", "false"},     {StateRegistration::PASSWORD_OPTION, configuration.googleRelayPassword}};
    return settings;
}

AuthorizationCodeInterceptor::AuthorizationCodeInterceptor(AuthorizationCodeInterceptorSettings settings)
    : m_settings(std::move(settings)),
      m_tokens(m_settings.DoNotLoadTokenOnStart ? TokenRecord() : TokenRecord::Load()) {
    // Registers before the first state is entered, which merely schedules a step, so the rest of
    // the construction is finished before anything is sent.
    s_interceptors << this;
    // Both the return to the window and the resumption after a pause make the application active again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool active = state == Qt::ApplicationActive;
        verbose(m_settings.InterceptorName +
                (m_settings.CheckConsentOnFocus ? " OAuth Interceptor OnFocus: " : " OAuth Interceptor OnPause: ") +
                (active ? "True" : "False"));
        if (active)
            processConsent();
    });
    enter(State::AssumeValidToken);
}

AuthorizationCodeInterceptor::~AuthorizationCodeInterceptor() {
    s_interceptors.removeOne(this);
    // A consent that is given up must not keep the browser from the next one.
    if (m_holdsBrowser)
        s_webBrowserBusy = false;
}

// Hands the operation to the newest interceptor that covers its origin. With no match it is sent
// directly, without authorization or repetition, and onSuccess gets an empty token. onSuccess and
// onFailure are called unchecked, so the caller must set both; onStart and onComplete may be
// empty.
void AuthorizationCodeInterceptor::send(InterceptedHttpOperation operation) {
    const QString origin = originOf(QUrl(operation.request.build().url));
    // The newest is the one of the run that sends it.
    for (qsizetype index = s_interceptors.size() - 1; index >= 0; --index) {
        if (s_interceptors[index]->m_settings.InterceptedHosts.contains(origin))
            return s_interceptors[index]->Enqueue(std::move(operation));
    }
    if (operation.onStart)
        operation.onStart();
    HttpClient::Instance().send(operation.request.build(), qApp, [operation](const HttpResponse& response) {
        if (isSuccess(response))
            operation.onSuccess(response.body, {});
        else
            operation.onFailure(failureOf(response));
        if (operation.onComplete)
            operation.onComplete();
    });
}

QString AuthorizationCodeInterceptor::RedirectUri() {
    return ServerUrl::getServerAddress() + '/' + ApiPaths::OAUTH_REDIRECT;
}

void AuthorizationCodeInterceptor::verbose(const QString& line) const {
    if (m_settings.LogVerbose)
        PcbLog::d(LOGTAG, line);
}

void AuthorizationCodeInterceptor::Enqueue(InterceptedHttpOperation operation) {
    verbose("[OAuth-AuhorizationCodeInterceptor] Adding operation to queue.");
    m_queue.push_back(std::move(operation));
    scheduleStep();
}

// With clearFailedQueue false, the refused operations are kept and sent again ahead of the waiting
// ones. With true they are dropped without any of their callbacks being called.
void AuthorizationCodeInterceptor::Resume(bool clearFailedQueue) {
    if (clearFailedQueue)
        m_failed.clear();
    requestState(State::AssumeValidToken);
}

// Requests are served in order by step(), so a state is not changed in the middle of the caller's
// work.
void AuthorizationCodeInterceptor::requestState(State state) {
    m_requestedStates.push_back(state);
    scheduleStep();
}

/// One step at a time, each in a turn of the event loop of its own.
void AuthorizationCodeInterceptor::scheduleStep() {
    // The exchange returns the old flag, so several calls before the timer fires lead to one step.
    // The flag is cleared before step() runs, so that step() can schedule its successor.
    if (std::exchange(m_stepScheduled, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_stepScheduled = false;
        step();
    });
}

// Does at most one thing: enters a requested state or, if there is none, sends one operation. It
// does not wait for the reply, so several operations can be under way.
void AuthorizationCodeInterceptor::step() {
    // Returning here without a new step loses nothing, since onCompleted() schedules one for each
    // operation that ends.
    if (!m_requestedStates.empty()) {
        // An operation under way is heard out first, so that a reply that comes while the token is resolved is not
        // lost; one refused in the meantime joins the failed queue.
        if (m_state == State::AssumeValidToken && !m_executing.empty())
            return;
        // A configured wait delays the first use of a resolved token. m_leavingState lets only one
        // timer run, and steps in the meantime return without taking a state, so the front entry
        // is still there when the timer fires. With a wait of zero the state is entered at once.
        if (m_state == State::ResolveInvalidToken && m_settings.WaitBeforeUsingResolvedToken.count() > 0) {
            if (std::exchange(m_leavingState, true))
                return;
            QTimer::singleShot(m_settings.WaitBeforeUsingResolvedToken, this, [this] {
                m_leavingState = false;
                const State next = m_requestedStates.front();
                m_requestedStates.pop_front();
                enter(next);
            });
            return;
        }
        const State next = m_requestedStates.front();
        m_requestedStates.pop_front();
        return enter(next);
    }
    // While the token is being resolved or cannot be, operations stay in their queues until a
    // state is requested.
    if (m_state != State::AssumeValidToken)
        return;
    // Refused operations were queued earlier, so they go before those that have not been sent yet.
    std::deque<InterceptedHttpOperation>& source = m_failed.empty() ? m_queue : m_failed;
    if (source.empty())
        return;
    InterceptedHttpOperation operation = std::move(source.front());
    source.pop_front();
    sendOperation(std::move(operation));
    scheduleStep();
}

// Entering a state only starts its work. ResolveInvalidToken and UnresolvableToken are left
// through a later requestState(), made when a refresh or consent has ended.
void AuthorizationCodeInterceptor::enter(State state) {
    m_state = state;
    switch (state) {
    case State::AssumeValidToken:
        break;
    case State::ResolveInvalidToken:
        resolveInvalidToken();
        break;
    case State::UnresolvableToken:
        Q_EMIT unresolvableToken(this);
        break;
    }
    scheduleStep();
}

// The token is put into a copy of the request, so a repeated operation starts from the plain
// request and takes the token valid by then. onStart runs with every sending, hence twice for an
// operation that was refused once.
void AuthorizationCodeInterceptor::sendOperation(InterceptedHttpOperation operation) {
    const quint64 transaction = ++m_lastTransaction;
    RequestBuilder request = operation.request;
    operation.authorization.apply(request, m_tokens);
    if (operation.onStart)
        operation.onStart();
    // Stored before the request goes out, so that onCompleted() can find the operation by its
    // number.
    m_executing.emplace(transaction, std::move(operation));
    HttpClient::Instance().send(request.build(), this, [this, transaction](const HttpResponse& response) {
        onCompleted(transaction, response);
    });
}

void AuthorizationCodeInterceptor::onCompleted(quint64 transaction, const HttpResponse& response) {
    // Extracting takes the operation out of the map, so a second reply with the same number finds
    // nothing, and step() no longer counts it as under way.
    auto node = m_executing.extract(transaction);
    if (node.empty())
        return;
    InterceptedHttpOperation& operation = node.mapped();
    scheduleStep();
    // If three operations under way are all refused, the first requests the resolution. The other
    // two find that request still waiting, because step() holds it until m_executing is empty, and
    // only join the failed queue. One new token then serves all three.
    if (response.status == m_settings.AuthorizeOperationWhenStatus && operation.refusals == 0) {
        PcbLog::i(LOGTAG,
                  "[OAuth-AuhorizationCodeInterceptor] Operation [{0}] failed and is being added to the failed "
                  "queue.",
                  transaction);
        ++operation.refusals;
        m_failed.push_back(std::move(operation));
        if (m_requestedStates.empty())
            requestState(State::ResolveInvalidToken);
        return;
    }
    verbose(QString("[OAuth-AuhorizationCodeInterceptor] Operation [%1] has completed.").arg(transaction));
    if (response.status == m_settings.AuthorizeOperationWhenStatus) {
        // Google refuses even the token that was resolved for it: asking again would go round for ever, so the
        // operation fails and the next one starts from a consent.
        m_tokens = TokenRecord();
        m_tokens.Save();
        operation.onFailure(uiText("google_failed"));
    } else if (isSuccess(response)) {
        const QString token = m_tokens.AccessToken();
        operation.onSuccess(response.body, token);
    } else {
        operation.onFailure(failureOf(response));
    }
    // Reached once per operation: a first refusal returns above, so onComplete waits for the final
    // result.
    if (operation.onComplete)
        operation.onComplete();
}

// Tries the cheap way first. Without both tokens, or when the refresh is refused, the user is
// asked for consent. The refreshed tokens are saved before operations resume.
void AuthorizationCodeInterceptor::resolveInvalidToken() {
    const auto consent = [this] {
        RequestConsent({}, [this](const ConsentResponse& response) { onConsentResolved(response); });
    };
    if (m_tokens.AccessToken().isEmpty() || m_tokens.RefreshToken().isEmpty())
        return consent();
    HttpClient::Instance().send(refreshRequest(m_settings, m_tokens.RefreshToken()), this,
                                [this, consent](const HttpResponse& response) {
                                    if (!takeRefreshedToken(response, m_tokens))
                                        return consent();
                                    m_tokens.Save();
                                    requestState(State::AssumeValidToken);
                                });
}

// A status other than 200 leads to UnresolvableToken, whose signal gives a listener the chance to
// ask for another consent.
void AuthorizationCodeInterceptor::onConsentResolved(const ConsentResponse& response) {
    requestState(response.Status == STATUS_OK ? State::AssumeValidToken : State::UnresolvableToken);
}

// Starts one consent at a time. A call while one is pending is dropped together with its
// callbacks.
void AuthorizationCodeInterceptor::RequestConsent(OnConsentPending onConsentPending,
                                                  OnConsentComplete onConsentComplete) {
    if (m_pendingInterception)
        return;
    // Another interceptor has the browser, so the same call is tried again every 100 ms until it
    // is free. The timer is bound to this object and ends with it.
    if (s_webBrowserBusy && !m_holdsBrowser) {
        QTimer::singleShot(BROWSER_CHECK_INTERVAL, this, [this, onConsentPending, onConsentComplete] {
            RequestConsent(onConsentPending, onConsentComplete);
        });
        return;
    }
    // The flags are set before the callback and the signal below, so that a listener calling back
    // in is turned away as a second request.
    s_webBrowserBusy = m_holdsBrowser = true;
    m_pendingInterception = true;
    m_pendingStateValue = newGuid();
    m_onConsentPending = std::move(onConsentPending);
    m_onConsentComplete = std::move(onConsentComplete);
    const ConsentRequest request{m_pendingStateValue};
    if (m_onConsentPending)
        m_onConsentPending(request);
    Q_EMIT consentPending(request);

    m_consent = std::make_unique<GoogleConsent>(m_pendingStateValue, m_settings);
    // The consent stays pending: the next return to the window fetches it, which fails and clears it.
    connect(m_consent.get(), &GoogleConsent::notStarted, this, [this](const ConsentResponse& response) {
        // The callback is called but not cleared, so it runs again with the outcome of the later
        // fetch.
        if (m_onConsentComplete)
            m_onConsentComplete(response);
        Q_EMIT consentComplete(response);
    });
    connect(m_consent.get(), &GoogleConsent::fetched, this, &AuthorizationCodeInterceptor::finishConsent);
}

void AuthorizationCodeInterceptor::processConsent() {
    if (!m_pendingInterception) {
        verbose(m_settings.InterceptorName + " OAuth Interceptor is not pending a registration interception.");
        return;
    }
    // Cleared before the fetch, so that a further activation of the window does not fetch the same
    // consent twice.
    m_pendingInterception = false;
    m_consent->fetch();
}

void AuthorizationCodeInterceptor::finishConsent(const ConsentResponse& response) {
    // The tokens are replaced and saved before any listener is told, so operations resumed by a
    // callback already use them.
    if (response.Status == STATUS_OK && response.Response) {
        m_tokens = TokenRecord(*response.Response);
        m_tokens.Save();
    }
    // The callback is moved out and called only after the pending values and the browser are
    // released, which lets it request another consent itself.
    const OnConsentComplete onConsentComplete = std::exchange(m_onConsentComplete, {});
    m_onConsentPending = {};
    m_pendingStateValue.clear();
    s_webBrowserBusy = m_holdsBrowser = false;
    // It is emitting this, so it goes once it has returned; as a child it cannot outlive the interceptor.
    GoogleConsent* finished = m_consent.release();
    finished->setParent(this);
    finished->deleteLater();
    if (onConsentComplete)
        onConsentComplete(response);
    Q_EMIT consentComplete(response);
}

// The interceptor becomes the parent and so owns the receiver, which must therefore be created on
// the heap and not be deleted after it.
GoogleStatusReceiver::GoogleStatusReceiver(AuthorizationCodeInterceptor& interceptor) : QObject(&interceptor) {
    connect(&interceptor, &AuthorizationCodeInterceptor::consentPending, this, &GoogleStatusReceiver::OnConsentPending);
    connect(&interceptor, &AuthorizationCodeInterceptor::consentComplete, this,
            &GoogleStatusReceiver::OnConsentComplete);
    connect(&interceptor, &AuthorizationCodeInterceptor::unresolvableToken, this,
            &GoogleStatusReceiver::OnUnresolvableToken);
}

void GoogleStatusReceiver::OnConsentPending(const ConsentRequest&) {
    PcbLog::d("GoogleStatusReceiver", "OnConsentPending");
}

void GoogleStatusReceiver::OnConsentComplete(const ConsentResponse& response) {
    PcbLog::d("GoogleStatusReceiver", "OnConsentComplete, status {0}", response.Status);
}

// Asks for consent once more and resumes on success with the refused operations kept, so they are
// sent again. After another failure the interceptor stays in UnresolvableToken and its queues
// wait.
void GoogleStatusReceiver::OnUnresolvableToken(AuthorizationCodeInterceptor* interceptor) {
    PcbLog::d("GoogleStatusReceiver", "OnUnresolvableToken");
    interceptor->RequestConsent({}, [interceptor](const ConsentResponse& response) {
        if (response.Status == STATUS_OK)
            interceptor->Resume(false);
    });
}

} // namespace lumetra
