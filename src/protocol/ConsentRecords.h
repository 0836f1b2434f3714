#pragma once

#include <QString>

#include <boost/describe.hpp>

#include <vector>

// What the application and the server's relay exchange for a Google consent. The fields are named as their JSON keys.
namespace lumetra {

/// A key and its value.
struct StringPair {
    QString k;
    QString v;
};
BOOST_DESCRIBE_STRUCT(StringPair, (), (k, v))

/// Announces a consent. The relay takes the client and the token address from its own settings, not from here.
struct StateRegistration {
    /// The option that holds the relay password.
    static constexpr auto PASSWORD_OPTION = "u_pass";

    /// The state: a fresh GUID, with which the tokens are fetched.
    QString s;
    /// The client id and the client secret.
    QString i;
    QString k;
    /// The token address and its parameters.
    QString t_u;
    std::vector<StringPair> t_p;
    /// The redirect address, exactly as the consent page is given it.
    QString r_u;
    /// The options.
    std::vector<StringPair> o;
};
BOOST_DESCRIBE_STRUCT(StateRegistration, (), (s, i, k, t_u, t_p, r_u, o))

/// The token service's answer, member by member.
struct StateResponse {
    std::vector<StringPair> r;
};
BOOST_DESCRIBE_STRUCT(StateResponse, (), (r))

} // namespace lumetra
