/*
 * Checks what the log writes and whom it tells. Where lines matter, a LogCapture is created before
 * the first log call and its collected lines are read afterwards. The tests cover the line format,
 * the debug switch, counted messages and the lifetime of listeners.
 */
#include "base/PcbLog.h"

#include "support/LogCapture.h"
#include "support/Printers.h"

namespace lumetra {
namespace {

TEST(PcbLog, LinesCarryTimeThreadTagAndCause) {
    const test::LogCapture log;
    PcbLog::e("Tag", "it broke", std::runtime_error("because"));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_THAT(log.lines()[0].toStdString(),
                testing::MatchesRegex(R"([0-9-]{5} [0-9:]{8}\.[0-9]{3} \[[0-9]+/FG/noPool\] : \[Tag\] : )"
                                      "it broke # HANDLED # because"));
}

TEST(PcbLog, DebugLinesAreNotEvenComposedWhileOff) {
    // The conversion to QString fails the test, so d() has to look at the switch before it touches
    // the message.
    struct Costly {
        operator QString() const {
            ADD_FAILURE() << "the message was composed";
            return {};
        }
    };
    const test::LogCapture log;
    PcbLog::setDebugEnabled(false);
    PcbLog::d("Tag", Costly{});
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(PcbLog, CountedLinesShareOneCounterForEachTag) {
    const test::LogCapture log;
    // "Counted" stays silent for a and b, writes at c and starts over with d. "Other" stays far
    // below 60, so one line comes out in all.
    for (const char* message : {"a", "b", "c", "d"}) {
        PcbLog::d("Counted", message, PcbLog::Every{3});
        PcbLog::d("Other", message, PcbLog::Every{60});
    }
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].endsWith("[Counted] : c [after 3 missed]"));
}

TEST(PcbLog, AListenerHearsNeitherItselfNorAnythingAfterItsOwner) {
    int heard = 0;
    {
        QObject owner;
        PcbLog::listen(&owner, [&heard](PcbLog::Level, const QString&) {
            ++heard;
            // If this line were delivered to the listener too, it would call itself without end.
            PcbLog::w("Listener", "echo");
        });
        PcbLog::w("Tag", "one");
    }
    PcbLog::w("Tag", "two");
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace lumetra
