#pragma once

#include "model/elements/Board.h"
#include "support/Coords.h"
#include "support/EditorDriver.h"
#include "support/Edits.h"
#include "support/HeadlessEditor.h"
#include "support/ReplayCheck.h"

namespace lumetra::test {

/// Every test ends with the check that the recorded snippets give the board.
class EditorTest : public testing::Test {
protected:
    explicit EditorTest(InputMode inputMode = InputMode::Touch) : client(inputMode) {}

    void TearDown() override { EXPECT_TRUE(replayEqualsBoard()); }

    /// The top-level elements without the board.
    ElementList elements() const { return {store.elementList().begin() + 1, store.elementList().end()}; }

    /// The element of the store that has this one's uuid now.
    template <typename T>
    T& live(const ElementPtr& element) const {
        const auto stored = element ? elementCast<T>(store.FindElementByUuid(element->uuid)) : nullptr;
        if (!stored)
            throw std::runtime_error("The store has no such element");
        return *stored;
    }

    /// The kinds of the snippets that were recorded since the last call.
    std::vector<ActionType> newSnippets() {
        std::vector<ActionType> kinds;
        for (; m_seenSnippets < history.snippets().size(); ++m_seenSnippets)
            kinds.push_back(history.snippets()[m_seenSnippets]->partials().at(0).getActionType());
        return kinds;
    }

    /// As if a collaborator's snippet had been downloaded.
    void receive(SnippetPartials partials) {
        const SnippetPtr snippet = Snippet::createLocal(std::move(partials));
        snippet->alreadyApplied = false;
        history.add(snippet);
        client.sync.drawer.applySnippet(*snippet);
    }

    HeadlessEditor client;
    EditorDriver editor;
    InputHandler& input = client.editing.input;
    Selector& selector = client.editing.selector;
    PCBElementsHolder& store = client.model.store;
    PcbEditorSettings& settings = client.model.settings;
    LocalSnippetContainer& history = client.sync.projects.container();

private:
    size_t m_seenSnippets = 0;
};

} // namespace lumetra::test
