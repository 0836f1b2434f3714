#include "base/LocaleInfo.h"

#include "base/PcbLog.h"

namespace lumetra {

QString LocaleInfo::getLocale(const QString& separator) const {
    const QString region = QLocale::territoryToCode(m_locale.territory());
    QString locale = getLang() + separator + (region.isEmpty() ? "unknown" : region);
    PcbLog::d("LocaleInfo", "locale {0}", locale);
    return locale;
}

QString LocaleInfo::getLang() const {
    return m_locale.language() == QLocale::C ? "en" : QLocale::languageToCode(m_locale.language());
}

QString LocaleInfo::getShortFormatedTime(const QDateTime& dt) const {
    return m_locale.toString(dt.time(), QLocale::ShortFormat);
}

QString LocaleInfo::getLongFormatedTime(const QDateTime& dt) const {
    return m_locale.toString(dt.time(), QLocale::LongFormat);
}

QString LocaleInfo::getShortFormatedDate(const QDateTime& dt) const {
    return m_locale.toString(dt.date(), QLocale::ShortFormat);
}

QString LocaleInfo::getLongFormatedDate(const QDateTime& dt) const {
    return m_locale.toString(dt.date(), QLocale::LongFormat);
}

} // namespace lumetra
