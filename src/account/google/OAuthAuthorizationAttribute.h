#pragma once

#include "account/google/TokenRecord.h"
#include "sync/net/RequestBuilder.h"

#include <optional>

namespace lumetra {

/// Where a request to Google carries the access token.
struct OAuthAuthorizationAttribute {
    enum class Placement { NONE, HEADER, QUERY_STRING };
    /// Sent in place of a missing token, so that Google answers with status 401.
    static constexpr auto NO_TOKEN = "1";

    Placement placement = Placement::NONE;
    /// Of the query parameter or the header.
    const char* parameterName = "";
    /// In place of the record's "token_type" in a header.
    std::optional<QString> forcedTokenType;
    /// Leaves a header out while there is no token. A query parameter always goes, with "1" for a missing token, so
    /// that Google answers 401 and the token is resolved.
    bool omitWhenEmpty = true;

    void apply(RequestBuilder& request, const TokenRecord& tokens) const;
};

} // namespace lumetra
