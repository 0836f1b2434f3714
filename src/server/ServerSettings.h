#pragma once

#include "base/Settings.h"
#include "protocol/ClientToken.h"
#include "protocol/LoginObject.h"
#include "server/accounts/Secrets.h"
#include "server/http/HttpServer.h"

#include <QHash>

namespace lumetra::server {

/// What docs/server.md lists, with the defaults.
struct ServerSettings {
    struct Mail {
        /// Empty: mails go to the outbox folder, and addresses need no verification.
        QString smtpUrl;
        QString user;
        QString password;
        QString sender = "lumetra@localhost";
    };

    struct Google {
        /// Empty: no Google sign-in.
        QString clientId;
        QString clientSecret;
        QString relayPassword;
        QString tokenUrl = "https://www.googleapis.com/oauth2/v3/token";
        QString tokenInfoUrl = "https://www.googleapis.com/oauth2/v3/tokeninfo";
        QString profileUrl = "https://www.googleapis.com/oauth2/v1/userinfo";
        int consentSeconds = 15 * 60;
        /// Consents announced and not yet fetched, of all peers together.
        int openConsents = 20'000;
        /// Consents that one peer may announce.
        int consentsPerHour = 60;
    };

    HttpServer::Options http;
    QString context = "pcbdev";
    /// The address under which users reach the server, with the context. Never taken from a request.
    QString publicUrl;
    QString dataDir;
    QString databaseUrl;

    Secrets::Effort passwordHashing = Secrets::Effort::Normal;
    int sessionSeconds = 30 * 24 * 3600;
    int linkSeconds = 24 * 3600;

    /// Failed sign-ins at one address from one peer, and from anywhere, before each further one waits for a pause
    /// that doubles from 2 seconds up to the longest.
    int freeFailures = 5;
    int freeAccountFailures = 10;
    int maxPauseSeconds = 256;
    /// Of one peer.
    int registrationsPerHour = 20;
    /// Sign-ups whose passwords are hashed at once; the others wait their turn.
    int parallelRegistrations = 1;

    int maxPictureMegapixels = 30;
    /// The scans of a JPEG, each counted by the megapixels of each colour that it covers: decoding takes that long.
    int maxPictureScanMegapixels = 600;

    /// Crash reports and analytics events: the largest, what one peer without a session or one user may send in a
    /// minute, and what is kept of each kind.
    int maxReportKilobytes = 256;
    int maxEventKilobytes = 16;
    int telemetryKilobytesPerMinute = 1024;
    int keptTelemetryMegabytes = 500;

    int maxMegapixels = 150;
    int conversionSeconds = 120;
    int previewSeconds = 3600;

    Mail mail;
    Google google;
    ClientToken clientToken;
    /// Announced at sign-in unless its number is 0.
    VersionInfoDto latestVersion;
    QHash<QString, QString> remoteParameters;

    /// Nothing when the arguments only asked for help or the version. Throws `SettingsError`.
    static std::optional<ServerSettings> load(const QStringList& arguments);
    /// The keys, each reading into this object.
    Settings table();
};

} // namespace lumetra::server
