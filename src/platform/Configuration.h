#pragma once

#include "base/Service.h"
#include "base/Settings.h"

namespace lumetra {

/// Which generation of screens the application shows.
enum class Design { New, Classic, Unified };

enum class InputMode { Touch, Mouse };

/// What a deployment can set; docs/lumetra.conf describes every value.
struct ConfigurationValues {
    /// Scheme, host, port and context path, without a trailing slash.
    QString serverUrl = "http://127.0.0.1:8080/pcbdev";
    QString dataDir;
    Design design = Design::New;
    InputMode inputMode = InputMode::Mouse;
    bool debugLog = false;
    /// Off keeps credentials in memory only.
    bool useKeyService = true;

    /// The parts of the client token; the server must have the same.
    QString applicationKey;
    QString tokenPrefix;
    QString tokenSalt;
    QString tokenSuffix;

    /// The credentials that open the editor without a server; empty means off.
    QString offlineUser;
    QString offlinePassword;

    /// The addresses of the outside services; empty means off.
    QString geolocationUrl;
    QString partsServiceUrl;
    QString partsServiceToken;
    /// The page that the notice of a new version opens.
    QString downloadUrl;

    /// Google sign-in is offered when there is a client id.
    QString googleClientId;
    QString googleClientSecret;
    QString googleRelayPassword;
    QString googleConsentUrl = "https://accounts.google.com/o/oauth2/auth";
    QString googleTokenUrl = "https://www.googleapis.com/oauth2/v3/token";
    QString googleProfileUrl = "https://www.googleapis.com/oauth2/v1/userinfo";

    /// The pages that the login screen links to; empty hides the link.
    QString termsUrl;
    QString privacyUrl;
    /// The pages that the classic main menu's about panel links to; empty hides the link.
    QString websiteUrl;
    QString forumUrl;
    QString facebookUrl;

    /// The defaults on this machine: the user's data folder, and touch input where there is a touch screen.
    static ConfigurationValues detect();

    /// The table of keys and options, writing into this object.
    Settings settings();
};

class Configuration : public ConfigurationValues, public Service<Configuration> {
public:
    explicit Configuration(ConfigurationValues values) : ConfigurationValues(std::move(values)) {}

    /// A path inside the persistent data folder.
    QString dataPath(const QString& name) const { return dataDir + '/' + name; }
};

} // namespace lumetra
