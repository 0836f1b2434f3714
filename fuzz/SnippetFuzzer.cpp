#include "FuzzInput.h"
#include "model/ModelServices.h"
#include "model/elements/Board.h"
#include "model/elements/ElementGroup.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/SnippetGenerator.h"
#include "sync/Snippet.h"
#include "sync/SnippetApplier.h"

// The bytes as a history: one snippet's text a line. It is replayed onto an empty board as a project is opened, then
// taken back last first, as undo does it, and replayed again. No uuid may then occur twice in the design.

namespace lumetra {
namespace {

void replay(const SnippetPartials& partials, TemporaryGroups& parked) {
    for (const SnippetPartial& partial : partials) {
        QStringList repairs;
        try {
            SnippetApplier::applyPartial(partial, parked, &repairs);
        } catch (const UnreadablePartial&) {
        } catch (const std::exception&) {
        }
    }
}

/// Also of the groups' members, at any depth.
void requireUnique(const ElementPtr& element, QSet<QString>& uuids) {
    PcbSerializer::serialize(*element);
    // A pair without any uuid creates an element without one, which nothing can address.
    if (!element->uuid.isEmpty() && uuids.contains(element->uuid)) {
        fprintf(stderr, "Twice in the store: %s\n", qPrintable(element->uuid));
        abort();
    }
    uuids.insert(element->uuid);
    if (const auto* group = element->as<ElementGroup>()) {
        for (const ElementPtr& member : group->elements())
            requireUnique(member, uuids);
    }
}

} // namespace
} // namespace lumetra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumetra;
    static ModelServices services;
    auto& store = services.store;
    store.clearElements(false);
    store.board().resetBoard();
    store.AddElement(store.board().shared_from_this());
    TemporaryGroups parked;

    std::vector<SnippetPartials> history;
    for (const QByteArray& line : FuzzInput::bytes(data, size).toByteArray().split('\n')) {
        Snippet snippet;
        snippet.snippet = QString::fromUtf8(line);
        history.push_back(snippet.partials());
        snippet.invertAllPartials();
    }

    {
        const PCBElementsHolder::Batch batch;
        for (const SnippetPartials& partials : history)
            replay(partials, parked);
        for (auto step = history.rbegin(); step != history.rend(); ++step)
            replay(SnippetGenerator::invert(*step), parked);
        for (const SnippetPartials& partials : history)
            replay(partials, parked);
    }
    // Whatever the history, no uuid may occur twice in the design.
    QSet<QString> uuids;
    for (const ElementPtr& element : store.elementList())
        requireUnique(element, uuids);
    return 0;
}
