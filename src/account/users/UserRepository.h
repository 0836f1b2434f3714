#pragma once

#include <QObject>

#include <functional>

namespace lumetra::UserRepository {

/// Loads the signed-in user into the `LoginDataHolder` and calls `onLoaded`. The user's settings are applied when they
/// arrive, which is later. A failure opens the login scene and says why.
void acquireUser(QObject* context, std::function<void()> onLoaded = {});

} // namespace lumetra::UserRepository
