/*
 * Reads and writes the selected flags on the elements of the shared store, and keeps no list of
 * its own outside a replay. Both editors use the same flags, so reading depends on which editor
 * started last. Before a replay the uuids of the selected elements are noted, and afterwards the
 * elements that then carry them are selected again.
 */
#include "schematic/SchematicSelector.h"

#include "editor/actions/ActionManager.h"
#include "editor/actions/EditorActionBase.h"
#include "model/elements/PCBElement.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/ProjectDrawer.h"

namespace lumetra {
namespace {

void setFlags(const ElementList& elements, bool selected) {
    // The batch lasts until the function returns, so it covers the flag changes of all the
    // elements.
    const PCBElementsHolder::Batch batch;
    for (const ElementPtr& element : elements) {
        // The board is in the store too, but must not become part of a selection.
        if (element->kind() != ElementKind::Board)
            element->setSelected(selected);
    }
}

/// Texts, outlines and polygons have no side on the sheet, and a track that was only drawn on the board no route.
bool isOnSheet(const ElementPtr& element) {
    if (element->schSymbol || element->kind() == ElementKind::Junction)
        return true;
    const auto* wire = element->as<Track>();
    return wire && !wire->schematicCoordList.empty();
}

} // namespace

SchematicSelector::SchematicSelector() {
    connect(&ProjectDrawer::Instance(), &ProjectDrawer::replayAboutToStart, this, &SchematicSelector::remember);
    connect(&ProjectDrawer::Instance(), &ProjectDrawer::replayFinished, this, &SchematicSelector::restore);
}

ElementList SchematicSelector::GetSelectedItems() const {
    // While the layout editor started last, the flags are its own. The result is then empty, so
    // `DeselectAll` and `remember` leave them alone.
    const bool hasFlags = ActionManager::Instance().lastStartedEditor == EditorType::SCHEMATIC_EDITOR;
    return hasFlags ? EditorActionBase::currentSelection() : ElementList();
}

void SchematicSelector::SelectAll() {
    ElementList shown = PCBElementsHolder::Instance().elementList();
    std::erase_if(shown, [](const ElementPtr& element) { return !isOnSheet(element); });
    setFlags(shown, true);
}

void SchematicSelector::DeselectAll() {
    setFlags(GetSelectedItems(), false);
}

void SchematicSelector::AddToSelection(const ElementList& elements) {
    setFlags(elements, true);
}

void SchematicSelector::RemoveFromSelection(const PCBElement& element) {
    // The stored element is looked up by uuid, so the argument may be a copy of it.
    setFlags(PCBElementsHolder::Instance().findAllByUuid({element.uuid}), false);
}

void SchematicSelector::InvertSelectionForElements(const ElementList& elements) {
    const PCBElementsHolder::Batch batch;
    for (const ElementPtr& element : elements)
        element->setSelected(!element->isSelected());
}

ElementList SchematicSelector::GetAllItemsInContainerRectangle(const ContainerRectangle& area) const {
    ElementList parts = PCBElementsHolder::Instance().getSchematicElements();
    std::erase_if(parts, [&](const ElementPtr& part) { return !part->isInsideSchematicElement(area); });
    return parts;
}

void SchematicSelector::SelectAllItemsInContainerRectangle(const ContainerRectangle& area) {
    AddToSelection(GetAllItemsInContainerRectangle(area));
}

void SchematicSelector::remember() {
    // Uuids are kept because a replay may replace the objects, and old pointers would then lead to
    // elements no longer in the store.
    for (const ElementPtr& element : GetSelectedItems())
        m_uuidsBeforeReplay.append(element->uuid);
}

void SchematicSelector::restore() {
    // The exchange empties the list for the next replay. If three elements were selected and the
    // replay removed one, the other two are selected again.
    if (!m_uuidsBeforeReplay.isEmpty())
        AddToSelection(PCBElementsHolder::Instance().findAllByUuid(std::exchange(m_uuidsBeforeReplay, {})));
}

} // namespace lumetra
