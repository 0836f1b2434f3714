#pragma once

namespace lumetra {

/// Puts sample elements on the board, for trying out the renderer. Each is recorded as an edit of its own, so it is
/// sent and stays on the board when the project is opened again.
class PCBElementFactory {
public:
    /// Each track rises a little more steeply from the origin than the one before.
    void createTrack();

private:
    int m_counter = 0;
};

} // namespace lumetra
