/*
 * Reads an optional text as a string, a flag or a number, with the caller's default for text that
 * cannot be used.
 */
#include "account/preferences/RemoteParameter.h"

#include "base/NumberText.h"

namespace lumetra {

QString RemoteParameter::getAsString(const QString& defaultValue) const {
    return value && !value->isEmpty() ? *value : defaultValue;
}

bool RemoteParameter::getAsBool(bool defaultValue) const {
    const QString word = value.value_or("false").trimmed().toLower();
    // " TRUE " gives true and "False" gives false, while "yes" or an empty text gives the default.
    return word == "true" || (word != "false" && defaultValue);
}

int RemoteParameter::getAsInt(int defaultValue) const {
    bool readable = false;
    const int number = value.value_or("0").toInt(&readable);
    return readable ? number : defaultValue;
}

float RemoteParameter::getAsFloat(float defaultValue) const {
    return NumberText::parseFloat(value.value_or("0")).value_or(defaultValue);
}

} // namespace lumetra
