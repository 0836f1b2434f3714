#include "model/svg/SvgFragment.h"

#include "model/svg/Rgb.h"

namespace lumetra::SvgFragment {

bool isExported(PCBLayer layer, const ExporterConfig& config) {
    return std::ranges::count(config.activeLayers, layer) > 0;
}

std::optional<QString> colorOf(PCBLayer layer, const ExporterConfig& config) {
    if (!isExported(layer, config))
        return std::nullopt;
    const Color color = config.colored ? layer.color() : PCBColorPalette::ExportBlack;
    return Rgb::toHex(config.inverted ? color.inverted() : color);
}

} // namespace lumetra::SvgFragment
