#pragma once

#include <boost/describe.hpp>

namespace lumetra {

/// A user's access to a project; exchanged by name.
enum class AccessControll { OWNER, EDITOR, READER, ADMIN, NO_ACCESS };
BOOST_DESCRIBE_ENUM(AccessControll, OWNER, EDITOR, READER, ADMIN, NO_ACCESS)

} // namespace lumetra
