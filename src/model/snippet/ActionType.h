#pragma once

#include <boost/describe.hpp>

namespace lumetra {

/// What one pair of a snippet does.
enum class ActionType {
    CREATE,
    DELETE,
    COMMON,
    CHANGE_SETTINGS,
    GROUP,
    UNGROUP,
    GROUP_DELETE,
    GROUP_UNDELETE,
    GROUP_DUPLICATE,
    /// A pair without any state.
    INVALID,
    /// Asks the generator to tell each pair's kind from its states.
    AUTO,
};
BOOST_DESCRIBE_ENUM(ActionType, CREATE, DELETE, COMMON, CHANGE_SETTINGS, GROUP, UNGROUP, GROUP_DELETE, GROUP_UNDELETE,
                    GROUP_DUPLICATE, INVALID, AUTO)

constexpr bool isGroupRelatedType(ActionType type) {
    return type >= ActionType::GROUP && type <= ActionType::GROUP_DUPLICATE;
}

} // namespace lumetra
