/*
 * Converts the active unit system to a JSON object with one key and back, storing the enum's name
 * as text.
 */
#include "account/preferences/PcbUserSettings.h"

#include "base/PcbEnumParser.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra::PcbUserSettings {

namespace {
constexpr auto UNIT_SYSTEM = "unit_system";
} // namespace

json::object serializeToJson() {
    return {{UNIT_SYSTEM, toJsonString(PcbEnumParser::nameOf(PcbEditorSettings::Instance().ActiveUnitSystem()))}};
}

bool updateValuesBySerializedJson(const json::object& jo) {
    if (!jo.contains(UNIT_SYSTEM))
        return false;
    // A value that yields no text becomes an empty name and still sets a unit system.
    const QString name = JsonUtil::getStringValue(jo, UNIT_SYSTEM).value_or(QString());
    PcbEditorSettings::Instance().setActiveUnitSystem(PcbEnumParser::parse<UnitSystem>(name));
    return true;
}

} // namespace lumetra::PcbUserSettings
