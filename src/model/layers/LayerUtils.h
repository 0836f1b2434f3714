/*
 * Sorts a copy of a layer list by the layers' own ordering, ascending or descending, and returns
 * it.
 */
#pragma once

#include "model/layers/PCBLayer.h"

#include <algorithm>

namespace lumetra::LayerUtils {

inline LayerList sortByNumberAsc(LayerList layers) {
    std::ranges::sort(layers);
    return layers;
}

inline LayerList sortByNumberDesc(LayerList layers) {
    std::ranges::sort(layers, std::greater{});
    return layers;
}

} // namespace lumetra::LayerUtils
