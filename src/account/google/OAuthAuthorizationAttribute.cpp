#include "account/google/OAuthAuthorizationAttribute.h"

#include "base/PcbLog.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "OAuthAuthorizationAttribute";
} // namespace

void OAuthAuthorizationAttribute::apply(RequestBuilder& request, const TokenRecord& tokens) const {
    const QString token = tokens.AccessToken();
    switch (placement) {
    case Placement::QUERY_STRING:
        request.addUrlParam(parameterName, token.isEmpty() ? QString(NO_TOKEN) : token);
        break;
    case Placement::HEADER:
        if (!omitWhenEmpty || !token.isEmpty())
            request.addHeader(parameterName, forcedTokenType.value_or(tokens.TokenType()) + ' ' + token);
        break;
    case Placement::NONE:
        PcbLog::w(LOGTAG, "Authentication token placement is NONE!");
        break;
    }
}

} // namespace lumetra
