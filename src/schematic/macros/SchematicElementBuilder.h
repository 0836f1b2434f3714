#pragma once

#include "model/elements/ElementGroup.h"
#include "protocol/Macro.h"
#include "schematic/macros/LibraryError.h"

namespace lumetra {

/// Makes a part of a macro's EAGLE library file: a group with the footprint of the last package, about the board's
/// origin, that carries all the file's symbols as one, centred on the sheet's origin.
class SchematicElementBuilder {
public:
    explicit SchematicElementBuilder(Macro macro) : m_macro(std::move(macro)) {}

    /// The part is not in the store. Throws `LibraryError`.
    std::shared_ptr<ElementGroup> build() const;

private:
    Macro m_macro;
};

} // namespace lumetra
