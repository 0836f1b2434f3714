#pragma once

#include "base/Json.h"
#include "model/geometry/ContainerRectangle.h"
#include "model/layers/PCBLayer.h"

#include <QStringList>

#include <boost/describe.hpp>

#include <memory>

namespace lumetra {

/// The table of a class's stored fields. The class names each field once, in the order of the keys, and that serves
/// for writing and for reading:
///
///     void Circle::storedFields(StoredFields& fields) {
///         fields.required("centerCoord", centerCoord);
///         fields.add("radius", radius);
///         LineBasedObject::storedFields(fields);
///     }
///
/// A field is a bool, int, float, text, described enumeration, point, rectangle, layer, a record with a `storedFields`
/// of its own, or an optional or a list of these. An absent value writes no member and an empty list writes null. A
/// member or list entry that cannot be read is skipped.
class StoredFields {
public:
    template <typename Record>
    static json::object write(const Record& record) {
        // Records of one type mostly have as many members as the last one, so room for them is made at once rather
        // than by growing the object again and again.
        static thread_local size_t lastSize = 0;
        json::object target(lastSize);
        StoredFields fields(target);
        // Writing changes nothing; only reading needs the fields to be writable.
        const_cast<Record&>(record).storedFields(fields);
        lastSize = target.size();
        return target;
    }

    /// False when something required is missing. With `zeroMissing`, plain fields without a member become zero or
    /// empty instead of keeping their value.
    template <typename Record>
    static bool read(const json::object& source, Record& record, QStringList& repairs, bool zeroMissing = false) {
        StoredFields fields(source, repairs, zeroMissing);
        record.storedFields(fields);
        return fields.m_isComplete;
    }

    /// False when a state is being read and has no usable member for the field.
    template <typename T>
    bool add(json::string_view key, T& field) {
        if (!isReading()) {
            if (isPresent(field))
                m_target->emplace(key, toJson(field));
            return true;
        }
        if (const json::value* member = m_source->find(key); member && fromJson(*member, field))
            return true;
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
            if (m_zeroMissing)
                field = T();
        }
        return false;
    }

    /// A flag that is off unless the state says otherwise, and is written only when on: states made before it existed
    /// read and write back as they were.
    void flag(json::string_view key, bool& field) {
        if (!isReading()) {
            if (field)
                m_target->emplace(key, true);
        } else if (!add(key, field)) {
            field = false;
        }
    }

    /// A field without which the object cannot be drawn, so that a state that lacks it is unreadable.
    template <typename T>
    void required(json::string_view key, T& field) {
        require(add(key, field));
    }

    /// Makes the state that is being read unreadable unless the condition holds.
    void require(bool condition) { m_isComplete = m_isComplete && condition; }

    bool isReading() const { return m_source.has_value(); }
    /// While reading: a damaged value was replaced, and the user should know.
    void reportRepair(const QString& message) { m_repairs->append(message); }

private:
    using Subtree = std::shared_ptr<const json::object>;

    explicit StoredFields(json::object& target) : m_target(&target) {}
    StoredFields(const json::object& source, QStringList& repairs, bool zeroMissing)
        : m_source(source), m_repairs(&repairs), m_zeroMissing(zeroMissing) {}

    static bool isPresent(const auto&) { return true; }
    static bool isPresent(PCBLayer layer) { return layer.isValid(); }
    static bool isPresent(const Subtree& subtree) { return subtree != nullptr; }
    template <typename T>
    static bool isPresent(const std::optional<T>& field) {
        return field.has_value();
    }

    static json::value toJson(bool value) { return value; }
    static json::value toJson(int value) { return value; }
    static json::value toJson(float value);
    static json::value toJson(const QString& text) { return toJsonString(text); }
    static json::value toJson(MetricCoord point);
    static json::value toJson(const ContainerRectangle& rectangle);
    static json::value toJson(PCBLayer layer) { return layer.ToJson(); }
    static json::value toJson(const Subtree& subtree) { return *subtree; }

    template <typename T>
    static json::value toJson(const std::optional<T>& field) {
        return toJson(*field);
    }

    template <typename T>
    static json::value toJson(const T& field) {
        if constexpr (std::is_enum_v<T>) {
            return boost::describe::enum_to_string(field, "");
        } else if constexpr (std::ranges::range<T>) {
            if (field.empty())
                return nullptr;
            json::array entries;
            entries.reserve(size_t(field.size()));
            for (const auto& entry : field)
                entries.push_back(toJson(entry));
            return entries;
        } else {
            return write(field);
        }
    }

    static bool fromJson(const json::value& member, bool& value);
    static bool fromJson(const json::value& member, int& value);
    static bool fromJson(const json::value& member, float& value);
    static bool fromJson(const json::value& member, QString& text);
    static bool fromJson(const json::value& member, MetricCoord& point);
    static bool fromJson(const json::value& member, ContainerRectangle& rectangle);
    static bool fromJson(const json::value& member, PCBLayer& layer);
    static bool fromJson(const json::value& member, Subtree& subtree);
    /// Whatever the case of its letters.
    static bool isName(const json::value& member, const char* name);

    template <typename T>
    bool fromJson(const json::value& member, std::optional<T>& field) {
        T value{};
        if (!fromJson(member, value))
            return false;
        field = std::move(value);
        return true;
    }

    template <typename T>
    bool fromJson(const json::value& member, T& field) {
        T value{};
        bool isRead = false;
        if constexpr (std::is_enum_v<T>) {
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
                if (isName(member, enumerator.name)) {
                    value = enumerator.value;
                    isRead = true;
                }
            });
        } else if constexpr (std::ranges::range<T>) {
            if (const json::array* entries = member.if_array()) {
                value.reserve(entries->size());
                for (const json::value& entry : *entries) {
                    if (typename T::value_type item{}; fromJson(entry, item))
                        value.push_back(std::move(item));
                }
                isRead = true;
            }
        } else {
            isRead = member.is_object() && read(member.get_object(), value, *m_repairs);
        }
        if (isRead)
            field = std::move(value);
        return isRead;
    }

    json::object* m_target = nullptr;
    std::optional<JsonUtil::MemberCursor> m_source;
    QStringList* m_repairs = nullptr;
    bool m_zeroMissing = false;
    bool m_isComplete = true;
};

} // namespace lumetra
