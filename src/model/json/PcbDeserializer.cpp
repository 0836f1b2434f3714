#include "model/json/PcbDeserializer.h"

#include "base/Guid.h"
#include "model/elements/PCBElement.h"
#include "model/json/ElementRegistry.h"
#include "model/json/PcbSerializer.h"
#include "model/json/StoredFields.h"

namespace lumetra {

ElementPtr PcbDeserializer::deserialize(const json::object& state, const QString& fallbackUuid) {
    const json::value* className = state.if_contains(PcbSerializer::CLASS_NAME_TAG);
    if (!className || !className->is_string())
        return nullptr;
    const std::optional<ElementKind> kind = ElementRegistry::kindOf(className->get_string());
    if (!kind)
        return nullptr;
    ElementPtr element;
    {
        const BaseElement::WithoutNewUuid unidentified;
        element = ElementRegistry::createInstance(*kind);
    }
    return fill(*element, state, fallbackUuid) ? element : nullptr;
}

ElementPtr PcbDeserializer::deserializeForStore(const json::object& state, const QString& fallbackUuid) {
    ElementPtr element = deserialize(state, fallbackUuid);
    if (element && (element->kind() == ElementKind::Board || element->kind() == ElementKind::SettingsElement))
        return nullptr;
    return element;
}

bool PcbDeserializer::fill(PCBElement& element, const json::object& state, const QString& fallbackUuid) {
    // In the stored format a missing member means the default for a track or a group, and zero for all others.
    const bool startsBlank = element.kind() != ElementKind::Track && element.kind() != ElementKind::ElementGroup;
    if (startsBlank)
        element.updateAccessData(nullptr, {});
    const bool isComplete = StoredFields::read(state, element, m_repairs, startsBlank);
    // The element was made without a uuid. Without the caller's, a track or a group whose state has none keeps the
    // new one that it was always given; the others take the state's or none.
    const json::value* uuid = state.if_contains(PcbSerializer::UUID_TAG);
    if (element.uuid.isEmpty() && !fallbackUuid.isEmpty())
        element.uuid = fallbackUuid;
    else if (element.uuid.isEmpty() && !startsBlank && !(uuid && uuid->is_string()))
        element.uuid = newGuid();
    return isComplete;
}

} // namespace lumetra
