#pragma once

#include "model/snippet/SnippetPartial.h"

#include <QStringList>

#include <map>

namespace lumetra::test {

/// An edit of the history, with the device that made it.
struct StoredEdit {
    QString uuid;
    int author = -1;
    SnippetPartials partials;
    QString text;

    bool names(const QString& element) const;
    bool hasGroupCommand() const;
    /// A group command changes no member's state but one whose state it carries, yet it may remove members that it
    /// does not name, and bring back those that went with their group.
    bool mayReach(const QString& element, bool isOnBoard) const;
    bool creates(const QString& element) const;
    bool mayRemove(const QString& element) const;
};

/// For each edit by uuid, the state in which its gesture left each element that it named on the device that made it.
using MadeStates = std::map<QString, json::object>;

/// The parts of a board whose members have not kept their places relative to one another, a line for each: on the
/// board, those to which the last edit that placed any of them on the board gave a place lie as far apart as on the
/// device that made the edit, and so on the sheet. The board and the sheet are apart: an edit on one keeps the other as
/// its device held it, which may be before a collaborator's edit there that the server took first. A part that a group
/// command reached later is left out; `compared` counts the others, once on the board and once on the sheet.
/// `parts` is {group uuid: [member uuids]}, `board` is {uuid: state}.
QStringList partsComeApart(const std::vector<StoredEdit>& history, const MadeStates& made, const json::object& board,
                           const json::object& parts, int& compared);

/// Each device's own last state of every element that it edited is on the final board, in every value that its edit
/// set, unless an edit of another device took the server later, or raced it by removing the element first. A wire
/// follows the parts that it hangs on, so one whose parts another edit reached may lie elsewhere, and so does one that
/// hangs on other pins than its device left it on, after a split or a merge that the device had not seen yet. `own`
/// holds each device's own edits, as its "own" command gives them; `checked` counts the states compared.
void expectOwnLastStates(const json::object& board, const std::vector<StoredEdit>& history,
                         const std::vector<json::value>& own, int& checked);

} // namespace lumetra::test
