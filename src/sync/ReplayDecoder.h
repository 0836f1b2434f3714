#pragma once

#include "model/snippet/SnippetPartial.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lumetra {

/// Decodes the texts of the snippets that a replay is about to apply, on other threads, so that applying one snippet
/// need not wait for its text to be read. Each result is what `SnippetGenerator::decodeSnippet` gives for that text.
///
/// At most `WINDOW` snippets ahead of the one being applied are kept decoded, so a replay of a long history holds no
/// more than their pairs. The texts are taken at construction: a snippet whose text may change before it is applied
/// must not be given here. The pairs are to be applied and dropped, not kept: the pairs of neighbouring snippets share
/// their memory.
class ReplayDecoder {
public:
    /// How many snippets may lie decoded and not yet taken.
    static constexpr size_t WINDOW = 512;

    /// Replays shorter than this are decoded on the calling thread alone, as handing them over would cost more.
    static constexpr size_t MIN_PARALLEL_COUNT = 64;

    /// With `threads` unset, a few threads of the global pool for a long replay, none for a short one.
    explicit ReplayDecoder(std::vector<QString> texts, std::optional<int> threads = std::nullopt);
    /// Stops the other threads' work; they finish the snippets in their hands and let go.
    ~ReplayDecoder();

    ReplayDecoder(const ReplayDecoder&) = delete;
    ReplayDecoder& operator=(const ReplayDecoder&) = delete;

    /// The pairs of `text`, which is to be the next of the texts given; nothing for a text that is no snippet. Call it
    /// once for each text. Decodes the text here if no other thread has taken it up, and also if `text` is not the one
    /// that was given in its place: what is applied is always what the snippet says now.
    std::optional<SnippetPartials> takeNext(const QString& text);

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

} // namespace lumetra
