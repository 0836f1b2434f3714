#include "support/GoogleStandIn.h"

#include "base/Guid.h"
#include "base/Json.h"
#include "server/http/Form.h"
#include "server/http/HttpServer.h"
#include "server/http/Transfer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace lumetra::test {

using server::HttpResponse;

class GoogleStandIn::Implementation : public server::HttpHandler {
public:
    struct Grant {
        QString clientId;
        Behaviour user;
        QString redirectUri;
    };
    using Parameters = QHash<QByteArray, QString>;

    ~Implementation() override { http.stop(); }

    static QString add(QHash<QString, Grant>& grants, const Grant& grant) {
        return grants.insert(newGuid(), grant).key();
    }

    qsizetype bodyLimit(const server::HttpRequest&) const override { return 65536; }
    HttpResponse refuseOversized(const server::HttpRequest&) const override { return {413}; }

    void handle(server::HttpRequest request, Respond respond) override {
        Parameters parameters;
        for (const auto& [name, value] :
             server::Form::decode(request.query + '&' + request.body).value_or(server::Form::Fields()))
            parameters[name] = QString::fromUtf8(value);

        const std::scoped_lock lock(mutex);
        ++requestCounts[request.path];
        if (request.path == CONSENT_PATH)
            return respond(consent(parameters));
        HttpResponse response{404};
        if (request.path == TOKEN_PATH)
            response = parameters["grant_type"] == "refresh_token" ? refresh(parameters) : redeem(parameters);
        else if (request.path == TOKEN_INFO_PATH)
            response = tokenInfo(parameters["access_token"]);
        else if (request.path == PROFILE_PATH)
            response = profile(parameters["access_token"]);
        if (behaviour.delay.count() == 0)
            return respond(response);
        {
            const std::scoped_lock waiting(laterMutex);
            later.emplace(Clock::now() + behaviour.delay, std::pair(respond, response));
        }
        laterChanged.notify_all();
    }

    std::mutex mutex;
    Behaviour behaviour;
    QHash<QString, Grant> codes;
    QHash<QString, Grant> accessTokens;
    QHash<QString, Grant> refreshTokens;
    QHash<QByteArray, int> requestCounts;
    server::HttpServer http{{.port = 0}};
    std::jthread thread{[this] { http.run(*this); }};

    /// The answers that are held back, by when they are due. They are all given at once when the stand-in ends,
    /// before `thread` ends, whose server waits for them.
    using Clock = std::chrono::steady_clock;
    std::mutex laterMutex;
    std::condition_variable_any laterChanged;
    std::multimap<Clock::time_point, std::pair<Respond, HttpResponse>> later;
    std::jthread answerer{[this](const std::stop_token& stop) { answerLater(stop); }};

private:
    void answerLater(const std::stop_token& stop) {
        std::unique_lock lock(laterMutex);
        while (!(stop.stop_requested() && later.empty())) {
            if (later.empty()) {
                laterChanged.wait(lock, stop, [&] { return !later.empty(); });
                continue;
            }
            const Clock::time_point due = later.begin()->first;
            if (!stop.stop_requested() && due > Clock::now()) {
                laterChanged.wait_until(lock, stop, due, [&] { return later.begin()->first < due; });
                continue;
            }
            auto answer = later.extract(later.begin());
            lock.unlock();
            answer.mapped().first(answer.mapped().second);
            lock.lock();
        }
    }

    static HttpResponse answer(const json::object& content, int status = 200) {
        return {status, "application/json", JsonUtil::serialize(content)};
    }

    static HttpResponse fault(const char* error, int status) { return answer({{"error", error}}, status); }

    HttpResponse consent(const Parameters& parameters) {
        if (parameters["client_id"] != CLIENT_ID || parameters["response_type"] != "code")
            return fault("invalid_request", 400);
        server::Form::TextFields outcome{{"state", parameters["state"]}};
        if (behaviour.consents)
            outcome.append({"code", add(codes, {CLIENT_ID, behaviour, parameters["redirect_uri"]})});
        else
            outcome.emplaceBack("error", "access_denied");
        return {.status = 302,
                .headers = {{"Location", parameters["redirect_uri"].toUtf8() + '?' + server::Form::encode(outcome)}}};
    }

    json::object tokenFor(const Grant& grant) {
        return {
            {"access_token", toJsonString(add(accessTokens, grant))}, {"token_type", "Bearer"}, {"expires_in", 3599}};
    }

    HttpResponse redeem(const Parameters& parameters) {
        if (parameters["client_id"] != CLIENT_ID || parameters["client_secret"] != CLIENT_SECRET)
            return fault("invalid_client", 401);
        const Grant grant = codes.take(parameters["code"]);
        if (grant.clientId.isEmpty() || grant.redirectUri != parameters["redirect_uri"])
            return fault("invalid_grant", 400);
        json::object tokens = tokenFor(grant);
        tokens["refresh_token"] = toJsonString(add(refreshTokens, grant));
        return answer(tokens);
    }

    HttpResponse refresh(const Parameters& parameters) {
        if (parameters["client_id"] != CLIENT_ID ||
            (behaviour.refreshNeedsSecret && parameters["client_secret"] != CLIENT_SECRET))
            return fault("invalid_client", 401);
        const auto grant = refreshTokens.constFind(parameters["refresh_token"]);
        return grant == refreshTokens.cend() ? fault("invalid_grant", 400) : answer(tokenFor(*grant));
    }

    HttpResponse tokenInfo(const QString& token) const {
        const auto grant = accessTokens.find(token);
        if (grant == accessTokens.end())
            return fault("invalid_token", 400);
        return answer({{"aud", toJsonString(grant->clientId)},
                       {"email", toJsonString(grant->user.email)},
                       {"email_verified", grant->user.emailIsVerified ? "true" : "false"}});
    }

    HttpResponse profile(const QString& token) const {
        const auto grant = accessTokens.find(token);
        if (grant == accessTokens.end())
            return fault("invalid_token", 401);
        if (behaviour.profileStatus != 200)
            return fault("backend_error", behaviour.profileStatus);
        return answer({{"id", "108234"},
                       {"email", toJsonString(grant->user.email)},
                       {"verified_email", grant->user.emailIsVerified},
                       {"name", toJsonString(grant->user.name)},
                       {"given_name", toJsonString(grant->user.name.section(' ', 0, 0))},
                       {"family_name", toJsonString(grant->user.name.section(' ', 1))},
                       {"locale", "en"}});
    }
};

GoogleStandIn::GoogleStandIn() : m_implementation(std::make_unique<Implementation>()) {}

GoogleStandIn::~GoogleStandIn() = default;

QString GoogleStandIn::origin() const {
    return m_implementation->http.origin();
}

TestServer::Settings GoogleStandIn::serverSettings() const {
    return {{"google.client_id", CLIENT_ID},
            {"google.client_secret", CLIENT_SECRET},
            {"google.relay_password", RELAY_PASSWORD},
            {"google.token_url", origin() + TOKEN_PATH},
            {"google.token_info_url", origin() + TOKEN_INFO_PATH},
            {"google.profile_url", origin() + PROFILE_PATH}};
}

void GoogleStandIn::setBehaviour(const Behaviour& behaviour) {
    const std::scoped_lock lock(m_implementation->mutex);
    m_implementation->behaviour = behaviour;
}

QString GoogleStandIn::issueToken(const QString& clientId) {
    const std::scoped_lock lock(m_implementation->mutex);
    return Implementation::add(m_implementation->accessTokens, {clientId, m_implementation->behaviour});
}

void GoogleStandIn::expireAccessTokens() {
    const std::scoped_lock lock(m_implementation->mutex);
    m_implementation->accessTokens.clear();
}

int GoogleStandIn::requestCount(const char* path) const {
    const std::scoped_lock lock(m_implementation->mutex);
    return m_implementation->requestCounts.value(path);
}

int GoogleStandIn::browse(const QString& consentUrl, const QString& fromAddress) {
    server::Transfer browser;
    browser.set(CURLOPT_FOLLOWLOCATION, 1L);
    if (!fromAddress.isEmpty())
        browser.set(CURLOPT_INTERFACE, "host!" + fromAddress);
    return browser.get(consentUrl).status;
}

} // namespace lumetra::test
