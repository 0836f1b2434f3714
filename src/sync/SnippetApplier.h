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

/// These pairs as an edit of the store as it stands, for taking an edit back: each before-half is what the store
/// holds now, whoever put it there. A change names what it named, so that a part that it moves stays whole whatever
/// reaches the server before it; what touches an element or a group that is no longer there is left out. Applied in
/// order, they do what `partials` do, and their inverse puts back exactly what they replaced.
SnippetPartials restate(SnippetPartials partials, const TemporaryGroups& parked);

/// A new element: this one with the pair's after-state merged in. Null when that does not read as an element.
ElementPtr applyChanges(const PCBElement& element, const SnippetPartial& partial, QStringList* repairs = nullptr);

} // namespace SnippetApplier

} // namespace lumetra
