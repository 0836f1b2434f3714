#include "base/PcbLog.h"
#include "protocol/ConsentRecords.h"
#include "server/accounts/Google.h"
#include "server/api/PeerRate.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/api/WebPage.h"
#include "server/http/Transfer.h"

// A consent is REGISTERED by the application, REDEEMING once the browser has come back, and then GRANTED or DECLINED.
// Its state is the secret that fetches the tokens, so the database has only its fingerprint and the sealed answer.

namespace lumetra::server {

namespace {

constexpr int MIN_STATE_LENGTH = 16;
/// The relay's own address, as the application gives it, is far shorter.
constexpr int MAX_REDIRECT_LENGTH = 512;
/// Those of one peer that are open at a time: a device has one under way, and a few more of those who gave up on one.
constexpr int OPEN_CONSENTS_PER_PEER = 8;

/// Keeps the peer's newest consents beside the one that it has just announced, up to its few, and while all peers
/// together have more than `openConsents`, drops those that have expired and then the oldest of the peer that has the
/// most.
void keepConsentsBounded(Connection& db, const QString& peer, const QString& added, int openConsents) {
    db.change("DELETE FROM consents WHERE peer = ? AND state_hash <> ? AND state_hash NOT IN "
              "(SELECT state_hash FROM consents WHERE peer = ? AND state_hash <> ? AND expires > ? "
              "ORDER BY expires DESC LIMIT ?)",
              {peer, added, peer, added, now(), OPEN_CONSENTS_PER_PEER - 1});
    const auto countOpen = [&] { return db.selectOne("SELECT COUNT(*) AS open FROM consents")->integer("open"); };
    if (countOpen() <= openConsents)
        return;
    db.change("DELETE FROM consents WHERE expires <= ?", {now()});
    for (qint64 excess = countOpen() - openConsents; excess > 0; --excess) {
        db.change("DELETE FROM consents WHERE state_hash = (SELECT state_hash FROM consents WHERE state_hash <> ? "
                  "AND peer = (SELECT peer FROM consents GROUP BY peer ORDER BY COUNT(*) DESC, MIN(expires) LIMIT 1) "
                  "ORDER BY expires LIMIT 1)",
                  {added});
    }
}

HttpResponse registerState(Call& call, PeerRate& perPeer) {
    const auto& google = call.settings.google;
    if (google.clientId.isEmpty())
        return HttpResponse::text("Google sign-in is not set up.", 404);
    const auto registration = fromJson<StateRegistration>(JsonUtil::parse(call.request.body).value_or(nullptr));
    if (!registration || registration->s.size() < MIN_STATE_LENGTH)
        throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT);
    if (registration->r_u.size() > MAX_REDIRECT_LENGTH) {
        return HttpResponse::text(
            formatText("The redirect address is longer than {0} characters.", MAX_REDIRECT_LENGTH).toUtf8(), 400);
    }
    const auto password = std::ranges::find(registration->o, StateRegistration::PASSWORD_OPTION, &StringPair::k);
    if (password == registration->o.end() || !Secrets::areEqual(password->v.toUtf8(), google.relayPassword.toUtf8()))
        return HttpResponse::text("Wrong relay password.", 403);
    // Each consent that is announced and dropped again still costs a write.
    if (!perPeer.take(call.request.sender, 1, google.consentsPerHour, std::chrono::hours(1))) {
        return HttpResponse::text("Too many sign-ins with Google have been started from your address. Please try again "
                                  "later.",
                                  429);
    }

    const QString stateHash = Secrets::fingerprint(registration->s.toUtf8());
    Transaction transaction(call.db);
    const auto added =
        call.db.change("INSERT INTO consents (state_hash, redirect_uri, stage, expires, peer) "
                       "VALUES (?, ?, 'REGISTERED', ?, ?) ON CONFLICT DO NOTHING RETURNING stage",
                       {stateHash, registration->r_u, secondsFromNow(google.consentSeconds), call.request.sender});
    if (added.empty())
        return HttpResponse::text("The state is in use.", 409);
    keepConsentsBounded(call.db, call.request.sender, stateHash, google.openConsents);
    transaction.commit();
    return jsonResponse("{}");
}

std::optional<StateResponse> redeemCode(const Call& call, const QString& redirectUri) try {
    const QString code = QString::fromUtf8(call.bytes("code"));
    const auto answer = code.isEmpty() ? std::nullopt : Google::redeem(call.settings.google, code, redirectUri);
    if (!answer)
        return std::nullopt;
    StateResponse tokens;
    for (const auto& member : *answer)
        tokens.r.push_back({toQString(member.key()), fromJson<QString>(member.value()).value_or(QString())});
    return tokens;
} catch (const TransferError& failure) {
    PcbLog::e("ConsentRelay", "Google cannot be reached", failure);
    return std::nullopt;
}

HttpResponse acceptRedirect(Call& call) {
    const QByteArray state = call.bytes("state");
    const auto claimed = call.db.change("UPDATE consents SET stage = 'REDEEMING' "
                                        "WHERE state_hash = ? AND stage = 'REGISTERED' AND expires > ? "
                                        "RETURNING redirect_uri",
                                        {Secrets::fingerprint(state), now()});
    if (claimed.empty())
        return webPage(404, "This sign-in is no longer valid", "Return to Lumetra and start again.");

    const auto tokens = redeemCode(call, claimed.front().text("redirect_uri"));
    call.db.change("UPDATE consents SET stage = ?, sealed_answer = ? WHERE state_hash = ?",
                   {tokens ? "GRANTED" : "DECLINED",
                    tokens ? Secrets::seal(JsonUtil::serialize(toJson(*tokens)), state) : QByteArray(),
                    Secrets::fingerprint(state)});
    return tokens
               ? webPage(200, "Almost there", "Close this page and return to Lumetra to finish signing in.")
               : webPage(403, "Not signed in", "Google did not confirm the sign-in. Return to Lumetra to try again.");
}

HttpResponse retrieveResponse(Call& call) {
    const QByteArray state = call.bytes("state");
    const QVariantList key{Secrets::fingerprint(state), now()};
    const auto taken = call.db.change("DELETE FROM consents WHERE state_hash = ? AND expires > ? "
                                      "AND stage IN ('GRANTED', 'DECLINED') RETURNING sealed_answer",
                                      key);
    if (!taken.empty()) {
        const auto answer = Secrets::unseal(taken.front().bytes("sealed_answer"), state);
        return answer ? jsonResponse(*answer) : HttpResponse::text("The consent was not given.", 403);
    }
    const bool isPending =
        call.db.selectOne("SELECT 1 FROM consents WHERE state_hash = ? AND expires > ?", key).has_value();
    return isPending ? HttpResponse::text("The consent is still awaited.", 409)
                     : HttpResponse::text("Unknown state.", 404);
}

} // namespace

void addConsentRelayRoutes(Router& router) {
    const RouteOptions options{.lane = Lane::Outside, .isPublic = true, .isPlain = true, .hasFormBody = false};
    router.post(
        ApiPaths::OAUTH_REGISTER_STATE,
        [perPeer = std::make_shared<PeerRate>()](Call& call) { return registerState(call, *perPeer); }, options);
    router.get(ApiPaths::OAUTH_REDIRECT, acceptRedirect, options);
    router.get(ApiPaths::OAUTH_RETRIEVE_RESPONSE, retrieveResponse, options);
}

} // namespace lumetra::server
