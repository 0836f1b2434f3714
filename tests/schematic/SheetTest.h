/*
 * Sets up a schematic sheet with two parts and gives the tests short ways to place, wire, select
 * and read back elements. Pointer and key input goes through `sheet` into `tools`, and results are
 * read from the store. Setup ends by emptying the recorded snippets, so a test meets just its own.
 */
#pragma once

#include "model/elements/Junction.h"
#include "model/elements/Track.h"
#include "schematic/SchematicServices.h"
#include "support/EditorTest.h"
#include "support/TwoPinPart.h"

namespace lumetra::test {

/// A running schematic editor with two parts, whose pins lie at (-5, 0), (5, 0), (15, 10) and (25, 10).
class SheetTest : public EditorTest {
protected:
    using enum SchematicEditorMode;

    explicit SheetTest(InputMode inputMode = InputMode::Touch) {
        // The layout editor's input stops before the sheet's starts, and the input mode is set
        // before the start.
        input.stop();
        tools.setInputMode(inputMode);
        tools.start();
        left = place({0, 0});
        right = place({20, 10});
        newSnippets();
    }

    /// Leaves the selection tool active.
    ElementPtr place(MetricCoord position, const QString& name = "R") {
        tools.placePart(twoPinPart(name));
        sheet.tap(position);
        tools.chooseTool(Schematic_Selection);
        return store.elementList().back();
    }

    /// Leaves the wire tool active.
    ElementPtr drawWire(MetricCoord from, MetricCoord to) {
        tools.chooseTool(Schematic_Connection);
        if (tools.isTouchInput()) {
            sheet.drag({from, to});
        } else {
            sheet.tap(from);
            sheet.tap(to);
        }
        // This is the last element whatever it is, so a stroke that lays no wire returns an older
        // one.
        return store.elementList().back();
    }

    void select(MetricCoord point) {
        tools.chooseTool(Schematic_Selection);
        sheet.tap(point);
    }

    const CoordList& routeOf(const ElementPtr& wire) const { return live<Track>(wire).schematicCoordList; }
    MetricCoord positionOf(const ElementPtr& element) const { return live<PCBElement>(element).sheetPosition(); }
    ElementList selected() const { return schematic.selector.GetSelectedItems(); }
    ptrdiff_t count(ElementKind kind) const { return std::ranges::count(store.elementList(), kind, &PCBElement::kind); }

    SchematicServices schematic;
    // Refers into `schematic` and is itself used by `sheet`, so these three must keep their order.
    SchematicEditorInputHandler& tools = schematic.input;
    InputDriver sheet{tools};
    ElementPtr left;
    ElementPtr right;
};

} // namespace lumetra::test
