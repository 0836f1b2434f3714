/*
 * Chooses an edit from the seed and the present board and commits it. The drawn number is tried
 * against one kind of edit after another, and where the kind does not fit the picked element, or
 * there is no room, control falls through to a move at the end. What a seed leads to thus depends
 * on the board as well.
 */
#include "support/RandomEdits.h"

#include "model/elements/ElementGroup.h"
#include "model/elements/SettingsElement.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/GroupSnippetBuilder.h"
#include "model/store/PCBElementsHolder.h"
#include "support/Edits.h"

#include <QRandomGenerator>

namespace lumetra::test {

namespace {

// From this many simple elements on, drawn creations and duplicates are skipped; a board with
// fewer than two top-level elements still gets a new one.
constexpr size_t CROWDED = 12;

ElementList withoutBoard(ElementList elements) {
    std::erase_if(elements, [](const ElementPtr& element) { return element->kind() == ElementKind::Board; });
    return elements;
}

SnippetPartial groupingOf(const ElementList& members) {
    ElementGroup group;
    // Clones go into this local group, so that the board's own elements stay out of it.
    for (const ElementPtr& member : members)
        group.addElement(member->clone());
    return GroupSnippetBuilder::buildGroupSnippet({&group});
}

} // namespace

QString commitRandomEdit(quint32 seed) {
    QRandomGenerator random(seed);
    const auto pick = [&](const ElementList& list) { return list[random.bounded(quint32(list.size()))]; };
    const auto point = [&] { return MetricCoord(float(random.bounded(80)), float(random.bounded(50))); };
    const auto commit = [](const char* name, SnippetPartial partial) {
        // Built first, because the next line moves the partial away.
        const QString description = name + (' ' + partial.uuid);
        commitEdit({std::move(partial)});
        return description;
    };

    const ElementList topLevel = withoutBoard(PCBElementsHolder::Instance().elementList());
    const ElementList simple = withoutBoard(PCBElementsHolder::Instance().getAllElementsExplodeGroups());
    const bool hasRoom = simple.size() < CROWDED;
    const int choice = random.bounded(12);
    if (topLevel.size() < 2 || simple.empty() || (choice < 2 && hasRoom))
        return commit("create", creationOf(random.bounded(2) ? *newPad(point()) : *newTrack({point(), point()})));

    const ElementPtr item = pick(topLevel);
    const ElementPtr other = pick(topLevel);
    auto* group = item->as<ElementGroup>();
    if (choice == 2 || choice == 3)
        return commitUndo() ? "undo" : "nothing to undo";
    // Both picks may hit the same element; then no group is made and the edit becomes a move.
    if (choice == 4 && item != other)
        return commit("group", groupingOf({item, other}));
    if (choice == 5 && group)
        return commit("ungroup", GroupSnippetBuilder::buildUngroupSnippet({group}));
    if (choice == 6)
        return commit("delete", group ? GroupSnippetBuilder::buildDeleteGroupSnippet({group}) : deletionOf(*item));
    if (choice == 7 && group && hasRoom)
        return commit("duplicate",
                      GroupSnippetBuilder::buildDuplicateGroupSnippet(*group, *group->CreateCopyOfGroup()));
    if (choice == 8)
        return commit("resize", changeOf(SettingsElement({}, 80.f), {{"boardWidth", random.bounded(90, 200)}}));
    if (choice == 9)
        return commit("name", changeOf(*item, {{"schName", toJsonString(QString::number(random.bounded(100)))}}));

    const ElementPtr element = pick(simple);
    const ElementPtr moved = element->clone();
    // The upper bound is excluded, so each step is -1, 0 or 1, and both may be 0.
    moved->moveWithOffset({float(random.bounded(-1, 2)), float(random.bounded(-1, 2))});
    return commit("move", changeOf(*element, PcbSerializer::serialize(*moved)));
}

} // namespace lumetra::test
