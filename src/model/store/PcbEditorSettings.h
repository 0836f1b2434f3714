#pragma once

#include "base/Json.h"
#include "base/Service.h"
#include "base/Vector.h"
#include "model/layers/PCBLayer.h"

#include <QObject>

#include <boost/describe.hpp>

namespace lumetra {

struct CameraPosition {
    static constexpr float DEFAULT_SIZE = 9;

    Vector3 position;
    /// Half the height of the view.
    float orthographicSize = DEFAULT_SIZE;

    bool operator==(const CameraPosition&) const = default;
};

/// The state of the editor that is no part of the design. The server keeps it for each project as a preference.
class PcbEditorSettings : public QObject, public Service<PcbEditorSettings> {
    Q_OBJECT

public:
    /// Stored by name, spelling included.
    enum class EditorMode {
        TROUGHHOLE,
        SMDPAD,
        TRACK,
        ARC,
        CIRCLE,
        FILLED_ARC,
        FILLED_CIRCLE,
        RECTANGLE,
        FILLED_RECTANGLE,
        POLYGON,
        TEXT,
        BOARD,
        VIEW,
        SELECT,
        RULER,
        CONNECTIVITY_TEST,
        CONNECTION,
        AUTOROUTE,
    };
    BOOST_DESCRIBE_NESTED_ENUM(EditorMode, TROUGHHOLE, SMDPAD, TRACK, ARC, CIRCLE, FILLED_ARC, FILLED_CIRCLE, RECTANGLE,
                               FILLED_RECTANGLE, POLYGON, TEXT, BOARD, VIEW, SELECT, RULER, CONNECTIVITY_TEST,
                               CONNECTION, AUTOROUTE)

    enum class UnitSystem { METRIC_MM, IMPERIAL_MIL };
    BOOST_DESCRIBE_NESTED_ENUM(UnitSystem, METRIC_MM, IMPERIAL_MIL)

    static constexpr float DEFAULT_RASTER = 1.27f;

    EditorMode ActiveMode() const { return m_activeMode; }
    /// Whoever changes the mode also switches the tool.
    void setActiveMode(EditorMode mode);
    void logEditorModeChanged() const;

    UnitSystem ActiveUnitSystem() const { return m_activeUnitSystem; }
    void setActiveUnitSystem(UnitSystem unitSystem);
    /// Stores the unit system without announcing it.
    void OnUnitChangedInMainMenu(UnitSystem selectedOption) { m_activeUnitSystem = selectedOption; }

    /// The selected layer of the `LayerManager`.
    PCBLayer ActiveLayer() const;
    void setActiveLayer(PCBLayer layer);

    float RasterSize() const { return m_rasterSize; }
    /// A size that is not finite and positive is ignored.
    void setRasterSize(float sizeInMM);

    const CameraPosition& camera() const { return m_camera; }
    /// The view reports here where its camera is.
    void setCamera(const CameraPosition& camera) { m_camera = camera; }
    json::object getCameraPosition() const;
    void restoreCameraPosition(const json::object& jo);

    json::object serializeToJson() const;
    /// False when the mode or the layer is missing; what comes before the gap is applied.
    bool updateValuesBySerializedJson(const json::object& jo);

    void ApplyChanges() { Q_EMIT changed(); }

Q_SIGNALS:
    /// The mode or the raster was set, so the design is to be drawn again.
    void changed();
    void unitChanged();
    /// The view is to move its camera to `camera()`.
    void cameraRestored();

private:
    EditorMode m_activeMode = EditorMode::SELECT;
    UnitSystem m_activeUnitSystem = UnitSystem::METRIC_MM;
    float m_rasterSize = DEFAULT_RASTER;
    CameraPosition m_camera;
};

using EditorMode = PcbEditorSettings::EditorMode;
using UnitSystem = PcbEditorSettings::UnitSystem;

} // namespace lumetra
