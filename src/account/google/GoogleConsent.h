#pragma once

#include "account/google/TokenRecord.h"
#include "platform/HttpClient.h"

#include <QTimer>
#include <QUrl>

#include <optional>

namespace lumetra {

struct AuthorizationCodeInterceptorSettings;

/// A consent that has been asked for: its state is being announced to the relay.
struct ConsentRequest {
    QString StateValue;
};

/// How a consent ended.
struct ConsentResponse {
    /// The relay did not take the state.
    static constexpr int REGISTRATION_FAILED = 1;
    /// The consent page could not be shown.
    static constexpr int NO_BROWSER = 0;

    /// The HTTP status of the fetch, 200 when the tokens came; or one of the two above.
    int Status = NO_BROWSER;
    std::optional<StateResponse> Response;
};

/// The relay's side of one consent in the system browser: it announces the state, opens Google's page, and fetches the
/// tokens under that state when asked to. Destroying it gives the consent up.
class GoogleConsent : public QObject {
    Q_OBJECT

public:
    GoogleConsent(QString state, const AuthorizationCodeInterceptorSettings& settings);

    /// Asks the relay for the tokens, and again a moment later while the relay has no answer yet.
    void fetch();

    /// The consent address of that state: it always ends with "&".
    static QUrl consentAddress(const QString& state, const AuthorizationCodeInterceptorSettings& settings);

Q_SIGNALS:
    /// The relay refused the state, or the page could not be opened.
    void notStarted(const lumetra::ConsentResponse& response);
    void fetched(const lumetra::ConsentResponse& response);

private:
    void registerState(const AuthorizationCodeInterceptorSettings& settings);
    void onRetrieved(const HttpResponse& response);

    QString m_state;
    QUrl m_consentAddress;
    QTimer m_askAgain;
};

} // namespace lumetra
