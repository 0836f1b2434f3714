#pragma once

#include "model/elements/ElementGroup.h"

/// The group commands. Each is recorded as a group snippet and carried out by replaying that snippet, so the board
/// cannot differ from what collaborators get. All refuse for a reader.
namespace lumetra::GroupUtility {

/// Groups the selection, if it holds two top-level items or more.
void group();
/// Dissolves the outermost groups of the selection.
void ungroup();

/// With the wires that hang on its pins; tracks on the board only lose their links.
void deleteGroup(const std::shared_ptr<ElementGroup>& group);
/// The copy, which is in the store.
std::shared_ptr<ElementGroup> duplicateGroup(const std::shared_ptr<ElementGroup>& group);

/// Places a group that is not in the store, such as a library part, as one undo step: its members are created, then
/// grouped. The result is the group as stored, another object with the same uuid, members and schematic fields.
std::shared_ptr<ElementGroup> createGroupElementsInLegalWayAndGroupThem(const std::shared_ptr<ElementGroup>& group);

} // namespace lumetra::GroupUtility
