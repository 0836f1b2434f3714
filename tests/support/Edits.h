#pragma once

#include "model/elements/ElementFwd.h"
#include "model/geometry/MetricCoord.h"
#include "sync/Snippet.h"

/// Edits without the editor's tools. They need `ModelServices` and `SyncServices`.
namespace lumetra::test {

SnippetPartial creationOf(const PCBElement& element);
SnippetPartial deletionOf(const PCBElement& element);
/// The pair that merges `changes`, as in {{"width", 2}}, into the element's stored state.
SnippetPartial changeOf(const PCBElement& element, const json::object& changes);

/// Elements outside the store.
ElementPtr newPad(MetricCoord position);
ElementPtr newTrack(CoordList points);

/// Applies, lists, stacks and queues the pairs as one edit of this device.
SnippetPtr commitEdit(SnippetPartials partials, EditorType editor = EditorType::LAYOUT_EDITOR);
/// Takes back the newest edit of the session by committing its inverse. False when there is none.
bool commitUndo();

/// The board's values and every element in drawing order, a line each, with members indented below their group.
QString describeBoard();

} // namespace lumetra::test
