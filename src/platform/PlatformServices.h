#pragma once

#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/SystemServices.h"

namespace lumetra {

/// The services of this folder, and the string resources.
struct PlatformServices {
    /// Throws a `SettingsError` when the data folder cannot be made.
    explicit PlatformServices(ConfigurationValues values);

    Configuration configuration;
    PcbResourceManager resources;
    Preferences preferences;
    CredentialStore credentials;
    HttpClient http;
    SceneManager scenes;
    DesktopSystemServices system;
};

} // namespace lumetra
