#pragma once

#include "model/elements/ElementOfKind.h"

namespace lumetra {

/// The circuit board itself, from the origin to (width, height). It cannot be hit or moved; its values change as
/// board settings (see `SettingsElement`), not as element states.
class Board final : public ElementOfKind<Board, PCBElement, ElementKind::Board> {
public:
    static constexpr auto INSTANCE_UUID = "pcb_board_instance_uuid";
    static constexpr float BOARD_DEFAULT_WIDTH = 80;
    static constexpr float BOARD_DEFAULT_HEIGHT = 50;
    static constexpr float BOARD_DEFAULT_RASTER = 1.27f;
    static constexpr int BOARD_DEFAULT_COMPLEXITY = 1;

    /// The board of the open design. It keeps its values when the store is cleared.
    static Board& Instance();

    Board() = default;
    Board(QString id, float width, float height);

    /// Write these with `setSize`.
    float width = 0;
    float height = 0;
    /// Only kept for the stored state; the raster in use is `RasterSize`.
    float storedRasterSize = 0;
    PCBLayer layer;
    int complexityLevelId = BOARD_DEFAULT_COMPLEXITY;

    /// A side that is not finite and positive stays as it is. Tells the views, but is no edit.
    void setSize(float newWidth, float newHeight);
    /// The raster of the editor settings.
    float RasterSize() const;
    void setRasterSize(float size);
    /// Back to the defaults; the editor's raster stays.
    void resetBoard();

    LayerList getAffectedLayers() const override { return layer.isValid() ? LayerList{layer} : LayerList(); }

    void storedFields(StoredFields& fields) override;
};

} // namespace lumetra
