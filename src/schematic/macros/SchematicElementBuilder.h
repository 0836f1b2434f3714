#pragma once

#include "model/elements/ElementGroup.h"
#include "protocol/Macro.h"
#include "schematic/macros/LibraryError.h"

namespace lumetra {

/// Makes a part of a macro's EAGLE library file: a group with the footprint of the last package, about the board's
/// origin, and a symbol centred on the sheet's origin. When the device of that package has several gates, the symbol
/// holds a copy of each gate's symbol where the device set places it, and each pad takes the pin of its own gate;
/// otherwise it holds all the file's symbols as one.
class SchematicElementBuilder {
public:
    explicit SchematicElementBuilder(Macro macro) : m_macro(std::move(macro)) {}

    /// The part is not in the store. Throws `LibraryError`.
    std::shared_ptr<ElementGroup> build() const;

private:
    Macro m_macro;
};

} // namespace lumetra
