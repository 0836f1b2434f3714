/*
 * Writes the element's field table into a JSON object, then adds its class name as one more
 * member.
 */
#include "model/json/PcbSerializer.h"

#include "model/elements/PCBElement.h"
#include "model/json/StoredFields.h"

namespace lumetra {

json::object PcbSerializer::serialize(const PCBElement& element) {
    json::object state = StoredFields::write(element);
    state.emplace(CLASS_NAME_TAG, json::string_view(element.className()));
    return state;
}

} // namespace lumetra
