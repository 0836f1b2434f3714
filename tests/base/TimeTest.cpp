/*
 * Checks that dates survive the trip to text and to counts of milliseconds or ticks. The time zone
 * of the process is shared state that the results depend on, so tests set it through moveTo and
 * those that do so end in UTC. Unreadable text gives the minimum date instead of an error.
 */
#include "base/PcbDateTimeConverter.h"
#include "base/PcbSystem.h"
#include "support/Printers.h"

#include <ctime>

namespace lumetra {
namespace {

using namespace PcbDateTimeConverter;

void moveTo(const char* timeZone) {
    qputenv("TZ", timeZone);
    // The C library may hold on to the zone it has read, so it is told to read TZ again.
    tzset();
}

TEST(ServerDates, CarryTheRealOffsetBothWays) {
    // Half-hour offsets on both sides of UTC reveal code that drops the minutes or gives them the
    // wrong sign.
    const std::pair<const char*, QString> zones[] = {{"Asia/Kolkata", "2019-01-14 15:09:26.035 +0530"},
                                                     {"America/St_Johns", "2019-01-14 15:09:26.035 -0330"},
                                                     {"UTC", "2019-01-14 15:09:26.035 +0000"}};
    for (const auto& [zone, text] : zones) {
        moveTo(zone);
        const QDateTime local(QDate(2019, 1, 14), QTime(15, 9, 26, 35));
        EXPECT_EQ(toString(local), text);
        EXPECT_EQ(fromString(text), local);
        EXPECT_EQ(fromISO8601String(toISO8601String(local)), local);
        EXPECT_EQ(toString(fromString("")), "0001-01-01 00:00:00.000 +0000");
    }
    // The loop ended in UTC, so 15:09 less 5:30 becomes 09:39.
    EXPECT_EQ(toString(fromString("2019-01-14 15:09:26.035 +0530"), C::DT_PATTERN_FOR_FILENAME),
              "2019-01-14_09-39-26-035");
}

TEST(ServerDates, AnUnreadableTextIsTheMinimum) {
    for (const QString text : {"", "2019-03-14", "2019-13-14 15:09:26.535 +0100", "2019-03-14 25:09:26.535 +0100",
                               "2019-03-14 15:09:26.535 +0100 "})
        EXPECT_EQ(fromString(text), DateTimeUtils::getMinimum()) << text;
    EXPECT_EQ(fromISO8601String("soon"), DateTimeUtils::getMinimum());
}

TEST(PcbSystem, CountsTheWallClockWithoutItsZone) {
    moveTo("Asia/Kolkata");
    // In UTC this moment is 18:30 on the day before, so 999 comes out only if the zone is ignored.
    const QDateTime local(QDate(1970, 1, 1), QTime(0, 0, 0, 999));
    EXPECT_EQ(PcbSystem::getMillisFromDate(local), 999);
    EXPECT_EQ(PcbSystem::dateFromMillis(999), local);
    EXPECT_EQ(PcbSystem::getTicksFromDate(DateTimeUtils::getMinimum()), 0);
    const QDateTime future = DateTimeUtils::getFarFuture();
    EXPECT_EQ(PcbSystem::dateFromTicks(PcbSystem::getTicksFromDate(future)), future);
    moveTo("UTC");
}

} // namespace
} // namespace lumetra
