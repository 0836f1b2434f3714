#pragma once

#include "model/snippet/SnippetPartial.h"

namespace lumetra {

class ElementGroup;

/// The pair of a group command. Its before-state names the command and its after-state lists the groups:
///
///     {"structure":[{"groupUuid":...,"members":[uuid,...],"group":{the group's own element JSON}},...]}
///
/// Build the pair while the groups still have their members.
namespace GroupSnippetBuilder {

using Groups = std::vector<const ElementGroup*>;

SnippetPartial buildGroupSnippet(const Groups& groups);
SnippetPartial buildUngroupSnippet(const Groups& groups);
SnippetPartial buildDeleteGroupSnippet(const Groups& groups);
SnippetPartial buildUnDeleteGroupSnippet(const Groups& groups);

/// Holds the whole copy as it is now, so no `CREATE` pair is needed for it or for its members.
SnippetPartial buildDuplicateGroupSnippet(const ElementGroup& source, const ElementGroup& copy);

/// Replaces a group command by its opposite; any other pair stays as it is.
void invert(SnippetPartial& partial);

} // namespace GroupSnippetBuilder

} // namespace lumetra
