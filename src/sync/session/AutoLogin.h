#pragma once

#include "base/Service.h"
#include "sync/net/Callbacks.h"

#include <vector>

namespace lumetra {

/// The silent sign-in after a failed request.
class AutoLogin : public QObject, public Service<AutoLogin> {
public:
    /// Calls that overlap share one sign-in. Without credentials this opens the login scene and fails at once.
    void doAutoLogin(Callbacks<> callbacks);

    /// Loads the login scene unless it is showing.
    static void showLoginScene();

private:
    std::vector<Callbacks<>> m_waiting;
};

} // namespace lumetra
