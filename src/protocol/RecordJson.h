#pragma once

#include "base/Json.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <memory>
#include <optional>
#include <vector>

// The JSON form of the records that `BOOST_DESCRIBE_STRUCT` describes: an object whose keys are the field names.
// An enumeration field travels as its number, and an absent optional field is left out. When reading, a missing key
// or a null leaves the default and unknown keys are ignored; a value of the wrong kind fails the whole conversion.
//
// Include this in source files only: the records' own headers do not need it.
namespace lumetra {

template <typename T>
concept Record = boost::describe::has_describe_members<T>::value;

template <typename T>
concept RecordEnum = boost::describe::has_describe_enumerators<T>::value;

template <Record T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

/// Reads and writes one kind of value. Specialise it for a record whose form is not just its fields.
template <typename T>
struct JsonMapping;

template <typename T>
json::value toJson(const T& value) {
    return JsonMapping<T>::write(value);
}

/// Sets what `source` holds and leaves the rest of `target` alone. False when the kinds do not match.
template <typename T>
bool readJson(const json::value& source, T& target) {
    return source.is_null() || JsonMapping<T>::read(source, target);
}

/// Nothing for null and for a value that does not convert.
template <typename T>
std::optional<T> fromJson(const json::value& source) {
    if (T result{}; !source.is_null() && readJson(source, result))
        return result;
    return std::nullopt;
}

template <>
struct JsonMapping<QString> {
    static json::value write(const QString& value);
    /// Also takes a number or a boolean, as its text.
    static bool read(const json::value& source, QString& target);
};

template <>
struct JsonMapping<bool> {
    static json::value write(bool value) { return value; }
    static bool read(const json::value& source, bool& target);
};

template <>
struct JsonMapping<int> {
    static json::value write(int value) { return value; }
    static bool read(const json::value& source, int& target);
};

template <>
struct JsonMapping<qint64> {
    static json::value write(qint64 value) { return value; }
    static bool read(const json::value& source, qint64& target);
};

template <RecordEnum T>
struct JsonMapping<T> {
    static json::value write(T value) { return int(value); }

    static bool read(const json::value& source, T& target) {
        int number = 0;
        if (!readJson(source, number) || !boost::describe::enum_to_string(T(number), nullptr))
            return false;
        target = T(number);
        return true;
    }
};

template <typename T>
struct JsonMapping<std::optional<T>> {
    static json::value write(const std::optional<T>& value) { return value ? toJson(*value) : json::value(); }
    static bool read(const json::value& source, std::optional<T>& target) { return readJson(source, target.emplace()); }
};

template <typename T>
struct JsonMapping<std::shared_ptr<T>> {
    static json::value write(const std::shared_ptr<T>& value) { return value ? toJson(*value) : json::value(); }

    static bool read(const json::value& source, std::shared_ptr<T>& target) {
        target = std::make_shared<T>();
        return readJson(source, *target);
    }
};

template <typename T>
struct JsonMapping<std::vector<T>> {
    static json::value write(const std::vector<T>& values) {
        json::array array;
        array.reserve(values.size());
        for (const T& value : values)
            array.push_back(toJson(value));
        return array;
    }

    static bool read(const json::value& source, std::vector<T>& target) {
        const json::array* array = source.if_array();
        if (!array)
            return false;
        target.clear();
        target.reserve(array->size());
        for (const json::value& item : *array) {
            if (!readJson(item, target.emplace_back()))
                return false;
        }
        return true;
    }
};

template <Record T>
struct JsonMapping<T> {
    static json::value write(const T& record) {
        json::object object(boost::mp11::mp_size<FieldsOf<T>>::value);
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            if (json::value value = toJson(record.*field.pointer); !value.is_null())
                object.emplace(field.name, std::move(value));
        });
        return object;
    }

    static bool read(const json::value& source, T& record) {
        const json::object* object = source.if_object();
        if (!object)
            return false;
        JsonUtil::MemberCursor members(*object);
        bool converts = true;
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            if (const json::value* value = converts ? members.find(field.name) : nullptr)
                converts = readJson(*value, record.*field.pointer);
        });
        return converts;
    }
};

} // namespace lumetra
