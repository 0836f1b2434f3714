/*
 * Creates, inverts and copies snippets and stamps them with identity and time. The encoded text in
 * `snippet` is the only content: pairs are decoded from it on demand and encoded back after a
 * change, so no decoded copy can go stale. The uuid and the times are set apart from the text, so
 * a copy can renew either alone.
 */
#include "sync/Snippet.h"

#include "base/Guid.h"
#include "base/PcbDateTimeConverter.h"
#include "base/PcbEnumParser.h"
#include "base/PcbSystem.h"
#include "base/TextFormat.h"
#include "model/snippet/SnippetGenerator.h"

namespace lumetra {

using namespace SnippetGenerator;

// Marks the edit as applied without touching the store, so the caller must have made the change
// there first.
SnippetPtr Snippet::createLocal(SnippetPartials partials, EditorType editor) {
    auto created = std::make_shared<Snippet>();
    created->snippet = transcodeSnippet(std::move(partials));
    created->origin = SnippetOrigin::LOCAL;
    created->alreadyApplied = true;
    created->editorType = editor;
    created->generateNewUuid();
    created->updateTimeDataToNow();
    return created;
}

SnippetPartials Snippet::partials() const {
    return decodeSnippet(snippet).value_or(SnippetPartials());
}

// Uuid, times and origin stay as they were. A text that yields no pairs is left unchanged.
Snippet& Snippet::invertAllPartials() {
    if (SnippetPartials pairs = partials(); !pairs.empty())
        snippet = transcodeSnippet(invert(std::move(pairs)));
    return *this;
}

// With before {x:1} and after {x:2}, the result has before {x:2} and after {x:1}. An entry with
// only an after-state gets only a before-state.
json::object Snippet::invertSimple(const json::object& entry) {
    json::object inverse;
    inverse[UUID_NODE] = toJsonString(JsonUtil::getStringValue(entry, UUID_NODE).value_or(QString()));
    if (const json::value* after = entry.if_contains(AFTER_STATE_NODE))
        inverse[BEFORE_STATE_NODE] = *after;
    if (const json::value* before = entry.if_contains(BEFORE_STATE_NODE))
        inverse[AFTER_STATE_NODE] = *before;
    return inverse;
}

// `alreadyApplied` and `undoStep` fall back to false and 0, so the copy belongs to no gesture.
SnippetPtr Snippet::clone(bool setNewUuid, bool updateCreated) const {
    auto copy = std::make_shared<Snippet>(SnippetRecord{.snippet = snippet,
                                                        .created = created,
                                                        .createdClient = createdClient,
                                                        .createdMillis = createdMillis,
                                                        .createdClientMillis = createdClientMillis,
                                                        .uuid = setNewUuid ? newGuid() : uuid,
                                                        .head = head});
    copy->origin = setNewUuid ? SnippetOrigin::LOCAL : origin;
    if (updateCreated)
        copy->updateTimeDataToNow();
    return copy;
}

void Snippet::updateTimeDataToNow() {
    // One clock reading serves all four fields, so texts and milliseconds agree; the `created`
    // pair then holds device time.
    const QDateTime now = QDateTime::currentDateTime();
    created = createdClient = PcbDateTimeConverter::toString(now);
    createdMillis = createdClientMillis = PcbSystem::getMillisFromDate(now);
}

void Snippet::generateNewUuid() {
    uuid = newGuid();
}

// Reads the milliseconds, not the text in `created`.
QDateTime Snippet::getCreated() const {
    return QDateTime::fromMSecsSinceEpoch(createdMillis, Qt::UTC);
}

QDateTime Snippet::getCreatedClient() const {
    return QDateTime::fromMSecsSinceEpoch(createdClientMillis, Qt::UTC);
}

QString Snippet::ToString() const {
    return formatText(
        "Created: {0}, CreatedClient: {1}, CreatedMillis(srv): {2}, Uuid: {3}, Head: {4}, Origin: {5}, Valid: {6}",
        created, createdClient, createdMillis, uuid, head, PcbEnumParser::nameOf(origin), valid);
}

} // namespace lumetra
