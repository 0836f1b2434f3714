/*
 * Keeps one subject and a row for every property, and carries values between the two. A change of
 * tool or selection runs `followSubject`, which picks the subject, loads the rows of its kind and
 * fills them; a render request or a changed setting only refreshes values. Applying collects the
 * loaded rows, writes them and reads the result back. While the panel itself works on the rows
 * `m_busy` is set, so their signals neither count as the user's edits nor start another apply.
 */
#include "view/panels/LayoutEditorPropertiesPanel.h"

#include "base/TextFormat.h"
#include "editor/InputHandler.h"
#include "editor/actions/ActionManager.h"
#include "editor/selection/Selector.h"
#include "model/elements/Board.h"
#include "model/store/PCBElementsHolder.h"
#include "view/panels/DefaultPropertiesValueLimits.h"

#include <QScopedValueRollback>

namespace lumetra {

using ElementProperties::Property;

LayoutEditorPropertiesPanel::LayoutEditorPropertiesPanel(QObject* parent)
    : QObject(parent), m_rows{{Property::Shape, m_shape}, {Property::Text, m_text}} {
    // The same object goes into the list for the view and into `m_rows`. Rows are made once and
    // later only loaded or unloaded, which lets the lists be constant properties.
    for (const auto& [property, name, unit] : NUMBER_PROPERTIES)
        m_numbers << (m_rows[property] = new LayoutEditorNumberProperty(name, unit, this));
    for (const auto& [property, name] : SWITCH_PROPERTIES)
        m_switches << (m_rows[property] = new LayoutEditorSwitchProperty(name, this));
    for (const auto& [property, row] : m_rows) {
        connect(row, &LayoutEditorProperty::editEnded, this, &LayoutEditorPropertiesPanel::OnApplyButtonPressed);
        // A change made while busy leaves the flag as it was, so a refresh does not hide an edit
        // still waiting.
        connect(row, &LayoutEditorProperty::valueChanged, this, [this] { setPending(m_pending || !m_busy); });
    }

    const auto follow = &LayoutEditorPropertiesPanel::followSubject;
    connect(&InputHandler::Instance(), &InputHandler::layoutElementSelected, this, follow);
    connect(&InputHandler::Instance(), &InputHandler::behaviourChanged, this, follow);
    connect(&Selector::Instance(), &Selector::selectionChanged, this, follow);
    const auto reload = &LayoutEditorPropertiesPanel::reloadChangedValues;
    connect(&PCBElementsHolder::Instance(), &PCBElementsHolder::renderRequested, this, reload);
    connect(&PcbEditorSettings::Instance(), &PcbEditorSettings::changed, this, reload);
    // The signals tell of later changes only, so the first subject is looked up here.
    followSubject();
}

QString LayoutEditorPropertiesPanel::panelLabel() const {
    // Takes what follows the last dot: "a.b.Track" gives "Track", and a name without a dot stays
    // whole.
    return m_subject ? toText(m_subject->className()).section('.', -1) : QString();
}

ElementPtr LayoutEditorPropertiesPanel::findSubject() {
    if (!ActionManager::mayEdit())
        return nullptr;
    ElementPtr element = InputHandler::Instance().reportedElement();
    // A picked element that is no longer selected gives way to the last selected one of its kind.
    // If there is none, the board may still become the subject below.
    if (element && element->isInStore() && !element->isSelected()) {
        const ElementList others = ElementProperties::selectedOfKind(element->kind());
        element = others.empty() ? nullptr : others.back();
    }
    if (element && !ElementProperties::rowsOf(element->kind()).empty())
        return element;
    return PcbEditorSettings::Instance().ActiveMode() == EditorMode::BOARD ? Board::Instance().shared_from_this()
                                                                           : nullptr;
}

void LayoutEditorPropertiesPanel::followSubject() {
    const ElementPtr previous = std::exchange(m_subject, findSubject());
    // Compared by uuid, so another object for the same element does not discard what is being
    // typed.
    if (!m_subject || !previous || m_subject->uuid != previous->uuid) {
        // With nothing loaded, the next reload treats every value as new and fills all the rows.
        m_loadedValues.clear();
        setPending(false);
    }
    // Must be set before `showRows`, which decides by it whether the text row appears.
    m_targetCount = m_subject ? int(ElementProperties::selectedOfKind(m_subject->kind()).size()) : 0;
    if (m_subject)
        showRows();
    Q_EMIT subjectChanged();
}

void LayoutEditorPropertiesPanel::showRows() {
    const auto& wanted = ElementProperties::rowsOf(m_subject->kind());
    for (const auto& [property, row] : m_rows) {
        const auto entry = std::ranges::find(wanted, property, &ElementProperties::Row::property);
        const bool isShared = property != Property::Text || m_targetCount <= 1;
        row->setLoaded(entry != wanted.end() && isShared);
        // Limits come before values: a width of 300 fits the board but not the track that may have
        // been shown before.
        if (row->isLoaded())
            row->SetLimits(entry->minimum, entry->maximum);
    }
    reloadChangedValues();
}

// Only those that changed, so that a collaborator's edit elsewhere does not wipe what is being typed.
void LayoutEditorPropertiesPanel::reloadChangedValues() {
    if (!m_subject)
        return;
    // The rollback restores the earlier state, so a call from within an apply leaves the panel
    // busy.
    const QScopedValueRollback busy(m_busy, true);
    for (const auto& [property, value] : ElementProperties::read(*m_subject)) {
        const auto [loaded, isNew] = m_loadedValues.try_emplace(property, value);
        // If 0.5 was loaded and is read again, the row keeps a typed 0.8. If the element now has
        // 0.6, the row shows 0.6.
        if (isNew || std::exchange(loaded->second, value) != value)
            m_rows.at(property)->SetValue(value);
    }
}

void LayoutEditorPropertiesPanel::OnApplyButtonPressed() {
    // The busy check stops a second run if a row emits `editEnded` while this one is going on.
    if (m_busy || !m_subject)
        return;
    const QScopedValueRollback busy(m_busy, true);
    ElementProperties::Values values;
    for (const auto& [property, row] : m_rows) {
        // An unloaded row may still hold the value of an earlier subject.
        if (!row->isLoaded())
            continue;
        // Must come before `GetValue`, or a number still being typed would be missed.
        row->finishEdit();
        values.emplace(property, row->GetValue());
    }

    const ElementKind kind = m_subject->kind();
    if (kind == ElementKind::Board)
        ElementProperties::applyToBoard(values);
    else if (m_subject->isInStore())
        ElementProperties::applyToStored(ElementProperties::selectedOfKind(kind), values);
    else
        ElementProperties::applyToNew(kind, values);

    // Forces every row to show what the design took. A typed 370 degrees becomes 10 in the
    // element; had 10 been loaded before, a mere comparison would leave 370 in the row.
    m_loadedValues.clear();
    reloadChangedValues();
    setPending(false);
}

void LayoutEditorPropertiesPanel::scaleRaster(float factor) {
    // The factor applies to a number still being typed, not to the last one entered.
    rasterProperty()->finishEdit();
    const float raster = std::get<float>(rasterProperty()->GetValue()) * factor;
    // A result past a limit is dropped, not clamped: doubling 3 gives 6, above 5, so the raster
    // stays 3.
    if (raster < DefaultPropertiesValueLimits::BoardRasterMin || raster > DefaultPropertiesValueLimits::BoardRasterMax)
        return;
    rasterProperty()->SetValue(raster);
    // This writes the other loaded rows as well, including edits still pending there.
    OnApplyButtonPressed();
}

void LayoutEditorPropertiesPanel::setPending(bool pending) {
    if (std::exchange(m_pending, pending) != pending)
        Q_EMIT pendingChanged();
}

} // namespace lumetra
