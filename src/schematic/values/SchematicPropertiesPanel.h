#pragma once

#include "model/elements/ElementFwd.h"
#include "schematic/values/SchematicInputScript.h"
#include "view/panels/UnifiedDraggablePanel.h"

namespace lumetra {

/// Gives the selected parts, or the part being placed, a value and a unit. It shows those of the first that has a unit,
/// or else of the first, and changes nothing before its button is pressed; parts of different units take no value
/// together. It is hidden for a reader and while a wire or a junction is selected.
class SchematicPropertiesPanel : public lumetra::UnifiedDraggablePanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::SchematicInputScript* valueInput READ valueInput CONSTANT)

public:
    explicit SchematicPropertiesPanel(QObject* parent = nullptr);

    SchematicInputScript* valueInput() { return &m_valueInput; }
    /// One snippet for all the parts.
    void onApplyButtonPressed() override;

private:
    /// What the field was filled for.
    struct Shown {
        QStringList uuids;
        float value = 0;
        std::optional<QString> unit;

        bool operator==(const Shown&) const = default;
    };

    void activatePanelAndRefresh();
    void applyDataForPanel(const PCBElement& part);

    SchematicInputScript m_valueInput;
    Shown m_shown;
};

} // namespace lumetra
