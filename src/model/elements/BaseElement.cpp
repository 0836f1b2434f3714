#include "model/elements/BaseElement.h"

#include "model/json/StoredFields.h"

namespace lumetra {

void BaseElement::storedFields(StoredFields& fields) {
    fields.add("uuid", uuid);
}

} // namespace lumetra
