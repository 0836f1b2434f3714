#pragma once

#include "base/Json.h"
#include "model/layers/PCBColorPalette.h"

#include <optional>
#include <vector>

namespace lumetra {

class PCBLayer;
using LayerList = std::vector<PCBLayer>;

/// One layer of the fixed layer table. It is no more than its number: copy and compare it freely.
class PCBLayer {
public:
    static const PCBLayer PCBHUD, CONTAINERRECTANGLES, INFO, NAMES, VALUES, PINS, NET, MILLING, HOLES, DRILLING,
        SELECTION, BOARD_OUTLINE, TEMPORARY_UP, TEMPORARY_MIDDLE, TEMPORARY_DOWN, SILKSCREEN_TOP, SILKSCREEN_BOTTOM;
    static const PCBLayer COPPER_TOP_0, COPPER_TOP_1, COPPER_TOP_2, COPPER_TOP_3, COPPER_TOP_4, COPPER_TOP_5,
        COPPER_TOP_6, COPPER_TOP_7, COPPER_TOP_8, COPPER_TOP_9, COPPER_TOP_10, COPPER_TOP_11, COPPER_TOP_12,
        COPPER_TOP_13, COPPER_TOP_14, COPPER_TOP_15, COPPER_TOP_16, COPPER_TOP_17, COPPER_TOP_18, COPPER_TOP_19;
    static const PCBLayer COPPER_BOTTOM_19, COPPER_BOTTOM_18, COPPER_BOTTOM_17, COPPER_BOTTOM_16, COPPER_BOTTOM_15,
        COPPER_BOTTOM_14, COPPER_BOTTOM_13, COPPER_BOTTOM_12, COPPER_BOTTOM_11, COPPER_BOTTOM_10, COPPER_BOTTOM_9,
        COPPER_BOTTOM_8, COPPER_BOTTOM_7, COPPER_BOTTOM_6, COPPER_BOTTOM_5, COPPER_BOTTOM_4, COPPER_BOTTOM_3,
        COPPER_BOTTOM_2, COPPER_BOTTOM_1, COPPER_BOTTOM_0;
    static const PCBLayer BOARDRASTER_ORIGOSIGN, BOARDRASTER_HELPER, BOARDRASTER_MAIN, BOARD, PHOTO;

    /// Offsets to the drawing depth.
    static constexpr float BreakPointElevation = -0.002f;
    static constexpr float MiddleBreakPointElevation = -0.001f;
    static constexpr float SelectionCorrection = -0.1f;

    /// No layer: what an element has until its layer is read.
    constexpr PCBLayer() = default;
    constexpr bool isValid() const { return m_number != 0; }
    // clang-tidy takes the pointer comparison that the compiler writes here for a literal 0.
    auto operator<=>(const PCBLayer&) const = default; // NOLINT(modernize-use-nullptr)

    /// The layers that elements can lie on, with the copper from top to bottom. The layers of the HUD, the selection,
    /// the previews and the raster are not among them.
    static const LayerList& Values();
    static LayerList ValuesEnabled();
    static LayerList ValuesVisible();
    static LayerList ValuesSelectable();
    /// Finds only the layers of `Values`.
    static std::optional<PCBLayer> GetByNumber(int number);

    constexpr int number() const { return m_number; }
    /// A smaller depth is drawn in front.
    constexpr float renderingZDepth() const { return float(m_number); }
    const QString& name() const;
    const QString& description() const;
    bool isSelectable() const;
    bool isCopperBased() const;

    Color color() const;
    Color selectedColor() const;
    Color InvertedColor() const { return color().inverted(); }
    static constexpr Color GrayscaleColor = PCBColorPalette::PcbBlack;
    static constexpr Color InvertedGrayscaleColor = PCBColorPalette::PcbWhite;
    static constexpr Color BlackColor = PCBColorPalette::ExportBlack;
    static constexpr Color WhiteColor = PCBColorPalette::ExportWhite;

    /// The two flags that change are kept, and set, by the `LayerManager`.
    bool visible() const;
    bool enabled() const;
    bool initiallyVisible() const;
    bool initiallyEnabled() const;

    QString ToString() const;
    json::object ToJson() const;
    /// With the flags.
    json::object ToJsonCustom() const;
    /// Nothing when the number is absent or unknown; the bottom copper for a value that is no object.
    static std::optional<PCBLayer> FromJson(const json::value& jsonData);

private:
    struct Row;

    constexpr explicit PCBLayer(int number) : m_number(number) {}
    const Row& row() const;

    int m_number = 0;
};

inline constexpr PCBLayer PCBLayer::PCBHUD{60};
inline constexpr PCBLayer PCBLayer::CONTAINERRECTANGLES{70};
inline constexpr PCBLayer PCBLayer::INFO{80};
inline constexpr PCBLayer PCBLayer::NAMES{90};
inline constexpr PCBLayer PCBLayer::VALUES{100};
inline constexpr PCBLayer PCBLayer::PINS{110};
inline constexpr PCBLayer PCBLayer::NET{150};
inline constexpr PCBLayer PCBLayer::MILLING{200};
inline constexpr PCBLayer PCBLayer::HOLES{210};
inline constexpr PCBLayer PCBLayer::DRILLING{220};
inline constexpr PCBLayer PCBLayer::SELECTION{280};
inline constexpr PCBLayer PCBLayer::BOARD_OUTLINE{300};
inline constexpr PCBLayer PCBLayer::TEMPORARY_UP{318};
inline constexpr PCBLayer PCBLayer::TEMPORARY_MIDDLE{319};
inline constexpr PCBLayer PCBLayer::TEMPORARY_DOWN{320};
inline constexpr PCBLayer PCBLayer::SILKSCREEN_TOP{340};
inline constexpr PCBLayer PCBLayer::SILKSCREEN_BOTTOM{350};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_0{400};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_1{401};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_2{402};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_3{403};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_4{404};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_5{405};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_6{406};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_7{407};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_8{408};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_9{409};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_10{410};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_11{411};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_12{412};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_13{413};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_14{414};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_15{415};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_16{416};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_17{417};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_18{418};
inline constexpr PCBLayer PCBLayer::COPPER_TOP_19{419};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_19{581};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_18{582};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_17{583};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_16{584};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_15{585};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_14{586};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_13{587};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_12{588};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_11{589};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_10{590};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_9{591};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_8{592};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_7{593};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_6{594};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_5{595};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_4{596};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_3{597};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_2{598};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_1{599};
inline constexpr PCBLayer PCBLayer::COPPER_BOTTOM_0{600};
inline constexpr PCBLayer PCBLayer::BOARDRASTER_ORIGOSIGN{903};
inline constexpr PCBLayer PCBLayer::BOARDRASTER_HELPER{904};
inline constexpr PCBLayer PCBLayer::BOARDRASTER_MAIN{905};
inline constexpr PCBLayer PCBLayer::BOARD{910};
inline constexpr PCBLayer PCBLayer::PHOTO{930};

} // namespace lumetra
