#pragma once

#include "base/PcbDateTimeConverter.h"

#include <boost/describe.hpp>

namespace lumetra {

/// A picture of a project.
struct PcbImage {
    /// Sent by name in requests and by number in replies.
    enum class Type { COVER, PROJECT_OTHER, DEFAULT, PROFILE, COMPONENT, LIBRARY };
    BOOST_DESCRIBE_NESTED_ENUM(Type, COVER, PROJECT_OTHER, DEFAULT, PROFILE, COMPONENT, LIBRARY)

    QString uuid;
    QString lastModified;
    Type type = Type::COVER;

    QDateTime getLastModified() const { return PcbDateTimeConverter::fromString(lastModified); }
    void setLastModified(const QDateTime& dt) { lastModified = PcbDateTimeConverter::toString(dt); }
};
BOOST_DESCRIBE_STRUCT(PcbImage, (), (uuid, lastModified, type))

} // namespace lumetra
