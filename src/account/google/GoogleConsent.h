#pragma once

#include "account/google/TokenRecord.h"
#include "platform/HttpClient.h"

#include <QTimer>

namespace lumetra {

/// One consent in the system browser. It announces a random state to the server's relay, opens Google's page, and
/// fetches the tokens under that state when the user comes back. It ends with one of its two signals; destroying it
/// gives the consent up.
class GoogleConsent : public QObject {
    Q_OBJECT

public:
    GoogleConsent();

Q_SIGNALS:
    void granted(const lumetra::TokenRecord& tokens);
    /// `reason` is a sentence for the user.
    void failed(const QString& reason);

private:
    void registerState();
    void openConsentPage();
    void processConsent();
    void onRetrieved(const HttpResponse& response);

    QString m_state;
    /// The page is open, and nobody is asking the relay just now.
    bool m_pending = false;
    QTimer m_askAgain;
};

} // namespace lumetra
