#pragma once

#include "protocol/BasePcbResponse.h"
#include "protocol/RecordJson.h"

#include <cstdint>

// Reads a reply's envelope straight into the record that its data should become, while the parser reads it, instead
// of first building the reply's tree and then converting that, which takes a quarter off the work of reading a page.
//
// The outcome is that of `BasePcbResponse::parse` followed by `readJson`, to the last detail: a missing key or a null
// leaves the default, unknown keys are ignored, a value of the wrong kind fails the whole conversion, and of a key that
// occurs twice in one object the last value counts, as in the tree.
//
// Include this in source files only, like protocol/RecordJson.h.
namespace lumetra {

namespace ReplyReading {

struct Frame;
class Reader;

/// What one kind of target does with each kind of value. A null never reaches it: that leaves any target as it is.
struct SlotKind {
    /// A boolean or a number.
    bool (*scalar)(void* target, const json::value& value);
    bool (*string)(void* target, json::string_view text, Reader& reader);
    /// Each sets up the frame in which the container's members are read; false when the target takes none.
    bool (*object)(void* target, Frame& frame);
    bool (*array)(void* target, Frame& frame);
};

/// Where the next value goes; no kind for a value that is only read past.
struct Slot {
    void* target = nullptr;
    const SlotKind* kind = nullptr;
};

/// How the members of one object or the entries of one array are found.
struct FrameKind {
    /// For an object; `index` becomes the member's place among the target's fields, or -1 for an unknown key.
    Slot (*member)(void* target, json::string_view key, std::size_t& next, int& index) = nullptr;
    /// Sets a field back to its default, for a key that occurs a second time.
    void (*reset)(void* target, int index) = nullptr;
    /// For an array: adds an entry and gives its place.
    Slot (*element)(void* target) = nullptr;
};

/// An object or an array that is being read. Without a kind, its members are read past.
struct Frame {
    void* target = nullptr;
    const FrameKind* kind = nullptr;
    /// By field index: which keys occurred, and which values did not convert. An array fails as a whole in bit 0.
    std::uint64_t seen = 0;
    std::uint64_t failed = 0;
    int index = -1;
    /// The field that the next key is compared with first: records are mostly written in the order of their fields.
    std::size_t next = 0;
};

template <typename T>
const SlotKind& slotKind();

template <typename T>
Slot slotOf(T& target) {
    return {&target, &slotKind<T>()};
}

/// Texts, numbers and booleans, read as `JsonMapping` reads them.
template <typename T>
struct ScalarKind {
    static constexpr SlotKind kind{
        [](void* target, const json::value& value) { return JsonMapping<T>::read(value, *static_cast<T*>(target)); },
        [](void*, json::string_view, Reader&) { return false; },
        [](void*, Frame&) { return false; },
        [](void*, Frame&) { return false; },
    };
};

/// Converts a text, and hands out the same `QString` again for a short text that the same field had just before,
/// such as each snippet's author.
QString readText(json::string_view text, Reader& reader);

template <>
struct ScalarKind<QString> {
    static constexpr SlotKind kind{
        [](void* target, const json::value& value) {
            return JsonMapping<QString>::read(value, *static_cast<QString*>(target));
        },
        [](void* target, json::string_view text, Reader& reader) {
            *static_cast<QString*>(target) = readText(text, reader);
            return true;
        },
        [](void*, Frame&) { return false; },
        [](void*, Frame&) { return false; },
    };
};

/// A value that is not null first makes the value that it holds, as `JsonMapping` does.
template <typename Holder, auto make>
struct HolderKind {
    static constexpr SlotKind kind{
        [](void* target, const json::value& value) {
            const Slot held = slotOf(make(*static_cast<Holder*>(target)));
            return held.kind->scalar(held.target, value);
        },
        [](void* target, json::string_view text, Reader& reader) {
            const Slot held = slotOf(make(*static_cast<Holder*>(target)));
            return held.kind->string(held.target, text, reader);
        },
        [](void* target, Frame& frame) {
            const Slot held = slotOf(make(*static_cast<Holder*>(target)));
            return held.kind->object(held.target, frame);
        },
        [](void* target, Frame& frame) {
            const Slot held = slotOf(make(*static_cast<Holder*>(target)));
            return held.kind->array(held.target, frame);
        },
    };
};

template <typename T>
T& emplaceOptional(std::optional<T>& holder) {
    return holder.emplace();
}

template <typename T>
T& makeShared(std::shared_ptr<T>& holder) {
    holder = std::make_shared<T>();
    return *holder;
}

template <typename T>
struct VectorKind {
    static constexpr FrameKind frame{
        .element = [](void* target) { return slotOf(static_cast<std::vector<T>*>(target)->emplace_back()); }};

    static constexpr SlotKind kind{
        [](void*, const json::value&) { return false; },
        [](void*, json::string_view, Reader&) { return false; },
        [](void*, Frame&) { return false; },
        [](void* target, Frame& into) {
            static_cast<std::vector<T>*>(target)->clear();
            into.target = target;
            into.kind = &frame;
            return true;
        },
    };
};

template <Record T>
struct RecordKind {
    struct Field {
        json::string_view name;
        Slot (*slot)(void* record);
        void (*reset)(void* record);
    };

    static const T& defaults() {
        static const T record{};
        return record;
    }

    static constexpr std::size_t FIELD_COUNT = boost::mp11::mp_size<FieldsOf<T>>::value;
    static_assert(FIELD_COUNT <= 64, "a frame marks its fields in 64 bits");

    static const std::array<Field, FIELD_COUNT>& fields() {
        static const std::array<Field, FIELD_COUNT> table = [] {
            std::array<Field, FIELD_COUNT> result{};
            std::size_t index = 0;
            boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
                using Descriptor = decltype(field);
                result[index++] = {
                    field.name,
                    [](void* record) { return slotOf(static_cast<T*>(record)->*Descriptor::pointer); },
                    [](void* record) {
                        static_cast<T*>(record)->*Descriptor::pointer = defaults().*Descriptor::pointer;
                    },
                };
            });
            return result;
        }();
        return table;
    }

    static constexpr FrameKind frame{
        .member =
            [](void* record, json::string_view key, std::size_t& next, int& index) {
                const auto& table = fields();
                std::size_t found = next < FIELD_COUNT && table[next].name == key ? next : FIELD_COUNT;
                for (std::size_t i = 0; found == FIELD_COUNT && i < FIELD_COUNT; ++i) {
                    if (table[i].name == key)
                        found = i;
                }
                if (found == FIELD_COUNT) {
                    index = -1;
                    return Slot{};
                }
                index = int(found);
                next = found + 1;
                return table[found].slot(record);
            },
        .reset = [](void* record, int index) { fields()[std::size_t(index)].reset(record); },
    };

    static constexpr SlotKind kind{
        [](void*, const json::value&) { return false; },
        [](void*, json::string_view, Reader&) { return false; },
        [](void* target, Frame& into) {
            into.target = target;
            into.kind = &frame;
            return true;
        },
        [](void*, Frame&) { return false; },
    };
};

template <typename T>
struct KindOf : ScalarKind<T> {};
template <Record T>
struct KindOf<T> : RecordKind<T> {};
template <typename T>
struct KindOf<std::optional<T>> : HolderKind<std::optional<T>, emplaceOptional<T>> {};
template <typename T>
struct KindOf<std::shared_ptr<T>> : HolderKind<std::shared_ptr<T>, makeShared<T>> {};
template <typename T>
struct KindOf<std::vector<T>> : VectorKind<T> {};

template <typename T>
const SlotKind& slotKind() {
    return KindOf<T>::kind;
}

/// What the envelope held, as far as it was read.
struct EnvelopeOutcome {
    /// An object, of whose syntax nothing was wrong.
    bool isEnvelope = false;
    bool dataConverts = true;
    bool errorConverts = true;
};

/// Reads the envelope, its data into `data`. `data` is a holder (an `std::optional`), so that it tells whether the
/// data was there and not null; `clearData` empties it again for a repeated key.
EnvelopeOutcome readEnvelope(QByteArrayView text, Slot data, void (*clearData)(void* data),
                             std::optional<BasePcbError>& error);

} // namespace ReplyReading

/// A reply's envelope with its data read into `T`.
template <typename T>
struct RecordReply {
    /// Nothing when the data is absent or null.
    std::optional<T> data;
    /// False when the data is there but not a `T`.
    bool dataConverts = true;
    std::optional<BasePcbError> error;

    bool hasError() const { return error && error->status != 0; }
};

/// Nothing for a text that is no envelope, as `BasePcbResponse::parse` gives nothing for it.
template <typename T>
std::optional<RecordReply<T>> readReply(QByteArrayView text) {
    RecordReply<T> reply;
    const auto clearData = [](void* data) { static_cast<std::optional<T>*>(data)->reset(); };
    const ReplyReading::EnvelopeOutcome outcome =
        ReplyReading::readEnvelope(text, ReplyReading::slotOf(reply.data), clearData, reply.error);
    if (!outcome.isEnvelope || !outcome.errorConverts)
        return std::nullopt;
    reply.dataConverts = outcome.dataConverts;
    return reply;
}

} // namespace lumetra
