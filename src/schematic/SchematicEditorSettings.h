#pragma once

#include "base/Service.h"

#include <QString>

#include <optional>

namespace lumetra {

enum class SchematicEditorMode { Schematic_View, Schematic_Selection, Schematic_Connection, Schematic_Placement };

/// What the schematic editor keeps from one visit to the next.
struct SchematicEditorSettings : Service<SchematicEditorSettings> {
    /// That of the active tool; `SchematicEditorInputHandler` writes it.
    SchematicEditorMode ActiveMode = SchematicEditorMode::Schematic_View;
    /// The uuid of the project at whose sheet the camera looks.
    std::optional<QString> framedProject;
};

} // namespace lumetra
