#include "sync/net/ClientErrors.h"

#include "base/PcbResourceManager.h"
#include "sync/net/HttpStatusCodes.h"

namespace lumetra::ClientErrors {

QString describe(qint64 code, const QString& text) {
    if (code == NO_REPLY)
        return uiText("net_error_unreachable");
    if (code == HttpStatusCodes::UNAUTHORIZED.statusCode || code == SIGNED_OUT.code)
        return uiText("net_error_signed_out");
    if (code == HttpStatusCodes::TOO_MANY_REQUESTS)
        return uiText("net_error_too_many_attempts");
    if (code == EDITOR_MODE.code && text == EDITOR_MODE.message)
        return uiText("net_error_offline_mode");
    if (isRefusal(code) && code != PcbErrorConstants::GENERAL_FAILURE.code && !text.isEmpty())
        return text;
    return uiText("net_error_server", code);
}

} // namespace lumetra::ClientErrors
