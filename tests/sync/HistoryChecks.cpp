/*
 * Judges a final board against what the devices recorded, with the index of an edit in the history
 * vector as its measure of earlier and later. One check walks the history backwards to the edit
 * that last placed a group's members and compares the distances between them. The other takes each
 * device's latest state of an element, sets aside those that further edits may have influenced,
 * and compares the keys that the edit set. Both rely on the StoredEdit predicates, which lean
 * towards yes for group commands, so a doubtful case goes unreported. Both add to the caller's
 * counter without resetting it.
 */
#include "HistoryChecks.h"

#include "base/JsonText.h"
#include "model/json/ElementRegistry.h"
#include "model/json/PcbSerialDifferencer.h"
#include "model/json/PcbSerializer.h"
#include "support/PlacingPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace lumetra::test {

bool StoredEdit::names(const QString& element) const {
    return std::ranges::any_of(partials, [&](const SnippetPartial& p) { return p.uuid == element; });
}

bool StoredEdit::hasGroupCommand() const {
    return std::ranges::any_of(partials, [](const SnippetPartial& p) { return isGroupRelatedType(p.getActionType()); });
}

// Errs towards true. For an element that is gone, any group command counts, since it may have gone
// with its group. For one on the board, a group command counts if it restores a group or if its
// text holds the uuid anywhere. So a group command that neither restores nor mentions the element
// gives false with isOnBoard true, and true with isOnBoard false.
bool StoredEdit::mayReach(const QString& element, bool isOnBoard) const {
    const bool restores = std::ranges::any_of(
        partials, [](const SnippetPartial& p) { return p.getActionType() == ActionType::GROUP_UNDELETE; });
    return names(element) || (hasGroupCommand() && (!isOnBoard || restores || text.contains(element)));
}

bool StoredEdit::creates(const QString& element) const {
    return std::ranges::any_of(partials, [&](const SnippetPartial& p) {
        return p.uuid == element && p.getActionType() == ActionType::CREATE;
    });
}

// Wider than mayReach: any group command answers yes for every element, whatever its text says,
// while a DELETE must name the element.
bool StoredEdit::mayRemove(const QString& element) const {
    return std::ranges::any_of(partials, [&](const SnippetPartial& p) {
        return (p.uuid == element && p.getActionType() == ActionType::DELETE) || isGroupRelatedType(p.getActionType());
    });
}

namespace {

// Searches keys at any depth of nested objects but does not descend into arrays. The placement
// must equal the wanted one exactly.
bool places(const json::object& state, PcbSerialDifferencer::Placements wanted) {
    return std::ranges::any_of(state, [wanted](const json::key_value_pair& member) {
        return PcbSerialDifferencer::placementOf(member.key()) == wanted ||
               (member.value().is_object() && places(member.value().get_object(), wanted));
    });
}

/// The last edit that gave a place to any of the members on the sheet, or on the board, with those to which it gave
/// one there. Nothing when there is none, or when a group command that may reach one of them came after it.
std::optional<std::pair<const StoredEdit*, QStringList>> lastPlacing(const std::vector<StoredEdit>& history,
                                                                     const json::array& members, bool sheet) {
    const PcbSerialDifferencer::Placements wanted =
        sheet ? PcbSerialDifferencer::SHEET_PLACEMENT : PcbSerialDifferencer::BOARD_PLACEMENT;
    // Newest first, so the first edit that placed any member ends the search, and members placed
    // only by older edits are left out of the result.
    for (auto edit = history.rbegin(); edit != history.rend(); ++edit) {
        QStringList placed;
        for (const json::value& member : members) {
            const QString uuid = toQString(member.as_string());
            // Comes before the partials are read: a group command that may reach a member makes
            // its place uncertain, even if the same edit also places members. The members come
            // from the final board's groups, hence true for isOnBoard.
            if (edit->hasGroupCommand() && edit->mayReach(uuid, true))
                return std::nullopt;
            // A member that two partials of one edit place is listed twice. Its points then enter
            // both sides of the comparison twice, which keeps them in step.
            for (const SnippetPartial& partial : edit->partials) {
                if (partial.uuid == uuid && places(partial.afterState, wanted))
                    placed << uuid;
            }
        }
        if (!placed.isEmpty())
            return std::pair{&*edit, placed};
    }
    return std::nullopt;
}

/// The pins that a state's own links name.
QStringList pinsNamedBy(const json::value& state) {
    // Holds at most two uuids, the first end before the second. Callers compare these lists with
    // !=, so the same pins at swapped ends count as different. A null state, or an end without a
    // link, adds nothing.
    QStringList pins;
    for (const char* end : {"connectedPin1", "connectedPin2"}) {
        const json::value* link = state.is_object() ? state.as_object().if_contains(end) : nullptr;
        const json::value* pin = link && link->is_object() ? link->as_object().if_contains("pin") : nullptr;
        const json::value* uuid = pin && pin->is_object() ? pin->as_object().if_contains("uuid") : nullptr;
        if (uuid && uuid->is_string())
            pins << toQString(uuid->as_string());
    }
    return pins;
}

/// The elements whose symbols have each pin, and the junctions of theirs.
std::map<QString, QStringList> ownersOfPins(const json::object& board) {
    static const std::string JUNCTION(ElementRegistry::classNameOf(ElementKind::Junction));
    std::map<QString, QStringList> owners;
    const auto addOwner = [&](const json::value& pin, json::string_view owner) {
        if (const json::value* id = pin.is_object() ? pin.as_object().if_contains("uuid") : nullptr)
            owners[toQString(id->as_string())] << toQString(owner);
    };
    for (const auto& [uuid, value] : board) {
        const json::object& state = value.as_object();
        const json::value* symbol = state.if_contains("schSymbol");
        const json::value* pins = symbol && symbol->is_object() ? symbol->as_object().if_contains("pins") : nullptr;
        // Both arms of the conditional give an array by value, so the loop runs over its own copy,
        // and over an empty one where the element has no symbol or no pins.
        for (const json::value& pin : pins && pins->is_array() ? pins->as_array() : json::array())
            addOwner(pin, uuid);
        const json::value* kind = state.if_contains(PcbSerializer::CLASS_NAME_TAG);
        // A junction carries its one pin directly under "pin" and not in a symbol. The class check
        // keeps out other elements that have a member of that name.
        if (const json::value* pin = state.if_contains("pin"); pin && kind && kind->as_string() == JUNCTION)
            addOwner(*pin, uuid);
    }
    return owners;
}

/// The values that a change set, at any depth, are those of the device and those of the board.
void expectKeysOf(const SnippetPartial& partial, const json::object& mine, const json::object& shown,
                  const QString& edit) {
    // A std::function, because the lambda calls itself for nested objects. A null own or final
    // means that this side has no object at that depth, so a value set below it fails the check,
    // while a removal below it holds.
    const std::function<void(const json::object&, const json::object&, const json::object*, const json::object*,
                             const std::string&)>
        compare = [&](const json::object& after, const json::object& before, const json::object* own,
                      const json::object* final, const std::string& path) {
            // The edit's after state only chooses which keys to look at; its values are not
            // compared themselves. Keys that differ between device and board but are not in it
            // pass unnoticed, and an empty nested object checks nothing.
            for (const auto& [key, value] : after) {
                const std::string name = path + '/' + std::string(key);
                const json::value* ownValue = own ? own->if_contains(key) : nullptr;
                const json::value* finalValue = final ? final->if_contains(key) : nullptr;
                // Tested before the value is looked into, so that a removal mark is not compared
                // as if it were a value. A removed key has to be absent on both sides.
                if (PcbSerialDifferencer::marksRemoval(before, key, value)) {
                    EXPECT_FALSE(ownValue || finalValue) << name;
                } else if (value.is_object()) {
                    const json::value* nested = before.if_contains(key);
                    const json::object none;
                    compare(value.get_object(), nested && nested->is_object() ? nested->get_object() : none,
                            ownValue ? ownValue->if_object() : nullptr, finalValue ? finalValue->if_object() : nullptr,
                            name);
                } else {
                    EXPECT_TRUE(ownValue && finalValue && JsonText::printAlike(*ownValue, *finalValue))
                        << name << ": " << (ownValue ? JsonText::print(*ownValue) : "none") << " on the device, "
                        << (finalValue ? JsonText::print(*finalValue) : "none") << " on the board, after edit "
                        << edit.toStdString();
                }
            }
        };
    compare(partial.afterState, partial.beforeState, &mine, &shown, {});
}

// Three decimals, in step with the tolerance of the comparison: distances 4 and 1.5 print as
// {4.000, 1.500}, and an empty list as {}.
QString textOf(const std::vector<float>& distances) {
    QStringList numbers;
    for (const float distance : distances)
        numbers << QString::number(distance, 'f', 3);
    return '{' + numbers.join(", ") + '}';
}

} // namespace

QStringList partsComeApart(const std::vector<StoredEdit>& history, const MadeStates& made, const json::object& board,
                           const json::object& parts, int& compared) {
    QStringList faults;
    for (const auto& [group, members] : parts) {
        for (const bool sheet : {false, true}) {
            // Parts without a usable last placing, or whose placing edit has no recorded states,
            // are passed over before the counter is raised.
            const auto placed = lastPlacing(history, members.as_array(), sheet);
            if (!placed || !made.contains(placed->first->uuid))
                continue;
            const json::object& states = made.at(placed->first->uuid);
            CoordList there;
            CoordList here;
            for (const QString& member : placed->second) {
                const json::value* own = states.if_contains(member.toStdString());
                const json::value* shown = board.if_contains(member.toStdString());
                // A member missing on either side is dropped from both, so that the two lists
                // still describe the same members in the same order.
                if (!own || !own->is_object() || !shown)
                    continue;
                std::ranges::copy(placingPoints(own->as_object(), sheet), std::back_inserter(there));
                std::ranges::copy(placingPoints(shown->as_object(), sheet), std::back_inserter(here));
            }
            ++compared;
            // Distances ignore a shift of the whole part. Points (0, 0) and (0, -4) lie 4 apart,
            // as do (10, 10) and (10, 6); if the second stays behind at (3, 4) while the first is
            // at (0, 0), they lie 5 apart and the part is at fault.
            const std::vector<float> apart = distancesBetween(here);
            const std::vector<float> before = distancesBetween(there);
            const bool alike = apart.size() == before.size() && std::ranges::equal(apart, before, [](float a, float b) {
                                   return std::abs(a - b) <= 1e-3f;
                               });
            // The texts go into one arg call, which fills all places in a single pass, so a
            // percent sign with a digit inside the edit's text is not taken for a placeholder.
            if (!alike)
                faults << QString("part %1 on the %2: its members lie %3 apart, on the device that made edit %4 %5")
                              .arg(toQString(group), sheet ? "sheet" : "board", textOf(apart),
                                   placed->first->text.left(600), textOf(before));
        }
    }
    return faults;
}

void expectOwnLastStates(const json::object& board, const std::vector<StoredEdit>& history,
                         const std::vector<json::value>& own, int& checked) {
    const std::map<QString, QStringList> owners = ownersOfPins(board);
    std::map<QString, size_t> positions;
    for (size_t index = 0; index < history.size(); ++index)
        positions[history[index].uuid] = index;
    // The index into own must be the same number as StoredEdit::author, since the two are compared
    // below.
    for (int author = 0; author < int(own.size()); ++author) {
        std::map<QString, std::pair<size_t, json::value>> last;
        for (const json::value& edit : own[size_t(author)].as_array()) {
            const auto position = positions.find(toQString(edit.at("uuid").as_string()));
            if (position == positions.end())
                continue; // Lost, which the comparison of the edits tells.
            // An edit that the device queued again keeps the state that it was made with.
            for (const auto& [element, state] : edit.at("states").as_object()) {
                // The place in the history decides, not the order in own: for edits at places 3, 5
                // and 3 again, the state from 5 stays. At an equal place the state met first is
                // kept.
                const auto [entry, isNew] = last.try_emplace(toQString(element), position->second, state);
                if (!isNew && entry->second.first < position->second)
                    entry->second = {position->second, state};
            }
        }
        for (const auto& [element, entry] : last) {
            const auto& [position, state] = entry;
            const auto later = history.begin() + std::ptrdiff_t(position) + 1;
            const json::value* shown = board.if_contains(element.toStdString());
            // The pointer turns into isOnBoard: once an element is gone from the board, any later
            // group command is enough to set it aside. Later edits of the same device count too.
            if (std::any_of(later, history.end(), [&](const StoredEdit& e) { return e.mayReach(element, shown); }))
                continue;
            // Looks at the pins that the device's own state names, while their owners come from
            // the final board. A state without links names no pins, so this is false for it.
            const auto movesItsPins = [&](const StoredEdit& e) {
                return std::ranges::any_of(pinsNamedBy(state), [&](const QString& pin) {
                    const auto found = owners.find(pin);
                    // Without its pin the wire has gone, or it hangs on where a junction was.
                    return found == owners.end() || std::ranges::any_of(found->second, [&](const QString& owner) {
                               return e.mayReach(owner, true);
                           });
                });
            };
            // Another device's edit counts wherever it stands, as this device may not have seen an
            // earlier one; the device's own count only after this edit. With author 0 at place 4,
            // an edit at 2 by author 1 counts, one at 2 by author 0 does not, and one at 5 by
            // author 0 does. Comparing addresses works because both edits lie in the same vector.
            if (std::ranges::any_of(history, [&](const StoredEdit& e) {
                    return (e.author != author || &e > &history[position]) && movesItsPins(e);
                }))
                continue;
            SCOPED_TRACE("device " + std::to_string(author) + ", element " + element.toStdString());
            const auto& partials = history[position].partials;
            // Searched from the back: if the edit names the element more than once, the last
            // partial gives the action and the keys to compare.
            const auto partial = std::find_if(partials.rbegin(), partials.rend(),
                                              [&](const SnippetPartial& p) { return p.uuid == element; });
            if (partial == partials.rend())
                continue;
            // A wire that hangs elsewhere than where its device left it, though its edit set neither end, was split or
            // merged by another device's edit that this one had not seen yet, and its route is laid anew from there.
            if (shown && pinsNamedBy(*shown) != pinsNamedBy(state) && !partial->afterState.contains("connectedPin1") &&
                !partial->afterState.contains("connectedPin2"))
                continue;
            // A change of an element that another device had removed, or brought back where this one had not
            // seen it yet, does nothing on this device.
            const auto byAnotherBefore = [&](const auto& did) {
                // The range ends before the edit itself, since later is one past it.
                return std::any_of(history.begin(), later - 1,
                                   [&](const StoredEdit& e) { return e.author != author && did(e); });
            };
            const bool removedFirst = byAnotherBefore([&](const StoredEdit& e) { return e.mayRemove(element); });
            if (state.is_null() && partial->getActionType() != ActionType::DELETE &&
                (removedFirst || byAnotherBefore([&](const StoredEdit& e) { return e.creates(element); })))
                continue;
            // A null state means that the device no longer held the element after its edit, so the
            // board must not hold it either. Such a state is not added to checked.
            if (state.is_null()) {
                EXPECT_FALSE(shown) << "an element that the device did not hold after its own edit " << position
                                    << " is on the board: " << history[position].text.left(400).toStdString();
                // Prints the edits that could explain the element's presence, those that name it
                // and all group commands, with their places and authors.
                if (shown) {
                    for (size_t i = 0; i < history.size(); ++i)
                        if (history[i].names(element) || history[i].hasGroupCommand())
                            std::cerr << i << " by " << history[i].author << ": "
                                      << history[i].text.left(300).toStdString() << "\n";
                }
                continue;
            }
            // Removals after this edit were set aside above by mayReach, so only one by another
            // device before it can still account for the absence.
            if (!shown) {
                EXPECT_TRUE(removedFirst) << "an element that the device left on the board is gone";
                continue;
            }
            // The keys that the edit set; any other may come from an edit that the device had not seen yet.
            expectKeysOf(*partial, state.as_object(), shown->as_object(), history[position].uuid);
            // Counts just the states compared key by key, whether or not their expectations held.
            ++checked;
        }
    }
}

} // namespace lumetra::test
