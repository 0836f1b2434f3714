#pragma once

#include <QString>

namespace lumetra::test {

/// Commits one edit of any kind, group commands, board settings and undo included, and says which it was. It keeps the
/// board small, so that clients that edit at the same time often meet on one element.
QString commitRandomEdit(quint32 seed);

} // namespace lumetra::test
