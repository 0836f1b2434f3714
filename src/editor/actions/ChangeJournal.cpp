/*
 * Keeps the state that store elements had before their first noted change, and works out from it
 * what has changed. Each uuid has one entry, with a clone of the earlier state or null for a new
 * element. settle compares the entries with the store and returns the pairs to record, but leaves
 * the entries in place, so the caller then clears or reverts them. Both settle and revert stop
 * listening while they run, so that their own writes are not noted.
 */
#include "editor/actions/ChangeJournal.h"

#include "model/elements/ElementPrototypes.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/SnippetGenerator.h"
#include "model/store/PCBElementsHolder.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>

namespace lumetra {
namespace {

using PcbSerializer::serialize;
using SnippetGenerator::generatePartial;
using SnippetGenerator::generatePartials;

// Declared ahead because the two overloads call each other.
bool isSameState(const json::value& left, const json::value& right);

/// What `==` says, but without looking each member up: two states of one element come from one writer, and so have
/// their members in the same order.
bool isSameState(const json::object& left, const json::object& right) {
    if (left.size() != right.size())
        return false;
    for (auto first = left.begin(), second = right.begin(); first != left.end(); ++first, ++second) {
        // A different order alone is no difference, so the full comparison decides: {"a":1,"b":2}
        // and {"b":2,"a":1} still count as equal.
        if (first->key() != second->key())
            return left == right;
        if (!isSameState(first->value(), second->value()))
            return false;
    }
    return true;
}

bool isSameState(const json::value& left, const json::value& right) {
    if (left.is_object() && right.is_object())
        return isSameState(left.get_object(), right.get_object());
    if (left.is_array() && right.is_array()) {
        return std::ranges::equal(
            left.get_array(), right.get_array(),
            [](const json::value& first, const json::value& second) { return isSameState(first, second); });
    }
    return left == right;
}

// Sends the element through its own serialized form, so that the store holds what reading that
// state back gives. False when the state cannot be read or the element does not take it.
bool adoptStoredState(PCBElement& element, const json::object& state, const QDateTime& now) {
    const ElementPtr stored = PcbDeserializer().deserialize(state);
    if (!stored)
        return false;
    stored->updateAccessData(ElementPrototypes::Instance().currentUser, now);
    return element.takeStateOf(*stored);
}

} // namespace

ChangeJournal::ChangeJournal() {
    const auto* store = &PCBElementsHolder::Instance();
    connect(store, &PCBElementsHolder::elementAboutToChange, this, &ChangeJournal::noteChange);
    connect(store, &PCBElementsHolder::elementAdded, this, &ChangeJournal::noteAddition);
    connect(store, &PCBElementsHolder::elementRemoved, this, &ChangeJournal::noteRemoval);
    connect(store, &PCBElementsHolder::elementReplaced, this, &ChangeJournal::noteChange);
}

void ChangeJournal::clear() {
    m_entries.clear();
    m_positions.clear();
}

void ChangeJournal::noteChange(const ElementPtr& element) {
    // Board changes get no entry, so settle does not report them and revert does not undo them.
    if (m_listening && element->kind() != ElementKind::Board)
        entryOf(*element, false);
}

void ChangeJournal::noteAddition(const ElementPtr& element) {
    if (!m_listening)
        return;
    Q_ASSERT_X(element->kind() != ElementKind::ElementGroup, "ChangeJournal", "groups are added by GroupUtility");
    entryOf(*element, true);
}

void ChangeJournal::noteRemoval(const ElementPtr& element) {
    if (!m_listening)
        return;
    Q_ASSERT_X(element->kind() != ElementKind::ElementGroup, "ChangeJournal", "groups are removed by GroupUtility");
    entryOf(*element, false).removed = true;
}

ChangeJournal::Entry& ChangeJournal::entryOf(const PCBElement& element, bool isNew) {
    // Only the first note of a uuid takes a clone; a later one must not replace the original state
    // with a half-changed one.
    if (const auto known = m_positions.constFind(element.uuid); known != m_positions.cend())
        return m_entries[*known];
    m_positions.insert(element.uuid, m_entries.size());
    return m_entries.emplace_back(Entry{element.uuid, isNew ? nullptr : element.clone()});
}

std::optional<ChangeJournal::Changes> ChangeJournal::settle() {
    const QScopedValueRollback quiet(m_listening, false);
    const auto& store = PCBElementsHolder::Instance();
    const QDateTime now = QDateTime::currentDateTime();
    Changes changes;
    // Replay appends creations one by one, so they are recorded in drawing order.
    std::multimap<quint64, json::object> created;

    for (const Entry& entry : m_entries) {
        json::object before = entry.before ? serialize(*entry.before) : json::object();
        // Emptying before makes an element that was removed and added again count as new below, so
        // it yields a deletion and a creation.
        if (entry.before && entry.removed)
            changes.deleted.push_back(generatePartial(std::exchange(before, {}), {}));
        // Nothing is found for an element that is still deleted, which is dealt with above, or for
        // one that was created and removed again, which leaves no pair at all.
        const ElementPtr element = store.FindElementByUuid(entry.uuid);
        if (!element)
            continue;

        json::object after = serialize(*element);
        // Something moved away and back again, for instance, yields no pair. entry.before is set
        // in this branch, since a new element is compared with an empty object.
        if (isSameState(after, before)) {
            element->takeStateOf(*entry.before);
            continue;
        }
        // One failing element voids the whole result. Those handled earlier keep their adopted
        // state until the caller reverts.
        if (!adoptStoredState(*element, after, now))
            return {};
        if (before.empty())
            created.emplace(store.drawingOrderOf(*element), std::move(after));
        else
            std::ranges::move(generatePartials(std::move(before), std::move(after)),
                              std::back_inserter(changes.changed));
    }
    // The map runs from the lowest drawing order up, so elements noted in the order 7, 3, 5 come
    // out as 3, 5, 7.
    for (auto& [order, state] : created)
        changes.created.push_back(generatePartial({}, std::move(state)));
    return changes;
}

bool ChangeJournal::revert() {
    const QScopedValueRollback quiet(m_listening, false);
    const PCBElementsHolder::Batch batch;
    auto& store = PCBElementsHolder::Instance();
    bool isExact = true;
    for (const Entry& entry : m_entries) {
        const ElementPtr element = store.FindElementByUuid(entry.uuid);
        // An element without an earlier state is taken out, one that is still there gets its old
        // state back, and a missing one returns as its clone.
        if (!entry.before)
            store.detachElement(element);
        else if (element)
            element->takeStateOf(*entry.before);
        else
            store.AddElement(entry.before);
        // An entry that was ever marked as removed makes the result false, even if its element is
        // back in the store by now.
        isExact = isExact && !(entry.before && entry.removed);
    }
    clear();
    return isExact;
}

} // namespace lumetra
