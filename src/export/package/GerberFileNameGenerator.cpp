/*
 * Names each export file after its project and its role on the board. The role comes from the file
 * type and, where a type exists on both sides, from the side of the layer. Only the project's part
 * needs cleaning, since the roles are fixed words and numbers.
 */
#include "export/package/GerberFileNameGenerator.h"

#include "export/package/FileSystemUtil.h"

namespace lumetra::GerberFileNameGenerator {
namespace {

constexpr int TOP = PCBLayer::COPPER_TOP_0.number();
constexpr int BOTTOM = PCBLayer::COPPER_BOTTOM_0.number();

QString roleOf(GerberExportFileType type, PCBLayer layer) {
    const QString side = isBottom(layer) ? "bottom" : "top";
    switch (type) {
    case GerberExportFileType::COPPER:
        // Inner layers are counted from the nearer outer layer: two numbers after the top one
        // gives "internal_copper_top_2", and one before the bottom one gives
        // "internal_copper_bottom_1".
        return "internal_copper_" + side + '_' +
               QString::number(isBottom(layer) ? BOTTOM - layer.number() : layer.number() - TOP);
    case GerberExportFileType::OUTMOST_COPPER:
        return side + "_layer";
    case GerberExportFileType::SMD:
        return "solderpaste_" + side;
    case GerberExportFileType::SOLDERMASK:
        return "soldermask_" + side;
    case GerberExportFileType::DRILL:
        return "drills";
    case GerberExportFileType::SILKSCREEN:
        // The layer is compared directly, because isBottom is meant for copper numbers.
        return layer == PCBLayer::SILKSCREEN_TOP ? "topsilkscreen" : "bottomsilkscreen";
    case GerberExportFileType::BOARD_OUTLINE:
        return "board_outline";
    }
    return {};
}

} // namespace

QString getFileName(const QString& projectName, GerberExportFileType type, PCBLayer layer) {
    return FileSystemUtil::safeName(projectName) + '.' + roleOf(type, layer) + ".gbr";
}

bool isBottom(PCBLayer layer) {
    return layer.number() < TOP || layer.number() >= (TOP + BOTTOM) / 2;
}

} // namespace lumetra::GerberFileNameGenerator
