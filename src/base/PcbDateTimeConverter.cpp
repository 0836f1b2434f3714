#include "base/PcbDateTimeConverter.h"

#include <QRegularExpression>

namespace lumetra {

QDateTime DateTimeUtils::getMinimum() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime DateTimeUtils::getFarFuture() {
    return QDateTime(QDate(2200, 12, 31), QTime(23, 59, 59, 999));
}

namespace PcbDateTimeConverter {

namespace {

QString padded(int value, int digits) {
    return QString::number(value).rightJustified(digits, '0');
}

QString offsetText(const QDateTime& dt, const char* separator) {
    const int minutes = dt.offsetFromUtc() / 60;
    return (minutes < 0 ? "-" : "+") + padded(std::abs(minutes) / 60, 2) + separator +
           padded(std::abs(minutes) % 60, 2);
}

/// The minimum stays as it is: in local time it would lie in another year west of Greenwich.
QDateTime localOrMinimum(const QDateTime& dt) {
    return dt.isValid() && dt > DateTimeUtils::getMinimum() ? dt.toLocalTime() : DateTimeUtils::getMinimum();
}

} // namespace

QString toString(const QDateTime& dt, const char* pattern) {
    if (!dt.isValid())
        return toString(DateTimeUtils::getMinimum(), pattern);
    const QDate date = dt.date();
    const QTime time = dt.time();
    QString text = QString::fromLatin1(pattern);
    const auto put = [&text](const char* token, int value) {
        const QLatin1String name(token);
        text.replace(name, padded(value, int(name.size())));
    };
    put("yyyy", date.year());
    put("MM", date.month());
    put("dd", date.day());
    put("HH", time.hour());
    put("mm", time.minute());
    put("ss", time.second());
    put("fff", time.msec());
    if (const QLatin1String offset("zz00"); text.contains(offset))
        text.replace(offset, offsetText(dt, ""));
    return text;
}

QDateTime fromString(const QString& text) {
    static const QRegularExpression form(
        R"(\A(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)\.(\d{3}) ([+-])([01]\d)([0-5]\d)\z)");
    const auto match = form.match(text);
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QTime time(number(4), number(5), number(6), number(7));
    if (!match.hasMatch() || !time.isValid())
        return DateTimeUtils::getMinimum();
    const int offset = (number(9) * 60 + number(10)) * (match.capturedView(8) == u"-" ? -60 : 60);
    return localOrMinimum(QDateTime(QDate(number(1), number(2), number(3)), time, Qt::OffsetFromUTC, offset));
}

QString toISO8601String(const QDateTime& dt) {
    return toString(dt, "yyyy-MM-ddTHH:mm:ss.fff0000") + (dt.timeSpec() == Qt::UTC ? "Z" : offsetText(dt, ":"));
}

QDateTime fromISO8601String(const QString& text) {
    return localOrMinimum(QDateTime::fromString(text, Qt::ISODateWithMs));
}

} // namespace PcbDateTimeConverter

} // namespace lumetra
