#pragma once

#include "model/elements/ElementPrototypes.h"
#include "model/elements/PCBElement.h"

namespace lumetra {

/// What every concrete element class has in common. A class needs a default constructor, a line in
/// `ElementRegistry` and, if a tool places it, a `static std::shared_ptr<Self> makePrototype()`.
template <typename Self, typename Base, ElementKind Kind>
class ElementOfKind : public Base {
public:
    static constexpr ElementKind KIND = Kind;

    using Base::Base;

    /// What the tools copy; the property panels may change it. It is made on first use, on the layer active then.
    static Self& Prototype() {
        ElementPtr& prototype = ElementPrototypes::Instance().of(Kind);
        if (!prototype)
            prototype = Self::makePrototype();
        return static_cast<Self&>(*prototype);
    }

    static std::shared_ptr<Self> createFromPrototype() { return Prototype().CreateCopy(true); }

    std::shared_ptr<Self> CreateCopy(bool generateNewUuid) {
        return std::static_pointer_cast<Self>(PCBElement::CreateCopy(generateNewUuid));
    }

    ElementKind kind() const final { return Kind; }
    ElementPtr clone() const final { return std::make_shared<Self>(static_cast<const Self&>(*this)); }

    bool takeStateOf(const PCBElement& source) final {
        if (source.kind() != Kind)
            return false;
        const ElementEdit edit(*this);
        static_cast<Self&>(*this) = static_cast<const Self&>(source);
        return true;
    }
};

} // namespace lumetra
