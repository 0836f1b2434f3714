#pragma once

#include "model/elements/ElementFwd.h"
#include "model/snippet/SnippetPartial.h"

#include <QHash>

#include <memory>
#include <optional>

namespace lumetra {

class ElementGroup;

/// Deleted groups by uuid. They keep their members, so that an undelete can put them back.
using TemporaryGroups = QHash<QString, std::shared_ptr<ElementGroup>>;

/// Carries out group commands on the element store, without cascade. Groups and
/// members that the store lacks are passed over.
namespace GroupReplay {

void group(const SnippetPartial& partial);
void ungroup(const SnippetPartial& partial);
void deleteGroup(const SnippetPartial& partial, TemporaryGroups& parked);
void undeleteGroup(const SnippetPartial& partial, TemporaryGroups& parked);
/// The copy, which is in the store; null when there is nothing to copy.
std::shared_ptr<ElementGroup> duplicateGroup(const SnippetPartial& partial, TemporaryGroups& parked);

/// Takes the element out of the store, and with it each group that this leaves without members. A collaborator who
/// saw the element loose may delete it after another has grouped it: the deletion is the later edit, and a group
/// whose members are all gone, a part without a footprint among them, is gone as well.
void removeElement(const ElementPtr& element);

/// The command with only the groups that it would change in the store as it stands, so that taking it back touches no
/// group that another edit has made, dissolved or removed meanwhile, and with the state of each group that it takes
/// away as that group stands, in the store or parked, so that taking it back in turn keeps what others changed of it.
/// Nothing when it would change none.
std::optional<SnippetPartial> restate(SnippetPartial command, const TemporaryGroups& parked);

} // namespace GroupReplay

} // namespace lumetra
