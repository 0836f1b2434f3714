/*
 * Adds two-point tracks from the origin that end at (5, 0), (5, 2), (5, 4) and so on.
 */
#include "view/render/board/PCBElementFactory.h"

#include "editor/actions/Recording.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void PCBElementFactory::createTrack() {
    const CoordList points{{0, 0}, {5, 2 * float(m_counter++)}};
    // Has to exist before the element is added and stays until the function returns.
    const Recording recording;
    PCBElementsHolder::Instance().AddElement(std::make_shared<Track>(points, 0.8f, PCBLayer::COPPER_BOTTOM_0));
}

} // namespace lumetra
