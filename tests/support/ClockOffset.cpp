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
    // Under AddressSanitizer the preloaded library comes before its runtime, which the runtime refuses unless told
    // that this is meant; the library only wraps the clock calls, so nothing it allocates escapes the checks.
    const QString asan = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
}

} // namespace lumetra::test
