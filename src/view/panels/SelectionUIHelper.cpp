/*
 * Links three number fields with the one selected element, in both directions. Changes of the
 * selection or of the stored elements lead to refresh, which copies position and rotation into
 * m_values and from there into the fields. A number entered in a field goes to the element through
 * ModifyAction.
 */
#include "view/panels/SelectionUIHelper.h"

#include "editor/actions/ActionManager.h"
#include "editor/actions/ModifyAction.h"
#include "editor/selection/Selector.h"
#include "model/elements/PositionablePcbElement.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

using Unit = PcbInputScript::InputUnitType;

// Null for an empty or a multiple selection, which the callers take as nothing to edit.
std::shared_ptr<PositionablePcbElement> singleSelected() {
    const ElementList& selected = Selector::Instance().SelectedList();
    return selected.size() == 1 ? elementCast<PositionablePcbElement>(selected.front()) : nullptr;
}

} // namespace

SelectionUIHelper::SelectionUIHelper(QObject* parent)
    : QObject(parent),
      Pos_X(makeInput(Unit::Length, [](PositionablePcbElement& element, float x) { element.position.x = x; })),
      Pos_Y(makeInput(Unit::Length, [](PositionablePcbElement& element, float y) { element.position.y = y; })),
      Rot(makeInput(Unit::Angle, [](PositionablePcbElement& element, float angle) { element.setRotation(angle); })) {
    connect(&Selector::Instance(), &Selector::selectionChanged, this, &SelectionUIHelper::refresh);
    connect(&PCBElementsHolder::Instance(), &PCBElementsHolder::elementsChanged, this, &SelectionUIHelper::refresh);
    refresh();
}

// Called from the initializer list, which works because the QObject base, needed as parent and as
// connection context, is already constructed.
PcbInputScript* SelectionUIHelper::makeInput(Unit unit, Setter set) {
    auto* input = new PcbInputScript(unit, this);
    input->highPrecision = true;
    connect(input, &PcbInputScript::valueEntered, this, [this, set](float value) {
        // Looked up when the number arrives, since the field outlives the selection that it was
        // filled for.
        if (const auto element = singleSelected())
            ModifyAction::change({element}, [&](PCBElement&) { set(*element, value); });
        // The field already shows the entered number, and refresh leaves the fields alone when
        // m_values is unchanged. This call puts the known values back if the number did not reach
        // the element.
        showValues();
    });
    return input;
}

void SelectionUIHelper::refresh() {
    const auto element = singleSelected();
    const bool shown = Selector::Instance().isAnyItemSelected() && ActionManager::mayEdit();
    const auto values =
        element ? std::optional(std::array{element->position.x, element->position.y, element->rotation}) : std::nullopt;
    // Signals about other elements end here, without a needless notification.
    if (shown == m_shown && values == m_values)
        return;
    m_shown = shown;
    m_values = values;
    showValues();
    Q_EMIT changed();
}

void SelectionUIHelper::showValues() {
    if (m_values) {
        const auto [x, y, rotation] = *m_values;
        Pos_X->setValue(x);
        Pos_Y->setValue(y);
        Rot->setValue(rotation);
    } else {
        Pos_X->setValue(std::nullopt);
        Pos_Y->setValue(std::nullopt);
    }
}

} // namespace lumetra
