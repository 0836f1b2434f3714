#pragma once

#include "model/snippet/SnippetPartial.h"

#include <optional>

/// The text of a snippet: {"objects":[{"uuid":...,"before_state":...,"after_state":...},...]}.
///
/// The pairs of one snippet may be of different kinds, group commands included. They are replayed in order and
/// without any cascade, so a snippet must name everything that its edit touched.
namespace lumetra::SnippetGenerator {

inline constexpr auto ROOT_NODE = "objects";
inline constexpr auto UUID_NODE = "uuid";
inline constexpr auto BEFORE_STATE_NODE = "before_state";
inline constexpr auto AFTER_STATE_NODE = "after_state";

/// The pair for one element, from its whole JSON before and after: a creation when `before` is empty, a deletion when
/// `after` is, otherwise their difference.
SnippetPartial generatePartial(json::object before, json::object after);

/// The pairs for one element: `generatePartial`'s and, where the new state sets a key that the old one holds to the
/// removal marker's own text, one that sets that text again, as the difference alone would replay as the key's removal.
SnippetPartials generatePartials(json::object before, json::object after);

/// The pairs for each position of the two lists; a list that is too short counts as holding empty states. `CREATE`
/// ignores the before-states and `DELETE` the after-states.
SnippetPartials generateSnippet(std::vector<json::object> before, std::vector<json::object> after, ActionType type);

/// The text that is stored and pushed.
QString transcodeSnippet(const SnippetPartials& partials);

/// Nothing for a text that is no snippet. The empty text has no pairs.
std::optional<SnippetPartials> decodeSnippet(const QString& text);
/// The pairs' states are kept in `storage`, which may be shared with the pairs of other snippets.
std::optional<SnippetPartials> decodeSnippet(const QString& text, const json::storage_ptr& storage);

/// The pairs that take these back, with a second pair where one gives a key back the removal marker's text. Steps that
/// may depend on one another are taken back last first; neighbouring pairs of one kind keep their order.
SnippetPartials invert(SnippetPartials partials);

} // namespace lumetra::SnippetGenerator
