#pragma once

#include "model/elements/ElementFwd.h"

namespace lumetra {

/// The one way to change an element that may be in the store:
///
///     const ElementEdit edit(*track);
///     track->width = 0.5f;
///
/// As it begins, the store emits `elementAboutToChange`, which is where a before-state is taken. As it ends, the store
/// renews its indexes and tells the views. Edits may nest, and cost nothing for an element outside the store.
class [[nodiscard]] ElementEdit {
public:
    explicit ElementEdit(PCBElement& element);
    ~ElementEdit();

    ElementEdit(const ElementEdit&) = delete;
    ElementEdit& operator=(const ElementEdit&) = delete;

private:
    /// Null when the element is not in the store.
    ElementPtr m_element;
};

} // namespace lumetra
