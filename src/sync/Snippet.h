#pragma once

#include "model/snippet/SnippetPartial.h"
#include "protocol/SnippetRecord.h"

namespace lumetra {

/// `SERVER` once the snippet has been downloaded, and so has its place in the history. Being pushed is not enough.
enum class SnippetOrigin { LOCAL, SERVER };
BOOST_DESCRIBE_ENUM(SnippetOrigin, LOCAL, SERVER)

struct Snippet;
using SnippetPtr = std::shared_ptr<Snippet>;
using SnippetList = std::vector<SnippetPtr>;

/// One edit as this device knows it. Its text is the only form of its content, so what is applied here is what the
/// others receive.
struct Snippet : SnippetRecord {
    SnippetOrigin origin = SnippetOrigin::SERVER;
    /// Its changes are in the element store.
    bool alreadyApplied = false;
    /// Snippets of one gesture share this number and are undone together. It never leaves the device.
    quint64 undoStep = 0;

    Snippet() = default;
    explicit Snippet(SnippetRecord received) : SnippetRecord(std::move(received)) {}

    /// The record of an edit that has just been made in the element store.
    static SnippetPtr createLocal(SnippetPartials partials, EditorType editor = EditorType::LAYOUT_EDITOR);

    /// Decodes the text; empty when it cannot be read.
    SnippetPartials partials() const;
    /// Rewrites the text so that it takes the edit back.
    Snippet& invertAllPartials();
    /// One pair of a snippet's JSON with its states swapped.
    static json::object invertSimple(const json::object& entry);

    /// A copy of the text, times, uuid, head flag and origin; not applied. A copy with a new uuid is a new edit of
    /// this device, and so `LOCAL`.
    SnippetPtr clone(bool setNewUuid = false, bool updateCreated = false) const;

    void updateTimeDataToNow();
    void generateNewUuid();

    QDateTime getCreated() const;
    QDateTime getCreatedClient() const;

    bool EqualsByUuid(const Snippet* other) const { return other && !other->uuid.isEmpty() && other->uuid == uuid; }
    QString ToString() const;
};

} // namespace lumetra
