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

void describe(const ElementList& elements, const QString& indent, QString& text) {
    for (const ElementPtr& element : elements) {
        if (const auto* board = element->as<Board>())
            text += formatText("board {0} x {1}, level {2}\n", board->width, board->height, board->complexityLevelId);
        else
            text += indent + JsonText::toString(PcbSerializer::serialize(*element)) + '\n';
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
    PcbSerialDifferencer::mergeChanges(after, changes);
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
