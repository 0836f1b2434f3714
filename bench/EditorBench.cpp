#include "Figures.h"
#include "support/EditorDriver.h"
#include "support/HeadlessEditor.h"
#include "support/ReferenceBoard.h"

#include <QCoreApplication>

using namespace lumetra;
using namespace lumetra::test;

namespace {

/// The lattice's third element is a pad.
const MetricCoord PAD = ReferenceBoard::centerOf(2);

void measureSelectAllMoveUndo(const LocalSnippetContainer& history) {
    const EditorDriver editor;
    const double median = bench::medianMs(5, [&] {
        editor.selectAll();
        editor.drag({PAD, PAD.add({3, 2})});
        editor.undo();
    });
    const SnippetList& snippets = history.snippets();
    if (snippets.size() != 10 || snippets.back()->partials().size() != 10'000)
        qFatal("The board was not moved and moved back");
    bench::report("select_all_move_undo_ms", median, 1000);
}

void measureDragStep(InputHandler& input) {
    const EditorDriver editor;
    editor.select({});
    editor.hold({PAD});
    float distance = 0;
    const double median = bench::medianMs(101, [&] { input.pointerMove(PAD.add({++distance, 0})); });
    editor.release();
    if (!input.reportedElement() || !input.reportedElement()->contains(PAD.add({distance, 0})))
        qFatal("The pad was not dragged");
    bench::report("pad_drag_step_us", median * 1000);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    HeadlessEditor client;
    ReferenceBoard::load(10'000);
    measureSelectAllMoveUndo(client.sync.projects.container());
    measureDragStep(client.editing.input);
}
