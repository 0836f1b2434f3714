/*
 * Checks the parts of the Google sign-in that need no network: reading a token out of an address,
 * placing a token in a request, the lifetime of a token record, and the mapping of error replies
 * to types. Tables of cases drive most tests, and the failing case is streamed into the message.
 */
#include "account/google/OAuthAuthorizationAttribute.h"
#include "account/google/OAuthFault.h"
#include "account/google/UriExtractor.h"
#include "protocol/RecordJson.h"

#include <gtest/gtest.h>

namespace lumetra::test {
namespace {

using Placement = OAuthAuthorizationAttribute::Placement;

TEST(GoogleAddress, GivesTheTokenOfItsQueryAsItStands) {
    // Values come back undecoded, as `b%2Fc` shows, and a present but empty value differs from a
    // missing one. A part with a second equals sign is skipped, while a later valid part still
    // counts. Names must match exactly, including case.
    const std::tuple<const char*, std::optional<QString>> cases[] = {
        {"https://g.test/p?access_token=ya29.a", "ya29.a"},
        {"https://g.test/p?alt=json&access_token=b%2Fc", "b%2Fc"},
        {"https://g.test/p?access_token=", ""},
        {"https://g.test/p?access_token=a=b", std::nullopt},
        {"https://g.test/p?access_token=a=b&access_token=c", "c"},
        {"https://g.test/p?x=1?access_token=a", std::nullopt},
        {"https://g.test/p", std::nullopt},
        {"https://g.test/p?Access_token=a&access_token_2=b", std::nullopt},
    };
    for (const auto& [address, token] : cases)
        EXPECT_EQ(UriExtractor::getParameter(address, "access_token"), token) << address;
}

TEST(GoogleRequest, CarriesTheTokenWhereItsRuleSays) {
    struct Case {
        OAuthAuthorizationAttribute rule;
        QString accessToken;
        std::string url;
        std::optional<QByteArray> header;
    };
    // Without a token, the query carries the value 1, while a header is left out unless the rule's
    // last flag is false; then `Bearer ` is sent with nothing behind it. A scheme named in the
    // rule, such as `Token`, replaces `Bearer`.
    const Case cases[] = {
        {{Placement::QUERY_STRING, "access_token"}, "t0k", "https://g.test/p?alt=json&access_token=t0k", {}},
        {{Placement::QUERY_STRING, "access_token"}, "", "https://g.test/p?alt=json&access_token=1", {}},
        {{Placement::HEADER, "Authorization"}, "t0k", "https://g.test/p?alt=json", "Bearer t0k"},
        {{Placement::HEADER, "Authorization", "Token"}, "t0k", "https://g.test/p?alt=json", "Token t0k"},
        {{Placement::HEADER, "Authorization"}, "", "https://g.test/p?alt=json", {}},
        {{Placement::HEADER, "Authorization", {}, false}, "", "https://g.test/p?alt=json", "Bearer "},
        {{Placement::NONE}, "t0k", "https://g.test/p?alt=json", {}},
    };
    for (const Case& each : cases) {
        TokenRecord tokens;
        tokens.setValue("token_type", "Bearer");
        // An empty text stands for a record that holds no access token at all, not for one with an
        // empty token.
        if (!each.accessToken.isEmpty())
            tokens.setValue("access_token", each.accessToken);
        // The address has a parameter before the rule is applied, so the cases also show that the
        // token is appended and the existing query kept.
        RequestBuilder request = RequestBuilder().setAbsolutePath("https://g.test/p").addUrlParam("alt", "json");
        each.rule.apply(request, tokens);

        const HttpRequest sent = request.build();
        EXPECT_EQ(sent.url.toStdString(), each.url);
        const auto header = std::ranges::find(sent.headers, "Authorization", [](const auto& h) { return h.first; });
        // A missing header becomes `nullopt`, which keeps it apart from a header with an empty
        // value.
        EXPECT_EQ(header == sent.headers.end() ? std::nullopt : std::optional(header->second), each.header) << each.url;
    }
}

TEST(GoogleTokens, ReadTheirLifetimeAndKeepWhenTheyWereMade) {
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // `expires_in` occurs twice; the first value counts, and the unreadable second one does not
    // replace it.
    TokenRecord tokens(StateResponse{{{"expires_in", "3599"}, {"token_type", "Bearer"}, {"expires_in", "x"}}});
    EXPECT_EQ(tokens.ExpiresIn(), 3599);
    EXPECT_EQ(tokens.TokenType(), "Bearer");
    // The creation time is not known exactly, so it is enclosed between two readings of the clock;
    // equality is allowed because both may fall into the same millisecond.
    EXPECT_GE(tokens.Timestamp(), before);
    EXPECT_LE(tokens.Timestamp(), QDateTime::currentDateTimeUtc());
    // Needs its own check, since comparing two `QDateTime` values compares instants and ignores
    // their time specification.
    EXPECT_EQ(tokens.Timestamp().timeSpec(), Qt::UTC);

    tokens.setExpiresIn(60);
    EXPECT_EQ(tokens.ExpiresIn(), 60);
    // Text that is not a plain whole number counts as 0; `1e3` is not read as 1000. A record
    // without the entry gives 0 as well.
    for (const char* unreadable : {"", "soon", "1e3"}) {
        tokens.setValue("expires_in", unreadable);
        EXPECT_EQ(tokens.ExpiresIn(), 0) << unreadable;
    }
    EXPECT_EQ(TokenRecord().ExpiresIn(), 0);
}

TEST(GoogleFault, IsReadByItsErrorName) {
    // A reply without an error name, or with an empty one, is no fault, even if it has a
    // description. Names are compared with their case, and a name without a matching type gives
    // `unknown`.
    const std::pair<const char*, OAuthErrorType> cases[] = {
        {R"({"error_description":"fine"})", OAuthErrorType::none},
        {R"({"error":""})", OAuthErrorType::none},
        {R"({"error":"invalid_grant","error_description":"Bad Request"})", OAuthErrorType::invalid_grant},
        {R"({"error":"slow_down"})", OAuthErrorType::slow_down},
        {R"({"error":"Invalid_Grant"})", OAuthErrorType::unknown},
        {R"({"error":"unauthorized_client"})", OAuthErrorType::unknown},
    };
    for (const auto& [reply, type] : cases) {
        const auto fault = fromJson<OAuthFault>(JsonUtil::parse(reply).value_or(nullptr));
        // Ends the test here, before an empty result would be dereferenced.
        ASSERT_TRUE(fault) << reply;
        EXPECT_EQ(fault->ErrorType(), type) << reply;
    }
}

} // namespace
} // namespace lumetra::test
