#include "support/ClockOffset.h"

#include <QFile>

#include <stdexcept>

namespace lumetra::test {

namespace {

/// The variant that is safe with threads, as Qt's network has them.
constexpr auto FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1";

} // namespace

void offsetClock(QProcessEnvironment& environment, const QString& offset) {
    if (!QFile::exists(FAKETIME_LIBRARY))
        throw std::runtime_error(std::string("A clock offset needs ") + FAKETIME_LIBRARY);
    environment.insert("LD_PRELOAD", FAKETIME_LIBRARY);
    environment.insert("FAKETIME", offset);
    environment.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
}

} // namespace lumetra::test
