/*
 * Collects what snippets touch as `add` walks their partials, so that `overlaps` can tell whether
 * two footprints have anything in common. Uuids are matched one by one, while group commands and
 * sheet changes are mere flags that widen the answer. `add` accumulates, so one footprint can
 * stand for several snippets.
 */
#include "sync/SnippetFootprint.h"

#include "model/elements/Board.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/Snippet.h"

namespace lumetra {
namespace {

/// Whether the state puts something on the sheet: a symbol, a junction or a wire's route.
bool isOnSheet(const json::object& state) {
    const json::value* route = state.if_contains("schematicCoordList");
    return state.contains("schSymbol") || state.contains("schPosition") ||
           (route && route->is_array() && !route->get_array().empty());
}

bool isOnSheet(const PCBElement& element) {
    const auto* wire = element.as<Track>();
    return element.schSymbol || element.kind() == ElementKind::Junction || (wire && !wire->schematicCoordList.empty());
}

} // namespace

void SnippetFootprint::add(const Snippet& snippet) {
    const PCBElementsHolder* store = PCBElementsHolder::IsInitialized() ? &PCBElementsHolder::Instance() : nullptr;
    for (const SnippetPartial& partial : snippet.partials()) {
        if (isGroupRelatedType(partial.getActionType())) {
            m_hasGroupCommand = true;
            continue;
        }
        // Settings changes share one uuid, so two snippets that both change board settings
        // overlap.
        if (partial.changesBoardSettings()) {
            m_uuids.insert(Board::INSTANCE_UUID);
            continue;
        }
        m_uuids.insert(partial.uuid);
        // A change names only what it changes, but the store knows what the element is.
        const ElementPtr element = store ? store->FindElementByUuid(partial.uuid) : nullptr;
        m_touchesSheet = m_touchesSheet || isOnSheet(partial.beforeState) || isOnSheet(partial.afterState) ||
                         (element && isOnSheet(*element));
    }
}

bool SnippetFootprint::overlaps(const SnippetFootprint& other) const {
    // Has to come first, or a group command would overlap even a footprint that touches nothing.
    // The sheet flag needs no check of its own, as it is set only after a uuid went in.
    if (isEmpty() || other.isEmpty())
        return false;
    return m_hasGroupCommand || other.m_hasGroupCommand || (m_touchesSheet && other.m_touchesSheet) ||
           m_uuids.intersects(other.m_uuids);
}

} // namespace lumetra
