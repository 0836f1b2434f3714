#pragma once

#include "base/Service.h"
#include "model/elements/ElementFwd.h"

#include <map>

namespace lumetra {

struct PcbUser;

/// What new elements start from. The prototypes are reached through `T::Prototype()`.
class ElementPrototypes : public Service<ElementPrototypes> {
public:
    /// Null until the kind's prototype is first used.
    ElementPtr& of(ElementKind kind) { return m_prototypes[kind]; }

    /// The `accessedBy` of new elements; the account sets it.
    std::shared_ptr<const PcbUser> currentUser;

private:
    std::map<ElementKind, ElementPtr> m_prototypes;
};

} // namespace lumetra
