#pragma once

#include "model/elements/ElementFwd.h"
#include "model/snippet/GroupReplay.h"

#include <QStringList>

#include <stdexcept>

namespace lumetra {

/// A pair whose state does not read as an element.
struct UnreadablePartial : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Carries out single pairs on the element store. The result depends on nothing but the pair and the store, and a pair
/// touches only what it names: there is no cascade.
namespace SnippetApplier {

/// Returns the element that a creation or a change left in the store. Deletions and changes of elements that the
/// store lacks do nothing; creating a uuid that is present gives that element the new state. A changed element keeps
/// its place, and a group its members. `repairs` gets a message for each damaged value that was replaced.
/// Throws `UnreadablePartial`, with the store unchanged.
ElementPtr applyPartial(const SnippetPartial& partial, TemporaryGroups& parked, QStringList* repairs = nullptr);

/// A new element: this one with the pair's after-state merged in. Null when that does not read as an element.
ElementPtr applyChanges(const PCBElement& element, const SnippetPartial& partial, QStringList* repairs = nullptr);

} // namespace SnippetApplier

} // namespace lumetra
