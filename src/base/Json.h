#pragma once

#include <QString>

#include <boost/json.hpp>

#include <optional>

namespace lumetra {

namespace json = boost::json;

inline QString toQString(json::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline json::string toJsonString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return json::string(utf8.constData(), size_t(utf8.size()));
}

namespace JsonUtil {

/// Memory for a tree that is read and then thrown away, such as a reply or a snippet: it is taken in large blocks and
/// given back as a whole when the last value that uses it goes, which makes reading such a tree far cheaper. A value
/// that is kept and changed should use the default storage, as nothing is given back while it lives.
inline json::storage_ptr scratchStorage() {
    return json::make_shared_resource<json::monotonic_resource>();
}

/// Strict JSON; nothing for any other text.
std::optional<json::value> parse(QByteArrayView text, json::storage_ptr storage = {});
QByteArray serialize(const json::value& value);

/// Nothing when the member is absent or not a text.
std::optional<QString> getStringValue(const json::object& jo, json::string_view key);
/// Nothing when the member is absent or not a number.
std::optional<double> getNumberValue(const json::object& jo, json::string_view key);

/// Looks up members of one object as `if_contains` does, but tries the member after the last one found first: records
/// are mostly read in the order in which they were written, which then costs one comparison a member.
class MemberCursor {
public:
    explicit MemberCursor(const json::object& object) : m_object(&object) {}

    const json::value* find(json::string_view key) {
        if (m_next < m_object->size() && m_object->begin()[m_next].key() == key)
            return &m_object->begin()[m_next++].value();
        const auto found = m_object->find(key);
        if (found == m_object->end())
            return nullptr;
        m_next = size_t(found - m_object->begin()) + 1;
        return &found->value();
    }

private:
    const json::object* m_object;
    size_t m_next = 0;
};

} // namespace JsonUtil

} // namespace lumetra
