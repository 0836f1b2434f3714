#pragma once

#include "base/PcbDateTimeConverter.h"
#include "base/PcbEnumParser.h"

namespace lumetra {

enum class UserPreferenceType {
    USER_PREFERENCE,
    DEFAULT_USER_PREFERENCE,
    EDITOR_SETTINGS,
    DEFAULT_EDITOR_SETTINGS,
    UNSUPPORTED_TYPE
};
BOOST_DESCRIBE_ENUM(UserPreferenceType, USER_PREFERENCE, DEFAULT_USER_PREFERENCE, EDITOR_SETTINGS,
                    DEFAULT_EDITOR_SETTINGS, UNSUPPORTED_TYPE)

/// Settings that the server keeps for a user, or for a user and a project.
struct UserPreference {
    int id = 0;
    bool active = false;
    QString created;
    QString updated;
    /// A `UserPreferenceType`, by name.
    QString type;
    /// The settings as JSON text, stored byte for byte.
    QString data;

    QDateTime getCreated() const { return PcbDateTimeConverter::fromString(created); }
    QDateTime getUpdated() const { return PcbDateTimeConverter::fromString(updated); }
    void setCreated(const QDateTime& dt) { created = PcbDateTimeConverter::toString(dt); }
    void setUpdated(const QDateTime& dt) { updated = PcbDateTimeConverter::toString(dt); }

    UserPreferenceType getType() const {
        return PcbEnumParser::tryParse<UserPreferenceType>(type).value_or(UserPreferenceType::UNSUPPORTED_TYPE);
    }
    void setType(UserPreferenceType value) { type = PcbEnumParser::nameOf(value); }
};
BOOST_DESCRIBE_STRUCT(UserPreference, (), (id, active, created, updated, type, data))

} // namespace lumetra
