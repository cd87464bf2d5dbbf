#pragma once
// How the real engine paces its frames. The frame limit (HGE_FPS) is the
// upper bound, and no more frames are drawn than the display can show: the
// swap waits for the display's refresh where the driver offers it, else the
// timer keeps to the display's refresh rate, else to the limit. A fixed frame
// time (scripted runs) is not paced at all: such runs go as fast as they can.
//
// Some drivers accept a swap interval and never wait (virtual displays,
// hidden windows): when the frames keep coming clearly faster than the
// display's rate, the timer takes the pacing over.

namespace Engine {

class CFramePacer {
public:
    // `limit` is HGE_FPS: frames a second, 0 for none, -1 for the display's
    // rate (60 when it is unknown); `refreshRate` is the display's, 0 when
    // unknown. A change starts the pacing afresh and answers true: the swap
    // interval is then to be asked for again.
    bool Configure(int limit, int refreshRate, bool fixedFrameTime);
    // The swap interval to ask the driver for: 1 waits for the refresh.
    int SwapInterval() const { return WaitsForRefresh() ? 1 : 0; }
    // Whether the driver took the interval asked for.
    void SetSwapIntervalTaken(bool taken);
    // The least time in seconds from the start of one frame to the start of
    // the next one that the timer has to keep; 0 for none.
    double MinimumFrameTime() const;
    // The time in seconds from the start of the frame before to this one's.
    void FrameTook(double seconds);

private:
    bool WaitsForRefresh() const { return m_displayBound && !m_swapIgnored; }

    int m_limit = 0;
    int m_refreshRate = 0;
    bool m_fixed = false;
    bool m_configured = false;
    // The display's rate is the one kept, not the limit.
    bool m_displayBound = false;
    bool m_swapTaken = false;
    bool m_swapIgnored = false;
    int m_quickFrames = 0;  // frames in a row clearly quicker than the refresh
};

}  // namespace Engine
