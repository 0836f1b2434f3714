/*
 * Keeps a value field in step with the parts being edited, and writes the entered value back to
 * all of them. A change of elements, tool or project leads to a refresh, which works out the
 * parts, activates the panel if there are some and reloads the field only if what it shows has
 * changed. Applying goes the other way: it reads the field, works out the parts afresh, checks
 * that their units agree and changes them through a ModifyAction.
 */
#include "schematic/values/SchematicPropertiesPanel.h"

#include "base/NumberText.h"
#include "base/PcbResourceManager.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/ModifyAction.h"
#include "model/elements/PCBElement.h"
#include "model/elements/SchematicUnitHelper.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/SchematicSelector.h"
#include "sync/SmartProjectManager.h"

namespace lumetra {
namespace {

bool isJunctionOrWire(const ElementPtr& element) {
    return element->kind() == ElementKind::Junction || element->kind() == ElementKind::Track;
}

// A part being placed comes before the selection and is returned without asking mayEdit(). A
// single wire or junction in the selection makes the result empty, while other elements without a
// symbol are merely left out.
ElementList partsToEdit() {
    if (const ElementPtr placed = SchematicEditorInputHandler::Instance().partBeingPlaced())
        return {placed};
    ElementList parts = SchematicSelector::Instance().GetSelectedItems();
    if (!ActionManager::mayEdit() || std::ranges::any_of(parts, isJunctionOrWire))
        return {};
    std::erase_if(parts, [](const ElementPtr& element) { return !element->schSymbol; });
    return parts;
}

} // namespace

SchematicPropertiesPanel::SchematicPropertiesPanel(QObject* parent)
    : UnifiedDraggablePanel(SchematicEditorInputHandler::Instance(), parent) {
    setSidebarLabel(uiText("schematic_element_settings"));
    const auto refresh = &SchematicPropertiesPanel::activatePanelAndRefresh;
    connect(&PCBElementsHolder::Instance(), &PCBElementsHolder::elementsChanged, this, refresh);
    connect(&SchematicEditorInputHandler::Instance(), &InputDispatcher::behaviourChanged, this, refresh);
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::projectChanged, this, refresh);
    activatePanelAndRefresh();
}

void SchematicPropertiesPanel::activatePanelAndRefresh() {
    const ElementList parts = partsToEdit();
    setActive(!parts.empty());

    // The unit of the first part that has one is that of them all.
    const auto withUnit = std::ranges::find_if(parts, [](const ElementPtr& part) { return part->schUnit.has_value(); });
    const ElementPtr shownPart = withUnit != parts.end() ? *withUnit : parts.empty() ? nullptr : parts.front();
    // A drag, or a collaborator's edit of something else, must not wipe what is being typed.
    Shown shown = shownPart ? Shown{{}, shownPart->schValueOfElement, shownPart->schUnit} : Shown();
    for (const ElementPtr& part : parts)
        shown.uuids.append(part->uuid);
    // The new state is stored even when nothing is reloaded. An emptied selection thus resets it,
    // and selecting the same part again fills the field anew.
    if (std::exchange(m_shown, shown) != shown && shownPart)
        applyDataForPanel(*shownPart);
}

void SchematicPropertiesPanel::applyDataForPanel(const PCBElement& part) {
    // A negative value counts as none, and so does a value without a unit; the field is then empty
    // and its unit is shown without a prefix.
    const bool hasValue = part.schUnit && part.schValueOfElement >= 0;
    // A part without a unit keeps the one that the field has, and leaves it free to be changed by
    // typing.
    const QString unit = part.schUnit.value_or(m_valueInput.unitText());
    m_valueInput.setValue(hasValue ? std::optional(part.getScaledValueAsFloat()) : std::nullopt);
    m_valueInput.setUnit(unit, hasValue ? part.getScaledUnit() : unit, part.schUnit.has_value());
}

void SchematicPropertiesPanel::onApplyButtonPressed() {
    // The value is read first, since that may also choose the prefix and the unit that are read
    // below. It gives nothing for an empty field or a number just moved to a bound, so this press
    // records neither.
    const std::optional<float> mantissa = m_valueInput.getValue();
    if (!mantissa) {
        // The button took the keyboard to the sheet; it goes back to the text that is to be mended.
        if (m_valueInput.isRejected())
            Q_EMIT m_valueInput.focusRequested();
        return;
    }
    const ElementList parts = partsToEdit();
    const QString unit = m_valueInput.unitText();
    QSet<QString> ownUnits;
    // Parts without a unit do not count: two in Ω and one without give a set of one, and all three
    // take the unit of the field.
    for (const ElementPtr& part : parts) {
        if (part->schUnit)
            ownUnits.insert(*part->schUnit);
    }
    // A resistor and a capacitor cannot take one value.
    if (ownUnits.size() > 1) {
        m_valueInput.reject(uiText("schematic_value_units_differ"));
        Q_EMIT m_valueInput.focusRequested();
        return;
    }
    // The value is stored without its prefix: 4.7 with kΩ becomes 4700.
    const float value = SchematicUnitHelper::getRealValueFromScaledValueAndUnit(NumberText::general(*mantissa),
                                                                                m_valueInput.getSelectedPrefix());
    ModifyAction::change(parts, [value, unit](PCBElement& part) {
        part.schValueOfElement = value;
        part.schUnit = unit;
    });
    // "4k7" becomes 4.7 beside kΩ.
    m_valueInput.setValue(*mantissa);
    PCBElementsHolder::Instance().notifyRender();
}

} // namespace lumetra
