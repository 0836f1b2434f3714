#pragma once

#include <QString>

#include <boost/describe.hpp>

namespace lumetra {

enum class ProjectErrorType { WARNING, ERROR, FATAL, WTF };
BOOST_DESCRIBE_ENUM(ProjectErrorType, WARNING, ERROR, FATAL, WTF)

/// A problem met while a project was loaded or replayed.
struct ProjectError {
    ProjectErrorType type;
    QString internalMessage = "no message specified";
    QString publicMessage = {};
};

} // namespace lumetra
