/*
 * Compares the board on show with the one that a rebuild makes of the project, as lists of text
 * lines, and reports the first difference.
 */
#include "support/ReplayCheck.h"

#include "support/Edits.h"
#include "sync/ProjectDrawer.h"
#include "sync/SmartProjectManager.h"

namespace lumetra::test {

testing::AssertionResult replayEqualsBoard() {
    const QStringList shown = describeBoard().split('\n');
    ProjectDrawer::Instance().rebuild();
    const QStringList replayed = describeBoard().split('\n');

    if (const auto& errors = SmartProjectManager::Instance().errors(); !errors.empty())
        return testing::AssertionFailure() << "the replay met " << errors.size() << " errors";
    return sameLines(shown, replayed);
}

testing::AssertionResult sameLines(const QStringList& expected, const QStringList& actual) {
    if (expected == actual)
        return testing::AssertionSuccess();
    // If one list is the beginning of the other, this is the index just past its end, where
    // value() gives an empty text.
    const qsizetype line = std::ranges::mismatch(expected, actual).in1 - expected.begin();
    const QString first = expected.value(line);
    const QString second = actual.value(line);
    // Starts 80 characters before the difference, so one at 200 shows from 120 and one at 30 from
    // 0.
    const qsizetype column = std::max<qsizetype>(std::ranges::mismatch(first, second).in1 - first.begin() - 80, 0);
    return testing::AssertionFailure() << "line " << line << " differs\nexpected: " << first.mid(column, 240)
                                       << "\nactual:   " << second.mid(column, 240);
}

} // namespace lumetra::test
