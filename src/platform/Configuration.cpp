#include "platform/Configuration.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QStandardPaths>

namespace lumetra {

namespace {

Settings::Reader required(Settings::Reader reader) {
    return [reader = std::move(reader)](const QString& value) {
        if (value.isEmpty())
            throw SettingsError("expected a value");
        reader(value);
    };
}

bool hasTouchScreen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
               return device->type() == QInputDevice::DeviceType::TouchScreen;
           });
}

} // namespace

ConfigurationValues ConfigurationValues::detect() {
    ConfigurationValues values;
    values.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lumetra";
    values.inputMode = hasTouchScreen() ? InputMode::Touch : InputMode::Mouse;
    return values;
}

Settings ConfigurationValues::settings() {
    Settings table;
    table.add("general.server", required(Settings::address(serverUrl)),
              {"server", "URL", "The server's address, with its context path."});
    table.add("general.data_dir", required(Settings::text(dataDir)),
              {"data-dir", "DIR", "Where preferences, cached images and exports are kept."});
    table.add(
        "general.design",
        Settings::choice(design, {{"new", Design::New}, {"classic", Design::Classic}, {"unified", Design::Unified}}),
        {"design", "new|classic|unified", "Which generation of screens to show."});
    table.add("general.input", Settings::choice(inputMode, {{"touch", InputMode::Touch}, {"mouse", InputMode::Mouse}}),
              {"input", "touch|mouse", "How the editors are operated."});
    table.add("general.debug_log", Settings::flag(debugLog));
    table.add("general.key_service", Settings::flag(useKeyService));

    table.add("token.application_key", Settings::text(applicationKey));
    table.add("token.prefix", Settings::text(tokenPrefix));
    table.add("token.salt", Settings::text(tokenSalt));
    table.add("token.suffix", Settings::text(tokenSuffix));

    table.add("offline.user", Settings::text(offlineUser));
    table.add("offline.password", Settings::text(offlinePassword));

    table.add("services.geolocation", Settings::address(geolocationUrl));
    table.add("services.parts", Settings::address(partsServiceUrl));
    table.add("services.parts_token", Settings::text(partsServiceToken));
    table.add("services.download", Settings::address(downloadUrl));

    table.add("google.client_id", Settings::text(googleClientId));
    table.add("google.client_secret", Settings::text(googleClientSecret));
    table.add("google.relay_password", Settings::text(googleRelayPassword));
    table.add("google.consent_url", required(Settings::address(googleConsentUrl)));
    table.add("google.token_url", required(Settings::address(googleTokenUrl)));
    table.add("google.profile_url", required(Settings::address(googleProfileUrl)));

    table.add("legal.terms", Settings::address(termsUrl));
    table.add("legal.privacy", Settings::address(privacyUrl));

    table.add("about.website", Settings::address(websiteUrl));
    table.add("about.forum", Settings::address(forumUrl));
    table.add("about.facebook", Settings::address(facebookUrl));
    return table;
}

} // namespace lumetra
