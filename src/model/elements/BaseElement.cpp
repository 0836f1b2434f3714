#include "model/elements/BaseElement.h"

#include "model/json/StoredFields.h"

#include <utility>

namespace lumetra {

namespace {

thread_local bool t_isNextWithoutUuid = false;

} // namespace

BaseElement::WithoutNewUuid::WithoutNewUuid() {
    t_isNextWithoutUuid = true;
}

BaseElement::WithoutNewUuid::~WithoutNewUuid() {
    t_isNextWithoutUuid = false;
}

QString BaseElement::initialUuid() {
    // The outermost element's root comes first, before any element among its members.
    return std::exchange(t_isNextWithoutUuid, false) ? QString() : newGuid();
}

void BaseElement::storedFields(StoredFields& fields) {
    fields.add("uuid", uuid);
}

} // namespace lumetra
