/*
 * Brings the element store into line with the history. `draw` settles the list and then either
 * applies the pending snippets or empties the store and replays everything; `rebuild` always does
 * the latter. The actual work runs inside `replay`, which puts a store batch and two signals
 * around it. Each snippet is decoded, applied partial by partial and marked as applied, and its
 * problems go to the project manager.
 */
#include "sync/ProjectDrawer.h"

#include "model/elements/Board.h"
#include "model/layers/ComplexityManager.h"
#include "model/layers/LayerManager.h"
#include "model/snippet/SnippetGenerator.h"
#include "model/store/PCBElementsHolder.h"
#include "model/store/PcbEditorSettings.h"
#include "sync/ReplayDecoder.h"
#include "sync/SmartProjectManager.h"
#include "sync/SnippetApplier.h"

namespace lumetra {

namespace {

LocalSnippetContainer& history() {
    return SmartProjectManager::Instance().container();
}

std::vector<ProjectError> applyPartials(const Snippet& snippet, const SnippetPartials& partials) {
    const auto author = snippet.user ? std::make_shared<const PcbUser>(*snippet.user) : nullptr;
    std::vector<ProjectError> errors;
    for (const SnippetPartial& partial : partials) {
        // Declared outside the `try`, so repairs noted before an exception are still reported. A
        // partial that fails does not keep the next ones from being applied.
        QStringList repairs;
        try {
            if (const ElementPtr element = SnippetApplier::applyPartial(partial, history().temporaryGroups, &repairs))
                element->updateAccessData(author, snippet.getCreatedClient());
        } catch (const UnreadablePartial& failure) {
            errors.push_back({ProjectErrorType::WARNING, failure.what()});
        } catch (const std::exception& failure) {
            errors.push_back({ProjectErrorType::ERROR, failure.what()});
        }
        for (const QString& repair : repairs)
            errors.push_back({ProjectErrorType::FATAL, repair});
    }
    return errors;
}

/// The problems of a snippet that has been applied before were recorded then. `partials` are its decoded text.
void apply(Snippet& snippet, std::optional<SnippetPartials> partials, bool invert = false) {
    std::vector<ProjectError> errors;
    if (partials)
        errors = applyPartials(snippet, invert ? SnippetGenerator::invert(std::move(*partials)) : std::move(*partials));
    else
        errors.push_back({ProjectErrorType::ERROR, "unreadable snippet " + snippet.uuid});
    // What the snippet's author saw is not what the store holds now: the wires take their pins as they are.
    PCBElementsHolder::Instance().keepWiresOnPins();

    // Marks the snippet even if it was unreadable or a partial failed. Otherwise every later draw
    // would try it again and record the same problems again. A replay from nothing applies it once
    // more but stays silent.
    if (std::exchange(snippet.alreadyApplied, true))
        return;
    for (const ProjectError& error : errors)
        SmartProjectManager::Instance().addError(error);
}

void apply(Snippet& snippet, bool invert = false) {
    apply(snippet, SnippetGenerator::decodeSnippet(snippet.snippet), invert);
}

/// A decoder of the texts of these snippets, in order.
ReplayDecoder decoderFor(std::span<const SnippetPtr> snippets, const auto& isApplied) {
    // `isApplied` must pick exactly the snippets for which the caller will call `takeNext`, in the
    // same order. It is asked before anything is applied, while the flags still have their old
    // values.
    std::vector<QString> texts;
    for (const SnippetPtr& snippet : snippets) {
        if (isApplied(*snippet))
            texts.push_back(snippet->snippet);
    }
    return ReplayDecoder(std::move(texts));
}

void moveCreatedElementsToTheEnd(const Snippet& snippet) {
    auto& store = PCBElementsHolder::Instance();
    for (const SnippetPartial& partial : snippet.partials()) {
        const ElementPtr element = store.findByUuid(partial.uuid, false);
        // An element that a later snippet deleted is not found and is skipped, and one that is
        // already last needs no move. The selection is read before the element is detached and set
        // again afterwards.
        if (element && partial.getActionType() == ActionType::CREATE && element != store.elementList().back()) {
            const bool wasSelected = element->isSelected();
            store.detachElement(element);
            store.AddElement(element);
            element->setSelected(wasSelected);
        }
    }
}

/// Own edits that went ahead of a collaborator's stay as they are, but what they created takes the place in the
/// drawing order that a fresh load gives it.
void applyPending(std::span<const SnippetPtr> pending) {
    ReplayDecoder decoder = decoderFor(pending, [](const Snippet& s) { return s.valid && !s.alreadyApplied; });
    // Turns true with the first snippet applied here; applied ones before that already have their
    // place. If an own edit created W and a collaborator's earlier snippet now adds X, the store
    // holds W, X. Moving W to the end gives X, W, as a fresh load would.
    bool isOvertaken = false;
    for (const SnippetPtr& snippet : pending) {
        if (snippet->alreadyApplied) {
            if (isOvertaken)
                moveCreatedElementsToTheEnd(*snippet);
        } else if (snippet->valid) {
            apply(*snippet, decoder.takeNext(snippet->snippet));
            isOvertaken = true;
        }
    }
}

void restoreLayers(const LayerList& enabled, PCBLayer selected) {
    auto& layers = LayerManager::Instance();
    for (const PCBLayer layer : PCBLayer::Values())
        layers.setEnabled(layer, std::ranges::find(enabled, layer) != enabled.end());
    // Compared only after the loop, so that a selection which changed while layers were switched
    // is put right too.
    if (layers.SelectedLayer() != selected)
        layers.setSelectedLayer(selected);
}

void replayFromNothing() {
    auto& store = PCBElementsHolder::Instance();
    auto& settings = PcbEditorSettings::Instance();
    // These four values are read first because the reset and the replay below can change them.
    const LayerList enabledLayers = PCBLayer::ValuesEnabled();
    const PCBLayer selectedLayer = LayerManager::Instance().SelectedLayer();
    const int complexity = store.board().complexityLevelId;
    const float raster = settings.RasterSize();

    store.clearElements(false);
    store.board().resetBoard();
    // The board is itself an element of the store and goes in before anything that the snippets
    // create.
    store.AddElement(store.board().shared_from_this());
    history().temporaryGroups.clear();

    // The raster is also the user's own setting: only what is new in the history may change it.
    const SnippetList& snippets = history().snippets();
    // Looked up before the replay, which marks every valid snippet as applied. With A and B
    // applied, C new and D applied, A and B run first, then the raster is put back, then C and D
    // may change it. If nothing is new, this is the end of the list and the user's raster stays.
    const auto firstNew = std::ranges::find_if(snippets, [](const auto& s) { return s->valid && !s->alreadyApplied; });
    ReplayDecoder decoder = decoderFor(snippets, [](const Snippet& s) { return s.valid; });
    const auto applyValid = [&decoder](const SnippetPtr& snippet) {
        // The same test as in the decoder's filter; if the two differed, texts and snippets would
        // get out of step.
        if (snippet->valid)
            apply(*snippet, decoder.takeNext(snippet->snippet));
    };
    std::for_each(snippets.begin(), firstNew, applyValid);
    settings.setRasterSize(raster);
    std::for_each(firstNew, snippets.end(), applyValid);

    ComplexityManager::Instance().setDataAccordingToSetStance();
    // Passing through the history's complexity levels again must not disturb the user's choice of layers.
    if (store.board().complexityLevelId == complexity)
        restoreLayers(enabledLayers, selectedLayer);
}

} // namespace

void ProjectDrawer::draw() {
    if (!history().needsReplay()) {
        // Nothing has to be drawn, but an own edit that came back unchanged still has to move into
        // the settled part. No replay signals are sent for that.
        history().settle();
        return;
    }
    replay([] {
        if (const auto settlement = history().settle(); settlement.rebuildNeeded)
            replayFromNothing();
        else
            applyPending(settlement.pending);
    });
}

void ProjectDrawer::rebuild() {
    replay([] {
        history().settle();
        replayFromNothing();
    });
}

void ProjectDrawer::drawSpecificList(std::span<const SnippetPtr> snippets, bool handleAllSnippetsAsNew) {
    replay([&] {
        for (const SnippetPtr& snippet : snippets) {
            // Clearing the mark makes the snippet run again and lets its problems be recorded
            // again.
            if (handleAllSnippetsAsNew)
                snippet->alreadyApplied = false;
            if (snippet->valid && !snippet->alreadyApplied)
                apply(*snippet);
        }
    });
}

void ProjectDrawer::applySnippet(Snippet& snippet, bool invert) {
    // A snippet that is already applied is left alone, without any signal. Applying the inverse
    // also marks the snippet as applied.
    if (!snippet.alreadyApplied)
        replay([&] { apply(snippet, invert); });
}

void ProjectDrawer::replay(const std::function<void()>& work) {
    // Lives until the method returns, so slots called directly by `replayFinished` still run
    // inside the batch.
    const PCBElementsHolder::Batch batch;
    Q_EMIT replayAboutToStart();
    work();
    Q_EMIT replayFinished();
}

} // namespace lumetra
