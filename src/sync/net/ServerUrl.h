#pragma once

#include "platform/Configuration.h"

namespace lumetra::ServerUrl {

/// Scheme, host, port and context path, without a trailing slash.
inline QString getServerAddress() {
    return Configuration::Instance().serverUrl;
}

} // namespace lumetra::ServerUrl
