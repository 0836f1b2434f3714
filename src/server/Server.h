#pragma once

#include "server/ServerSettings.h"

namespace lumetra::server {

/// Prepares the data, prints "Listening on ADDRESS" and serves until SIGTERM or SIGINT. Throws `std::runtime_error`
/// when it cannot start.
void serve(ServerSettings settings);

} // namespace lumetra::server
