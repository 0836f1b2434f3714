#pragma once

namespace lumetra {

/// Puts sample elements on the board, for trying out the renderer. They are not recorded.
class PCBElementFactory {
public:
    /// Each track rises a little more steeply from the origin than the one before.
    void createTrack();

private:
    int m_counter = 0;
};

} // namespace lumetra
