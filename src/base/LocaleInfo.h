#pragma once

#include <QDateTime>
#include <QLocale>

namespace lumetra {

/// The user's language and region, and dates in their form. Numbers never follow it.
class LocaleInfo {
public:
    static constexpr auto LOCALE_DEFAULT_SEPARATOR = "_";

    explicit LocaleInfo(const QLocale& locale = QLocale()) : m_locale(locale) {}

    /// As in "de_AT"; "unknown" stands for a missing region.
    QString getLocale(const QString& separator = LOCALE_DEFAULT_SEPARATOR) const;
    QString getLang() const;

    QString getShortFormatedTime(const QDateTime& dt) const;
    QString getLongFormatedTime(const QDateTime& dt) const;
    QString getShortFormatedDate(const QDateTime& dt) const;
    QString getLongFormatedDate(const QDateTime& dt) const;

private:
    QLocale m_locale;
};

} // namespace lumetra
