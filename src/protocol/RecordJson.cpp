#include "protocol/RecordJson.h"

namespace lumetra {

namespace {

template <typename T>
bool readInteger(const json::value& source, T& target) {
    json::error_code error;
    const T number = source.to_number<T>(error);
    if (!error)
        target = number;
    return !error;
}

} // namespace

json::value JsonMapping<QString>::write(const QString& value) {
    return toJsonString(value);
}

bool JsonMapping<QString>::read(const json::value& source, QString& target) {
    if (source.is_structured())
        return false;
    target = source.is_string() ? toQString(source.get_string()) : QString::fromUtf8(JsonUtil::serialize(source));
    return true;
}

bool JsonMapping<bool>::read(const json::value& source, bool& target) {
    if (source.is_bool())
        target = source.get_bool();
    return source.is_bool();
}

bool JsonMapping<int>::read(const json::value& source, int& target) {
    return readInteger(source, target);
}

bool JsonMapping<qint64>::read(const json::value& source, qint64& target) {
    return readInteger(source, target);
}

} // namespace lumetra
