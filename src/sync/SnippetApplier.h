#pragma once

#include "model/snippet/GroupReplay.h"

#include <stdexcept>

namespace lumetra {

class PCBElement;

/// A pair whose state does not read as an element.
struct UnreadablePartial : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Carries out single pairs on the element store. The result depends on nothing but the pair and the store, and a pair
/// touches only what it names: there is no cascade.
namespace SnippetApplier {

/// Returns the element that a creation or a change put into the store. Deletions and changes of elements that the
/// store lacks do nothing; creating a uuid that is present replaces it. Leaves the render notification to the caller.
/// Throws `UnreadablePartial`, with the store unchanged.
std::shared_ptr<PCBElement> applyPartial(const SnippetPartial& partial, TemporaryGroups& parked);

/// A new element: this one with the pair's after-state merged in. Null when that does not read as an element.
std::shared_ptr<PCBElement> applyChanges(const PCBElement& element, const SnippetPartial& partial);

/// Objects merge key by key at every depth, "_removed" drops its key, and any other value replaces what was there.
void mergeChanges(json::object& state, const json::object& changes);

} // namespace SnippetApplier

} // namespace lumetra
