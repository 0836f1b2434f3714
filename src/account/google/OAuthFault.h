#pragma once

#include "base/PcbEnumParser.h"

namespace lumetra {

BOOST_DEFINE_ENUM_CLASS(OAuthErrorType, none, unknown, invalid_request, authorization_pending, slow_down, invalid_token,
                        invalid_grant)

/// What Google's token service answers instead of a token. The fields are named as their JSON keys.
struct OAuthFault {
    QString error;
    QString error_description;
    QString debug_info;
    QString error_uri;

    /// `none` without an error, `unknown` for an error that names none of the others.
    OAuthErrorType ErrorType() const {
        if (error.isEmpty())
            return OAuthErrorType::none;
        return PcbEnumParser::tryParse<OAuthErrorType>(error).value_or(OAuthErrorType::unknown);
    }
};
BOOST_DESCRIBE_STRUCT(OAuthFault, (), (error, error_description, debug_info, error_uri))

} // namespace lumetra
