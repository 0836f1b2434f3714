#pragma once

#include "view/panels/ElementProperties.h"

#include <QObject>

namespace lumetra {

class PropertyRows;

/// Edits one kind of element in a host's rows: all selected elements of the kind as one undo step or, with nothing
/// selected, those still to be placed. An entry in any row applies them all. `ElementProperties` has each kind's rows
/// and limits, so only a kind with a rule of its own needs a subclass.
class PropertiesPanelBase : public QObject, public std::enable_shared_from_this<PropertiesPanelBase> {
public:
    static std::shared_ptr<PropertiesPanelBase> create(ElementKind kind, PropertyRows& rows);

    PropertiesPanelBase(ElementKind kind, PropertyRows& rows) : m_rows(rows), m_kind(kind) {}

    ElementKind kind() const { return m_kind; }

    /// Takes the rows over: shows the kind's own, limits and fills them, and listens to them.
    void enablePanel();
    /// Reloads the rows whose value has changed, which keeps what is being typed in the others.
    void applyDataForPanel();
    void onApplyButtonPressed();

protected:
    /// The element whose values are shown. With none, the rows keep what they show.
    virtual const PCBElement* source() const;
    virtual void write(ElementProperties::Values values);

    PropertyRows& m_rows;

private:
    void setLimits();
    void onTextEntered();

    ElementKind m_kind;
    /// Whose values the rows last took, and those values.
    QString m_loadedUuid;
    ElementProperties::Values m_loadedValues;
    bool m_applying = false;
};

/// The hole is never larger than the copper.
class PropertiesPanel_Pad : public PropertiesPanelBase {
public:
    explicit PropertiesPanel_Pad(PropertyRows& rows) : PropertiesPanelBase(ElementKind::Pad, rows) {}

private:
    void write(ElementProperties::Values values) override;
};

/// Edits the board, whatever is selected.
class PropertiesPanel_Board : public PropertiesPanelBase {
public:
    explicit PropertiesPanel_Board(PropertyRows& rows) : PropertiesPanelBase(ElementKind::Board, rows) {}

    /// A raster beyond a limit is shown as that limit, and not applied.
    void scaleRaster(float factor);

private:
    const PCBElement* source() const override;
    void write(ElementProperties::Values values) override;
};

} // namespace lumetra
