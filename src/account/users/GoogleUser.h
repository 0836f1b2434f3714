#pragma once

#include <QString>

#include <boost/describe.hpp>

namespace lumetra {

/// The reply of Google's user-information service; the field names are its JSON keys.
struct GoogleUser {
    QString id;
    QString email;
    bool verified_email = false;
    QString name;
    QString given_name;
    QString family_name;
    QString link;
    QString picture;
    QString gender;
    QString locale;
    /// No part of the reply: the access token with which it was read.
    QString token;
};
BOOST_DESCRIBE_STRUCT(GoogleUser, (),
                      (id, email, verified_email, name, given_name, family_name, link, picture, gender, locale))

} // namespace lumetra
