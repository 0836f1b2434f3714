#pragma once

#include <QtGlobal>

namespace lumetra::test {

/// While it lives, a warning of the QML engine or of Qt Quick fails the running test.
class FailOnQmlWarnings {
public:
    FailOnQmlWarnings();
    ~FailOnQmlWarnings();
    Q_DISABLE_COPY_MOVE(FailOnQmlWarnings)
};

} // namespace lumetra::test
