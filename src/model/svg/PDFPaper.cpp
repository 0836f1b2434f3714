#include "model/svg/PDFPaper.h"

namespace lumetra {

CoordList PDFPaper::getCoordinatesForMosaic(MetricCoord boardSize, int mosaicX, int mosaicY,
                                            float mosaicDistance) const {
    const auto offset = [mosaicDistance](float sheet, float board, int copies, int index) {
        const float margin = (sheet - (board * float(copies) + float(copies - 1) * mosaicDistance)) * 0.5f;
        return margin + (board + mosaicDistance) * float(index);
    };
    CoordList offsets;
    for (int column = 0; column < mosaicX; ++column) {
        for (int row = 0; row < mosaicY; ++row)
            offsets.push_back({offset(width, boardSize.x, mosaicX, column), offset(height, boardSize.y, mosaicY, row)});
    }
    return offsets;
}

} // namespace lumetra
