/*
 * Checks how editor settings are written to JSON and taken back from it, and what happens with
 * unreadable or missing values. apply() parses a text, hands it to the settings and returns their
 * verdict. A LayerManager is there to show that the selected layer follows.
 */
#include "model/layers/LayerManager.h"
#include "model/store/PcbEditorSettings.h"
#include "support/Coords.h"

namespace lumetra::test {
namespace {

class EditorSettings : public testing::Test {
protected:
    bool apply(const char* text) { return m_settings.updateValuesBySerializedJson(json::parse(text).as_object()); }

    LayerManager m_layers;
    PcbEditorSettings m_settings;
};

TEST_F(EditorSettings, RestoreWhatTheyStored) {
    constexpr auto stored = R"({"mode":"FILLED_ARC","layer":{"number":340,"name":"ST"},"raster_size":0.5,)"
                            R"("camera_position":{"x":1.5,"y":2.5,"z":-10.0,"ort_size":30.0}})";
    std::optional<CameraPosition> camera;
    // The camera is read inside the signal, so it stays empty if nothing is emitted and would show
    // an old value if the signal came too early.
    QObject::connect(&m_settings, &PcbEditorSettings::cameraRestored, [&] { camera = m_settings.camera(); });

    EXPECT_TRUE(apply(stored));
    EXPECT_EQ(m_settings.ActiveMode(), EditorMode::FILLED_ARC);
    EXPECT_EQ(m_layers.SelectedLayer(), PCBLayer::SILKSCREEN_TOP);
    EXPECT_EQ(camera, (CameraPosition{{1.5f, 2.5f, -10}, 30}));
    EXPECT_EQ(json::serialize(m_settings.serializeToJson()), json::serialize(json::parse(stored)));
}

TEST_F(EditorSettings, ApplyAsMuchAsTheyCanRead) {
    m_settings.setRasterSize(2);
    // Without a layer the call returns false and the raster is left alone, though a readable mode
    // is applied.
    EXPECT_FALSE(apply(R"({"raster_size":5})"));
    EXPECT_EQ(m_settings.ActiveMode(), EditorMode::SELECT);
    EXPECT_FALSE(apply(R"({"mode":"TRACK","raster_size":5})"));
    EXPECT_EQ(m_settings.ActiveMode(), EditorMode::TRACK);
    EXPECT_EQ(m_settings.RasterSize(), 2);

    m_settings.setActiveLayer(PCBLayer::COPPER_TOP_0);
    // With mode and layer present the call succeeds, and values it cannot read fall back to
    // defaults. Mode names are case-sensitive, so track is not TRACK.
    EXPECT_TRUE(apply(R"({"mode":"track","layer":{"number":1e99},"camera_position":{"x":1e99,"ort_size":-1}})"));
    EXPECT_EQ(m_settings.ActiveMode(), EditorMode::TROUGHHOLE);
    EXPECT_EQ(m_settings.ActiveLayer(), PCBLayer::COPPER_BOTTOM_0);
    EXPECT_EQ(m_settings.RasterSize(), 1.27f);
    EXPECT_EQ(m_settings.camera(), CameraPosition());
}

TEST_F(EditorSettings, IgnoreARasterThatNothingCouldSnapTo) {
    // NAN needs a check of its own, as comparing it with 0 is false either way.
    for (const float size : {0.0f, -1.0f, NAN, INFINITY})
        m_settings.setRasterSize(size);
    EXPECT_TRUE(apply(R"({"mode":"SELECT","layer":{"number":400},"raster_size":0})"));
    EXPECT_EQ(m_settings.RasterSize(), 1.27f);
}

} // namespace
} // namespace lumetra::test
