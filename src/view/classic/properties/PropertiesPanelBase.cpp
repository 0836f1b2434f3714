/*
 * Fills the property rows from one element and writes the user's edits back. `source` picks the
 * element, `applyDataForPanel` copies its values into the rows, and an ended edit leads to
 * `onApplyButtonPressed`, which collects the rows' values, hands them to `write` and loads the
 * panel again. `m_loadedValues` remembers what was last loaded, so a refresh leaves unchanged rows
 * alone. The panel must be owned by a `shared_ptr`, as applying calls `shared_from_this`.
 */
#include "view/classic/properties/PropertiesPanelBase.h"

#include "base/PcbLog.h"
#include "editor/InputHandler.h"
#include "editor/selection/Selector.h"
#include "model/elements/Board.h"
#include "view/classic/properties/PropertyRows.h"

#include <QScopedValueRollback>

namespace lumetra {

using ElementProperties::Property;
using ElementProperties::Values;

std::shared_ptr<PropertiesPanelBase> PropertiesPanelBase::create(ElementKind kind, PropertyRows& rows) {
    if (kind == ElementKind::Pad)
        return std::make_shared<PropertiesPanel_Pad>(rows);
    if (kind == ElementKind::Board)
        return std::make_shared<PropertiesPanel_Board>(rows);
    return std::make_shared<PropertiesPanelBase>(kind, rows);
}

void PropertiesPanelBase::enablePanel() {
    const auto& wanted = ElementProperties::rowsOf(m_kind);
    for (const auto& [property, row] : m_rows.all)
        row->setLoaded(std::ranges::count(wanted, property, &ElementProperties::Row::property) > 0);
    setLimits();
    applyDataForPanel();
    // Only now, because a row that is hidden while it has the keyboard ends its edit.
    for (const auto& entry : wanted)
        connect(m_rows.all.at(entry.property), &LayoutEditorProperty::editEnded, this,
                &PropertiesPanelBase::onApplyButtonPressed);
    if (m_kind == ElementKind::Text)
        connect(m_rows.text->textInputField(), &PcbInputField::editEnded, this, &PropertiesPanelBase::onTextEntered);
}

void PropertiesPanelBase::setLimits() {
    for (const auto& [property, minimum, maximum] : ElementProperties::rowsOf(m_kind))
        m_rows.all.at(property)->SetLimits(minimum, maximum);
}

// Tries the first selected element of the kind, then an element in preview that is not yet in the
// store, then the prototype for new elements. Null means that the rows keep what they show, which
// happens for pads, SMD pads and texts while only other kinds are selected.
const PCBElement* PropertiesPanelBase::source() const {
    const ElementList& selected = Selector::Instance().SelectedList();
    if (const auto first = std::ranges::find(selected, m_kind, &PCBElement::kind); first != selected.end())
        return first->get();
    const bool keepsRows = m_kind == ElementKind::Pad || m_kind == ElementKind::SMDPad || m_kind == ElementKind::Text;
    if (keepsRows && !selected.empty())
        return nullptr;
    const ElementPtr preview = InputHandler::Instance().reportedElement();
    const bool showsPreview = m_kind == ElementKind::Pad || m_kind == ElementKind::FilledCircle;
    if (showsPreview && preview && preview->kind() == m_kind && !preview->isInStore())
        return preview.get();
    return ElementProperties::prototypeOf(m_kind);
}

void PropertiesPanelBase::applyDataForPanel() {
    if (const PCBElement* element = source()) {
        if (std::exchange(m_loadedUuid, element->uuid) != element->uuid)
            m_loadedValues.clear();
        for (const auto& [property, value] : ElementProperties::read(*element)) {
            // A row is set when its value is new or differs from the one last loaded. With 2
            // loaded and 3 being typed, a refresh that reads 2 leaves the 3 alone, while one that
            // reads 4 replaces it.
            const auto [loaded, isNew] = m_loadedValues.try_emplace(property, value);
            if (isNew || std::exchange(loaded->second, value) != value)
                m_rows.all.at(property)->SetValue(value);
        }
    }
    if (m_kind == ElementKind::Text)
        m_rows.text->setLoaded(ElementProperties::selectedOfKind(m_kind).size() <= 1);
}

void PropertiesPanelBase::onTextEntered() {
    const auto loaded = m_loadedValues.find(Property::Text);
    // Leaving the text field without a change writes nothing.
    if (loaded != m_loadedValues.end() && loaded->second != m_rows.text->GetValue())
        onApplyButtonPressed();
}

void PropertiesPanelBase::onApplyButtonPressed() {
    // `finishEdit` below may end an edit and so call this method again; the flag stops that inner
    // call.
    if (m_applying)
        return;
    if (m_kind == ElementKind::Board)
        PcbLog::d("PropertiesPanel_Board", "Board apply button pressed");
    // The host drops this panel if the edit leaves nothing of its kind selected.
    const auto self = shared_from_this();
    // Declared after `self`, so the flag is restored while the panel is still kept alive.
    const QScopedValueRollback applying(m_applying, true);
    Values values;
    for (const auto& entry : ElementProperties::rowsOf(m_kind)) {
        LayoutEditorProperty* row = m_rows.all.at(entry.property);
        row->finishEdit();
        values.emplace(entry.property, row->GetValue());
    }
    write(std::move(values));
    // Forces the reload to set the rows even where the element's value did not change. If a
    // drilling of 3 is typed and cut back to the 2 that was loaded before, the row would otherwise
    // go on showing 3.
    m_loadedValues.clear();
    applyDataForPanel();
}

// With nothing selected, the values go to elements yet to be made. A selection without this kind
// is left untouched.
void PropertiesPanelBase::write(Values values) {
    if (!Selector::Instance().isAnyItemSelected())
        ElementProperties::applyToNew(m_kind, values);
    else if (const ElementList elements = ElementProperties::selectedOfKind(m_kind); !elements.empty())
        ElementProperties::applyToStored(elements, std::move(values));
}

void PropertiesPanel_Pad::write(Values values) {
    // The hole may not exceed the pad's smaller side: width 2, height 1.5 and drilling 1.8 give
    // 1.5.
    values[Property::Drilling] =
        std::min({values.at(Property::Drilling), values.at(Property::Width), values.at(Property::Height)});
    PropertiesPanelBase::write(std::move(values));
}

void PropertiesPanel_Board::scaleRaster(float factor) {
    PcbInputScript& raster = *m_rows.raster()->input();
    if (!raster.isValid())
        return;
    m_rows.raster()->SetValue(*raster.getValue() * factor);
    // Checked again after scaling, so a result that the input rejects is not written.
    if (raster.isValid())
        onApplyButtonPressed();
}

// The board is edited whatever is selected, so neither the selection nor a preview is consulted.
const PCBElement* PropertiesPanel_Board::source() const {
    return &Board::Instance();
}

void PropertiesPanel_Board::write(Values values) {
    ElementProperties::applyToBoard(values);
}

} // namespace lumetra
