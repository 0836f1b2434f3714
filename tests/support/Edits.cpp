#include "support/Edits.h"

#include "base/JsonText.h"
#include "base/TextFormat.h"
#include "model/elements/Board.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "model/json/PcbSerialDifferencer.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/SnippetGenerator.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/ProjectDrawer.h"
#include "sync/SmartProjectManager.h"

namespace lumetra::test {

namespace {

void applyAndSave(const SnippetPtr& snippet) {
    snippet->alreadyApplied = false;
    ProjectDrawer::Instance().applySnippet(*snippet);
    SmartProjectManager::Instance().appendSnippet(snippet);
    SmartProjectManager::Instance().saveSnippet(snippet);
}

void sortKeys(json::value& value) {
    json::object* object = value.if_object();
    if (!object)
        return;
    std::map<std::string, json::value> members;
    for (json::key_value_pair& member : *object) {
        sortKeys(member.value());
        members.emplace(member.key(), member.value());
    }
    *object = json::object(members.begin(), members.end());
}

/// A link holds a copy of its element's state as it was merged, in which the order of the keys means nothing.
QString stateOf(const PCBElement& element) {
    json::value state = PcbSerializer::serialize(element);
    for (const char* copy : {"/connectedPin1/_macroElement", "/connectedPin2/_macroElement"}) {
        json::error_code absent;
        if (json::value* found = state.find_pointer(copy, absent))
            sortKeys(*found);
    }
    return JsonText::toString(state);
}

void describe(const ElementList& elements, const QString& indent, QString& text) {
    for (const ElementPtr& element : elements) {
        if (const auto* board = element->as<Board>())
            text += formatText("board {0} x {1}, level {2}\n", board->width, board->height, board->complexityLevelId);
        else
            text += indent + stateOf(*element) + '\n';
        if (const auto* group = element->as<ElementGroup>())
            describe(group->elements(), indent + "  ", text);
    }
}

} // namespace

SnippetPartial creationOf(const PCBElement& element) {
    return SnippetGenerator::generatePartial({}, PcbSerializer::serialize(element));
}

SnippetPartial deletionOf(const PCBElement& element) {
    return SnippetGenerator::generatePartial(PcbSerializer::serialize(element), {});
}

SnippetPartial changeOf(const PCBElement& element, const json::object& changes) {
    const json::object before = PcbSerializer::serialize(element);
    json::object after = before;
    PcbSerialDifferencer::mergeChanges(after, changes, before);
    return SnippetGenerator::generatePartial(before, std::move(after));
}

ElementPtr newPad(MetricCoord position) {
    const auto pad = Pad::makePrototype();
    pad->position = position;
    return pad;
}

ElementPtr newTrack(CoordList points) {
    return std::make_shared<Track>(std::move(points), Track::DEFAULT_WIDTH, PCBLayer::COPPER_BOTTOM_0);
}

SnippetPtr commitEdit(SnippetPartials partials, EditorType editor) {
    const SnippetPtr snippet = Snippet::createLocal(std::move(partials), editor);
    SmartProjectManager::Instance().container().sessionSnippets.push_back(snippet);
    applyAndSave(snippet);
    return snippet;
}

bool commitUndo() {
    SnippetList& session = SmartProjectManager::Instance().container().sessionSnippets;
    if (session.empty())
        return false;
    const SnippetPtr inverse = session.back()->clone(true, true);
    inverse->invertAllPartials().undoPair = session.back();
    session.pop_back();
    applyAndSave(inverse);
    return true;
}

QString describeBoard() {
    QString text;
    describe(PCBElementsHolder::Instance().elementList(), {}, text);
    return text;
}

} // namespace lumetra::test
