#pragma once

#include "base/EditorType.h"
#include "model/elements/PCBElement.h"

namespace lumetra {

/// A change of the design that is recorded, pushed and undone as one step. An action only changes the store; the
/// `Recording` that surrounds it sees what that came to, cascades included. Actions are made for one use:
///
///     RotateAction().ApplyForSelection(centre, -45);
///
/// Nothing happens for a reader or an empty list. The board is left out of every list.
class EditorActionBase {
public:
    struct Arguments {
        /// An offset or a centre.
        std::optional<MetricCoord> coord;
        float param = 0;
        int intParam = -1;
    };

    virtual ~EditorActionBase() = default;

    void ApplyForElement(const ElementPtr& element);
    /// On `currentSelection`.
    void ApplyForSelection(std::optional<MetricCoord> coord = {}, float param = 0);
    void ApplyForElementList(ElementList elements, std::optional<MetricCoord> coord = {}, float param = 0,
                             int intParam = -1);
    /// For the end of a drag: in the layout editor the links of the clicked track or pad are brought up to date too.
    void ApplyForElementList(const ElementPtr& clickedOnStart, ElementList elements, std::optional<MetricCoord> coord,
                             float param = 0, int intParam = -1);

    /// The selection of the editor that was started last. In the schematic editor that is the top-level elements whose
    /// selected flag is set.
    static ElementList currentSelection();

    /// What the action's snippets are tagged with.
    virtual EditorType editorType() const { return EditorType::LAYOUT_EDITOR; }
    const QString& ObjectUid() const { return m_objectUid; }

protected:
    /// Changes stored elements through the store only (under an `ElementEdit` for a change in place). It may run other
    /// actions.
    virtual void ApplyAction(const ElementList& elements, const Arguments& arguments) = 0;

    static bool inSchematicEditor();
    /// In the editor that was started last.
    static void selectOnly(const ElementList& elements);

private:
    QString m_objectUid = newGuid();
};

} // namespace lumetra
