/*
 * Opens a store batch around a change of a stored element and refreshes the element before that
 * batch closes.
 */
#include "model/store/ElementEdit.h"

#include "model/store/PCBElementsHolder.h"

namespace lumetra {

ElementEdit::ElementEdit(PCBElement& element) {
    if (!element.isInStore())
        return;
    m_element = element.shared_from_this();
    PCBElementsHolder& store = PCBElementsHolder::Instance();
    store.beginBatch();
    // A nested edit stays silent, as the element may have changed by then.
    if (element.m_place.openEdits++ == 0)
        Q_EMIT store.elementAboutToChange(m_element);
}

ElementEdit::~ElementEdit() {
    if (!m_element)
        return;
    --m_element->m_place.openEdits;
    PCBElementsHolder& store = PCBElementsHolder::Instance();
    store.refresh(*m_element);
    store.endBatch();
}

} // namespace lumetra
