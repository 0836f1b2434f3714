#pragma once

#include "sync/net/ClientIdentity.h"
#include "sync/net/RequestInterceptor.h"
#include "sync/session/AutoLogin.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

/// What the endpoint clients need, on top of `PlatformServices`.
struct NetServices {
    ClientIdentity identity;
    RequestInterceptor interceptor;
    LoginDataHolder loginData;
    AutoLogin autoLogin;
};

} // namespace lumetra
