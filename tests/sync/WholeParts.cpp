#include "WholeParts.h"

#include "model/json/PcbSerialDifferencer.h"
#include "support/PlacingPoints.h"

#include <cmath>

namespace lumetra::test {

bool StoredEdit::names(const QString& element) const {
    return std::ranges::any_of(partials, [&](const SnippetPartial& p) { return p.uuid == element; });
}

bool StoredEdit::hasGroupCommand() const {
    return std::ranges::any_of(partials, [](const SnippetPartial& p) { return isGroupRelatedType(p.getActionType()); });
}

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

bool StoredEdit::mayRemove(const QString& element) const {
    return std::ranges::any_of(partials, [&](const SnippetPartial& p) {
        return (p.uuid == element && p.getActionType() == ActionType::DELETE) || isGroupRelatedType(p.getActionType());
    });
}

namespace {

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
    for (auto edit = history.rbegin(); edit != history.rend(); ++edit) {
        QStringList placed;
        for (const json::value& member : members) {
            const QString uuid = toQString(member.as_string());
            if (edit->hasGroupCommand() && edit->mayReach(uuid, true))
                return std::nullopt;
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
            const auto placed = lastPlacing(history, members.as_array(), sheet);
            if (!placed || !made.contains(placed->first->uuid))
                continue;
            const json::object& states = made.at(placed->first->uuid);
            CoordList there;
            CoordList here;
            for (const QString& member : placed->second) {
                const json::value* own = states.if_contains(member.toStdString());
                const json::value* shown = board.if_contains(member.toStdString());
                if (!own || !own->is_object() || !shown)
                    continue;
                std::ranges::copy(placingPoints(own->as_object(), sheet), std::back_inserter(there));
                std::ranges::copy(placingPoints(shown->as_object(), sheet), std::back_inserter(here));
            }
            ++compared;
            const std::vector<float> apart = distancesBetween(here);
            const std::vector<float> before = distancesBetween(there);
            const bool alike = apart.size() == before.size() && std::ranges::equal(apart, before, [](float a, float b) {
                                   return std::abs(a - b) <= 1e-3f;
                               });
            if (!alike)
                faults << QString("part %1 on the %2: its members lie %3 apart, on the device that made edit %4 %5")
                              .arg(toQString(group), sheet ? "sheet" : "board", textOf(apart),
                                   placed->first->text.left(600), textOf(before));
        }
    }
    return faults;
}

} // namespace lumetra::test
