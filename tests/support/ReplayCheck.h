#pragma once

#include "support/Printers.h"

#include <QStringList>

namespace lumetra::test {

/// Whether replaying the recorded snippets from nothing gives exactly the design that is in the store, drawing order
/// included. The store is rebuilt for it, so look elements up again by uuid afterwards.
testing::AssertionResult replayEqualsBoard();

/// For the lines of two `describeBoard` texts; a failure shows only where they first differ.
testing::AssertionResult sameLines(const QStringList& expected, const QStringList& actual);

} // namespace lumetra::test
