#include "protocol/ReplyReader.h"

#include <boost/json/basic_parser_impl.hpp>

#include <array>
#include <string>

namespace lumetra::ReplyReading {

namespace {

/// Longer texts are seldom repeated: a snippet's own text, for one.
constexpr std::size_t MAX_REPEATED_TEXT = 64;

enum EnvelopeField { DATA, ERROR };

struct Envelope {
    Slot data;
    void (*clearData)(void* data);
    std::optional<BasePcbError>* error;
    bool isObject = false;
};

constexpr FrameKind ENVELOPE_FRAME{
    .member =
        [](void* target, json::string_view key, std::size_t&, int& index) {
            auto* envelope = static_cast<Envelope*>(target);
            index = key == "data" ? DATA : key == "error" ? ERROR : -1;
            return index == DATA ? envelope->data : index == ERROR ? slotOf(*envelope->error) : Slot{};
        },
    .reset =
        [](void* target, int index) {
            auto* envelope = static_cast<Envelope*>(target);
            if (index == DATA)
                envelope->clearData(envelope->data.target);
            else
                envelope->error->reset();
        },
};

constexpr SlotKind ENVELOPE{
    [](void*, const json::value&) { return false; },
    [](void*, json::string_view, Reader&) { return false; },
    [](void* target, Frame& frame) {
        static_cast<Envelope*>(target)->isObject = true;
        frame.target = target;
        frame.kind = &ENVELOPE_FRAME;
        return true;
    },
    [](void*, Frame&) { return false; },
};

} // namespace

/// The handler of the parser: each value goes to the slot that its place in the text names.
class Reader {
public:
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);

    explicit Reader(Slot root) : m_key(root) {}

    /// The failed fields of the outermost object.
    std::uint64_t rootFailures() const { return m_rootFailures; }

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_object_begin(json::error_code&) { return begin(&SlotKind::object); }
    bool on_object_end(std::size_t, json::error_code&) { return end(); }
    bool on_array_begin(json::error_code&) { return begin(&SlotKind::array); }
    bool on_array_end(std::size_t, json::error_code&) { return end(); }

    bool on_key_part(json::string_view part, std::size_t, json::error_code&) { return addPart(part); }
    bool on_key(json::string_view last, std::size_t, json::error_code&) {
        return whole(last, [this](json::string_view key) { takeKey(key); });
    }
    bool on_string_part(json::string_view part, std::size_t, json::error_code&) { return addPart(part); }
    bool on_string(json::string_view last, std::size_t, json::error_code&) {
        return whole(last, [this](json::string_view text) {
            const Slot slot = take();
            report(!slot.kind || slot.kind->string(slot.target, text, *this));
        });
    }

    bool on_number_part(json::string_view, json::error_code&) { return true; }
    bool on_int64(std::int64_t number, json::string_view, json::error_code&) { return scalar(number); }
    bool on_uint64(std::uint64_t number, json::string_view, json::error_code&) { return scalar(number); }
    bool on_double(double number, json::string_view, json::error_code&) { return scalar(number); }
    bool on_bool(bool value, json::error_code&) { return scalar(value); }
    bool on_null(json::error_code&) {
        // A null leaves every target as it is; in an array it still makes an entry.
        take();
        return true;
    }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

    QString text(json::string_view bytes) {
        if (m_frames.empty() || bytes.size() > MAX_REPEATED_TEXT || m_frames.back().index < 0)
            return toQString(bytes);
        const Frame& field = m_frames.back();
        const std::size_t place = std::hash<const void*>()(field.kind) * 31 + std::size_t(field.index);
        RepeatedText& entry = m_texts[place % m_texts.size()];
        if (entry.kind != field.kind || entry.index != field.index || entry.bytes != bytes) {
            entry.kind = field.kind;
            entry.index = field.index;
            entry.bytes.assign(bytes.data(), bytes.size());
            entry.text = toQString(bytes);
        }
        return entry.text;
    }

private:
    struct RepeatedText {
        const FrameKind* kind = nullptr;
        int index = -1;
        std::string bytes;
        QString text;
    };

    /// Where the value that starts now goes.
    Slot take() {
        if (m_frames.empty() || !m_frames.back().kind)
            return std::exchange(m_key, {});
        const Frame& frame = m_frames.back();
        return frame.kind->element ? frame.kind->element(frame.target) : std::exchange(m_key, {});
    }

    void takeKey(json::string_view key) {
        Frame& frame = m_frames.back();
        if (!frame.kind)
            return;
        m_key = frame.kind->member(frame.target, key, frame.next, frame.index);
        if (frame.index < 0)
            return;
        const std::uint64_t bit = std::uint64_t(1) << frame.index;
        // As in the tree, the last of repeated keys counts alone.
        if (frame.seen & bit)
            frame.kind->reset(frame.target, frame.index);
        frame.seen |= bit;
        frame.failed &= ~bit;
    }

    /// Marks the value that has just been read in its object or array.
    void report(bool converts) {
        if (converts || m_frames.empty() || !m_frames.back().kind)
            return;
        Frame& frame = m_frames.back();
        frame.failed |= frame.kind->element ? 1 : std::uint64_t(1) << frame.index;
    }

    bool begin(bool (*SlotKind::*open)(void*, Frame&)) {
        const Slot slot = take();
        Frame frame;
        // A container where the target takes none fails, and is read past.
        if (slot.kind && !(slot.kind->*open)(slot.target, frame))
            report(false);
        m_frames.push_back(frame);
        return true;
    }

    bool end() {
        const std::uint64_t failures = m_frames.back().failed;
        m_frames.pop_back();
        if (m_frames.empty())
            m_rootFailures = failures;
        report(failures == 0);
        return true;
    }

    template <typename T>
    bool scalar(T value) {
        const Slot slot = take();
        report(!slot.kind || slot.kind->scalar(slot.target, json::value(value)));
        return true;
    }

    bool addPart(json::string_view part) {
        m_part.append(part.data(), part.size());
        m_hasPart = true;
        return true;
    }

    /// A long text or one with escapes may come in parts.
    template <typename Use>
    bool whole(json::string_view last, Use use) {
        if (!m_hasPart) {
            use(last);
            return true;
        }
        m_part.append(last.data(), last.size());
        use(json::string_view(m_part));
        m_part.clear();
        m_hasPart = false;
        return true;
    }

    std::vector<Frame> m_frames;
    /// The place of the value after a key, and at first of the whole text.
    Slot m_key;
    std::uint64_t m_rootFailures = 0;
    std::string m_part;
    bool m_hasPart = false;
    std::array<RepeatedText, 32> m_texts;
};

QString readText(json::string_view text, Reader& reader) {
    return reader.text(text);
}

EnvelopeOutcome readEnvelope(QByteArrayView text, Slot data, void (*clearData)(void*),
                             std::optional<BasePcbError>& error) {
    Envelope envelope{data, clearData, &error};
    // The options of `JsonUtil::parse`, so that the same texts are refused.
    json::basic_parser<Reader> parser(json::parse_options(), Slot{&envelope, &ENVELOPE});
    json::error_code failure;
    const std::size_t size = std::size_t(text.size());
    const std::size_t read = parser.write_some(false, text.data(), size, failure);
    if (failure || read != size || !envelope.isObject)
        return {};
    const std::uint64_t failures = parser.handler().rootFailures();
    return {.isEnvelope = true,
            .dataConverts = !(failures & (std::uint64_t(1) << DATA)),
            .errorConverts = !(failures & (std::uint64_t(1) << ERROR))};
}

} // namespace lumetra::ReplyReading
