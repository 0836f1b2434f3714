#include "model/store/PcbEditorSettings.h"

#include "base/PcbEnumParser.h"
#include "base/PcbLog.h"
#include "model/layers/LayerManager.h"

#include <cmath>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "EditorSettings";

float finiteNumber(const json::object& jo, json::string_view key, float fallback) {
    const std::optional<double> number = JsonUtil::getNumberValue(jo, key);
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? float(*number) : fallback;
}

} // namespace

void PcbEditorSettings::setActiveMode(EditorMode mode) {
    m_activeMode = mode;
    ApplyChanges();
}

void PcbEditorSettings::logEditorModeChanged() const {
    PcbLog::d(LOGTAG, "Editor mode changed to: {0}", m_activeMode);
}

void PcbEditorSettings::setActiveUnitSystem(UnitSystem unitSystem) {
    m_activeUnitSystem = unitSystem;
    Q_EMIT unitChanged();
}

PCBLayer PcbEditorSettings::ActiveLayer() const {
    return LayerManager::Instance().SelectedLayer();
}

void PcbEditorSettings::setActiveLayer(PCBLayer layer) {
    LayerManager::Instance().setSelectedLayer(layer);
}

void PcbEditorSettings::setRasterSize(float sizeInMM) {
    if (!std::isnormal(sizeInMM) || sizeInMM < 0)
        return;
    m_rasterSize = sizeInMM;
    ApplyChanges();
}

json::object PcbEditorSettings::getCameraPosition() const {
    const auto [x, y, z] = m_camera.position;
    return {{"x", x}, {"y", y}, {"z", z}, {"ort_size", m_camera.orthographicSize}};
}

void PcbEditorSettings::restoreCameraPosition(const json::object& jo) {
    const float size = finiteNumber(jo, "ort_size", 0);
    m_camera = {{finiteNumber(jo, "x", 0), finiteNumber(jo, "y", 0), finiteNumber(jo, "z", 0)},
                size > 0 ? size : CameraPosition::DEFAULT_SIZE};
    Q_EMIT cameraRestored();
}

json::object PcbEditorSettings::serializeToJson() const {
    return {{"mode", toJsonString(PcbEnumParser::nameOf(m_activeMode))},
            {"layer", ActiveLayer().ToJson()},
            {"raster_size", m_rasterSize},
            {"camera_position", getCameraPosition()}};
}

bool PcbEditorSettings::updateValuesBySerializedJson(const json::object& jo) {
    const std::optional<QString> mode = JsonUtil::getStringValue(jo, "mode");
    if (!mode)
        return false;
    setActiveMode(PcbEnumParser::parse<EditorMode>(*mode));

    const json::value* layer = jo.if_contains("layer");
    if (!layer)
        return false;
    setActiveLayer(PCBLayer::FromJson(*layer).value_or(PCBLayer()));
    setRasterSize(finiteNumber(jo, "raster_size", DEFAULT_RASTER));

    const json::value* camera = jo.if_contains("camera_position");
    restoreCameraPosition(camera && camera->is_object() ? camera->get_object() : json::object());
    return true;
}

} // namespace lumetra
