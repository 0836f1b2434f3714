#pragma once

#include "base/Json.h"

namespace lumetra {

struct DiffResult {
    json::object beforeState;
    json::object afterState;

    /// Also true when the sides hold only the keys that are always kept.
    bool hasDifferences() const { return !beforeState.empty() || !afterState.empty(); }
};

/// The difference between two states of an element, and the way back from a difference to a state.
namespace PcbSerialDifferencer {

/// In an after-state: the change removed this key.
inline constexpr auto REMOVED_NODE_VALUE = "_removed";

/// Where an element lies, turns and is mirrored, with its points and the offsets of its shapes: one set on the board
/// and one on the schematic sheet. A member of either set is known by its key at any depth of the state.
using Placements = unsigned;
inline constexpr Placements NO_PLACEMENT = 0;
inline constexpr Placements BOARD_PLACEMENT = 1;
inline constexpr Placements SHEET_PLACEMENT = 2;

/// The set that the key belongs to, if any.
Placements placementOf(json::string_view key);

/// "class_name", which a difference holds even when it is unchanged. Points are held only as a member of a placement:
/// an edit that moves nothing leaves them out, so that it cannot put back where an element lay before another's move.
/// Pairs written before hold the points of every edit, and read as they always did.
bool isSpecialField(json::string_view key);

/// Keeps what changed. Objects are compared member by member at any depth, and a side of one that has nothing left is
/// null; arrays count as a whole. A placement of which any member changed is kept whole, every member at every depth
/// on both sides, so that of two edits that move one part, each member takes all of its place from the later, and the
/// part stays as one edit left it. Only an unchanged shape offset that no move, turn or mirror could change is left
/// out. The states of a group command are kept as they are.
DiffResult calculateDiff(json::object beforeState, json::object afterState);
/// Nothing when one of the texts is no object.
std::optional<DiffResult> calculateDiff(const QString& beforeState, const QString& afterState);

/// Whether `newValue`, the after-state's value of `key`, is the marker of the key's removal. A difference writes the
/// marker only for a key that its before-state holds, so elsewhere the same text is a value that a user gave.
bool marksRemoval(const json::object& beforeState, json::string_view key, const json::value& newValue);

/// Applies the after-state of a difference to a whole state, at every depth.
void mergeChanges(json::object& state, const json::object& afterState, const json::object& beforeState);

} // namespace PcbSerialDifferencer

} // namespace lumetra
