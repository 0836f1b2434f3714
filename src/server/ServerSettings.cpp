/*
 * Binds each configuration key to the member that it fills, together with the check that its value
 * must pass. A reader is a function that holds a reference to its target, throws `SettingsError`
 * for a value it refuses and otherwise stores it. Loading starts from the defaults in the struct,
 * works out the data folder, lets the table read the arguments and the configuration file into the
 * object, and then checks what no single reader can see.
 */
#include "server/ServerSettings.h"

#include "server/storage/Database.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace lumetra::server {

namespace {

constexpr int YEAR_SECONDS = 366 * 24 * 3600;

// The two slashes make QUrl read the value as host and port; without them, "localhost:8080" would
// have "localhost" for its scheme. A missing port comes back as -1 and is refused, while 0 passes.
// "localhost:8080/x" is refused for its path. Nothing is stored unless the whole value passes.
Settings::Reader listenAddress(HttpServer::Options& target) {
    return [&target](const QString& value) {
        const QUrl url("//" + value, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || url.port() < 0 || !url.path().isEmpty())
            throw SettingsError("expected HOST:PORT");
        target.host = url.host();
        target.port = url.port();
    };
}

// The pattern and the expectation are copied into the reader, because the arguments are often
// temporaries that are gone when it runs. Only the target is held by reference, so it has to
// outlive the reader.
Settings::Reader matching(QString& target, const QString& pattern, const QString& expectation) {
    return [&target, pattern, expectation](const QString& value) {
        // Anchored, so the whole value must match and not just a part of it.
        if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch())
            throw SettingsError("expected " + expectation);
        target = value;
    };
}

Settings::Reader databaseAddress(QString& target) {
    return [&target](const QString& value) {
        // An empty value passes too, and leaves the server on SQLite.
        if (!value.isEmpty() && !Database::isPostgresUrl(value))
            throw SettingsError("expected an address that starts with postgresql://");
        target = value;
    };
}

Settings::Reader namedValue(QHash<QString, QString>& target) {
    return [&target](const QString& value) {
        if (!value.contains('='))
            throw SettingsError("expected NAME = VALUE");
        // Splits at the first equals sign only, so "key = a=b" stores "a=b" under "key". Each
        // value read adds an entry, and a name that is read again replaces its earlier value.
        target[value.section('=', 0, 0).trimmed()] = value.section('=', 1).trimmed();
    };
}

} // namespace

// The readers point into this very object, so the table must not be used after the object has been
// moved from or destroyed.
Settings ServerSettings::table() {
    using enum Secrets::Effort;
    Settings table;
    table.add("server.listen", listenAddress(http), {"listen", "HOST:PORT", "Listen there; port 0 takes a free one."});
    table.add("server.data_dir", Settings::text(dataDir), {"data-dir", "DIR", "Keep the data in this folder."});
    table.add("server.database", databaseAddress(databaseUrl),
              {"database", "URL", "Use this PostgreSQL database in place of SQLite."});
    // Takes "pcbdev" or "a/b", but not an empty value, "/a" or "a/": the server puts its own slash
    // between the origin and the context.
    table.add("server.context", matching(context, R"([\w-]+(/[\w-]+)*)", "a path such as pcbdev"));
    table.add("server.public_url", Settings::address(publicUrl));
    table.add("server.idle_seconds", Settings::integer(http.idleSeconds, 1, 3600));
    table.add("server.slow_body_seconds", Settings::integer(http.slowBodySeconds, 1, 3600));
    table.add("server.max_connections", Settings::integer(http.maxConnections, 0, 1 << 24));

    table.add("tls.certificate", Settings::text(http.certificateFile));
    table.add("tls.key", Settings::text(http.keyFile));

    table.add("accounts.password_hashing",
              Settings::choice(passwordHashing, {{"minimal", Minimal}, {"normal", Normal}, {"strong", Strong}}));
    table.add("accounts.session_seconds", Settings::integer(sessionSeconds, 1, YEAR_SECONDS));
    table.add("accounts.link_seconds", Settings::integer(linkSeconds, 1, YEAR_SECONDS));
    table.add("accounts.free_failures", Settings::integer(freeFailures, 1, 1000));
    table.add("accounts.free_account_failures", Settings::integer(freeAccountFailures, 1, 100000));
    // At least 2, because the first pause after too many failed sign-ins is 2 seconds long and
    // this value caps it.
    table.add("accounts.max_pause_seconds", Settings::integer(maxPauseSeconds, 2, 24 * 3600));
    table.add("accounts.registrations_per_hour", Settings::integer(registrationsPerHour, 1, 1000000));
    table.add("accounts.parallel_registrations", Settings::integer(parallelRegistrations, 1, 64));

    table.add("pictures.max_megapixels", Settings::integer(maxPictureMegapixels, 1, 500));
    table.add("pictures.max_scan_megapixels", Settings::integer(maxPictureScanMegapixels, 1, 100000));

    table.add("telemetry.max_report_kilobytes", Settings::integer(maxReportKilobytes, 1, 2048));
    table.add("telemetry.max_event_kilobytes", Settings::integer(maxEventKilobytes, 1, 2048));
    table.add("telemetry.kilobytes_per_minute", Settings::integer(telemetryKilobytesPerMinute, 1, 1 << 20));
    table.add("telemetry.kept_megabytes", Settings::integer(keptTelemetryMegabytes, 1, 1 << 20));

    // The whole pattern is optional, so that an empty value, which sends mails to the outbox
    // folder, can also be set explicitly.
    table.add("mail.smtp",
              matching(mail.smtpUrl, R"((smtps?://\S+)?)", "an address that starts with smtp:// or smtps://"));
    table.add("mail.user", Settings::text(mail.user));
    table.add("mail.password", Settings::text(mail.password));
    // A bare address with one @ sign; a form with a display name, as in "Name <a@b>", is refused
    // for its space and angle brackets.
    table.add("mail.sender", matching(mail.sender, R"([^\s<>@]+@[^\s<>@]+)", "an e-mail address"));

    table.add("exports.max_megapixels", Settings::integer(maxMegapixels, 1, 500));
    table.add("exports.conversion_seconds", Settings::integer(conversionSeconds, 1, 3600));
    table.add("exports.preview_seconds", Settings::integer(previewSeconds, 1, YEAR_SECONDS));

    table.add("google.client_id", Settings::text(google.clientId));
    table.add("google.client_secret", Settings::text(google.clientSecret));
    table.add("google.relay_password", Settings::text(google.relayPassword));
    table.add("google.token_url", Settings::address(google.tokenUrl));
    table.add("google.token_info_url", Settings::address(google.tokenInfoUrl));
    table.add("google.profile_url", Settings::address(google.profileUrl));
    table.add("google.consent_seconds", Settings::integer(google.consentSeconds, 1, 24 * 3600));
    table.add("google.open_consents", Settings::integer(google.openConsents, 1, 10'000'000));
    table.add("google.consents_per_hour", Settings::integer(google.consentsPerHour, 1, 1'000'000));

    table.add("token.application_key", Settings::text(clientToken.applicationKey));
    table.add("token.prefix", Settings::text(clientToken.prefix));
    table.add("token.salt", Settings::text(clientToken.salt));
    table.add("token.suffix", Settings::text(clientToken.suffix));

    table.add("release.number", Settings::integer(latestVersion.versionNumber, 0, std::numeric_limits<int>::max()));
    table.add("release.version", Settings::text(latestVersion.version));

    table.add("remote.parameter", namedValue(remoteParameters));
    return table;
}

std::optional<ServerSettings> ServerSettings::load(const QStringList& arguments) {
    ServerSettings settings;
    // Set before the table is read, so that a configured folder replaces it.
    settings.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lumetra-server";
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/lumetra/server.conf";
    // The table is a temporary that ends with this condition, so no reader still refers to
    // `settings` when it is returned below.
    if (!settings.table().load(arguments, "The server that keeps Lumetra's accounts and projects.", file))
        return std::nullopt;
    // Either both are empty or both are set. This waits until everything is read, since each
    // reader sees only its own value and the two may come in either order.
    if (settings.http.certificateFile.isEmpty() != settings.http.keyFile.isEmpty())
        throw SettingsError("tls.certificate and tls.key go together");
    return settings;
}

} // namespace lumetra::server
