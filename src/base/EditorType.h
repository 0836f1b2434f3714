/*
 * Tells the two editors apart and describes them for Boost's reflection.
 */
#pragma once

#include <boost/describe.hpp>

namespace lumetra {

enum class EditorType { LAYOUT_EDITOR, SCHEMATIC_EDITOR };
// A new enumerator must be added here too, or reflection misses it.
BOOST_DESCRIBE_ENUM(EditorType, LAYOUT_EDITOR, SCHEMATIC_EDITOR)

} // namespace lumetra
