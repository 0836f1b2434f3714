#include "model/elements/LineBasedObject.h"

#include "model/json/StoredFields.h"

namespace lumetra {

void SingleLayeredObject::setLayer(PCBLayer newLayer) {
    const ElementEdit edit(*this);
    layer = newLayer;
}

void SingleLayeredObject::storedFields(StoredFields& fields) {
    fields.required("layer", layer);
    PCBElement::storedFields(fields);
}

void LineBasedObject::storedFields(StoredFields& fields) {
    fields.add("width", width);
    SingleLayeredObject::storedFields(fields);
}

} // namespace lumetra
