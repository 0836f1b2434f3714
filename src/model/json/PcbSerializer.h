#pragma once

#include "base/Json.h"
#include "model/elements/ElementFwd.h"

namespace lumetra::PcbSerializer {

inline constexpr auto CLASS_NAME_TAG = "class_name";
inline constexpr auto UUID_TAG = "uuid";
inline constexpr auto TAG_REF_UUID = "ref_uuid";
inline constexpr auto TAG_REF_TYPE = "ref_type";

/// The element's stored state, which depends on no other element. Its numbers are rounded as `JsonText` prints them,
/// so the tree reads the same as its text does.
json::object serialize(const PCBElement& element);

} // namespace lumetra::PcbSerializer
