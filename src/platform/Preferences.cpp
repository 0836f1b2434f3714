#include "platform/Preferences.h"

namespace lumetra {

Preferences::Preferences(const QString& path) : m_file(path, QSettings::IniFormat) {}

QString Preferences::getString(const QString& key) const {
    return m_file.value(key).toString();
}

int Preferences::getInt(const QString& key) const {
    return m_file.value(key).toInt();
}

void Preferences::setString(const QString& key, const QString& value) {
    m_file.setValue(key, value);
}

void Preferences::setInt(const QString& key, int value) {
    m_file.setValue(key, value);
}

void Preferences::remove(const QString& key) {
    m_file.remove(key);
}

} // namespace lumetra
