#include "engine/gl/FramePacer.h"

namespace Engine {

namespace {
// The rate a limit of -1 keeps when the display's is unknown.
constexpr int kDefaultRefreshRate = 60;
// A swap that waits holds every frame to the refresh; a queue of a few
// buffers lets only a few through quicker. This many frames in a row under
// this share of the refresh period mean the swap does not wait.
constexpr int kQuickFramesForIgnoredSwap = 30;
constexpr double kQuickShare = 0.8;
}  // namespace

bool CFramePacer::Configure(int limit, int refreshRate, bool fixedFrameTime) {
    if (refreshRate < 0) refreshRate = 0;
    if (m_configured && limit == m_limit && refreshRate == m_refreshRate && fixedFrameTime == m_fixed) return false;
    m_configured = true;
    m_limit = limit;
    m_refreshRate = refreshRate;
    m_fixed = fixedFrameTime;
    m_displayBound = !fixedFrameTime && refreshRate > 0 && (limit <= 0 || refreshRate <= limit);
    m_swapTaken = false;
    m_swapIgnored = false;
    m_quickFrames = 0;
    return true;
}

void CFramePacer::SetSwapIntervalTaken(bool taken) { m_swapTaken = taken; }

double CFramePacer::MinimumFrameTime() const {
    if (m_fixed) return 0;
    if (m_displayBound) return m_swapTaken && !m_swapIgnored ? 0 : 1.0 / m_refreshRate;
    if (m_limit > 0) return 1.0 / m_limit;
    return m_limit == -1 ? 1.0 / kDefaultRefreshRate : 0;
}

void CFramePacer::FrameTook(double seconds) {
    if (!WaitsForRefresh() || !m_swapTaken) return;
    const double period = 1.0 / m_refreshRate;
    m_quickFrames = seconds < period * kQuickShare ? m_quickFrames + 1 : 0;
    if (m_quickFrames >= kQuickFramesForIgnoredSwap) m_swapIgnored = true;
}

}  // namespace Engine
