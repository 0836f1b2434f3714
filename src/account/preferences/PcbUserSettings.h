#pragma once

#include "base/Json.h"

/// The settings that follow a user from device to device: the unit system of `PcbEditorSettings`.
namespace lumetra::PcbUserSettings {

json::object serializeToJson();
/// False, and nothing changes, when the unit system is missing. An unknown name means millimetres.
bool updateValuesBySerializedJson(const json::object& jo);

} // namespace lumetra::PcbUserSettings
