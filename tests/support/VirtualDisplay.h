#pragma once

#include <QtGlobal>

namespace lumetra::test {

/// An X server for this process alone, so that windows of parallel tests never take each other's focus. Make it before
/// the `QGuiApplication`.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    Q_DISABLE_COPY_MOVE(VirtualDisplay)

private:
    int m_pid;
};

} // namespace lumetra::test
