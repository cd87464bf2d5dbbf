#include "engine/common/InputQueue.h"

namespace Engine {

void CInputQueue::Push(const hgeInputEvent& event) {
    switch (event.type) {
        case INPUT_KEYDOWN:
        case INPUT_MBUTTONDOWN: SetKeyHeld(event.key, true); break;
        case INPUT_KEYUP:
        case INPUT_MBUTTONUP: SetKeyHeld(event.key, false); break;
        default: break;
    }
    if (event.type == INPUT_MOUSEMOVE || event.type == INPUT_MBUTTONDOWN || event.type == INPUT_MBUTTONUP) {
        SetMouse(event.x, event.y);
    }
    if (m_pending.size() >= kMaxPending) m_pending.pop_front();
    m_pending.push_back(event);
}

void CInputQueue::PrepareFrame() {
    m_frame = std::move(m_pending);
    m_pending.clear();
    m_pressedThisFrame = 0;
    for (const auto& event : m_frame) {
        if ((event.type == INPUT_KEYDOWN || event.type == INPUT_MBUTTONDOWN) && event.key != 0) {
            m_pressedThisFrame = event.key;
            break;
        }
    }
}

bool CInputQueue::GetEvent(hgeInputEvent* event) {
    if (m_frame.empty()) return false;
    if (event) *event = m_frame.front();
    m_frame.pop_front();
    return true;
}

bool CInputQueue::KeyHeld(int vk) const { return vk > 0 && vk < 256 && m_held[static_cast<std::size_t>(vk)]; }

void CInputQueue::SetKeyHeld(int vk, bool held) {
    if (vk > 0 && vk < 256) m_held[static_cast<std::size_t>(vk)] = held;
}

void CInputQueue::ReleaseAllKeys() { m_held.fill(false); }

void CInputQueue::SetMouse(float x, float y) {
    m_mouseX = x;
    m_mouseY = y;
}

void CInputQueue::Clear() {
    m_pending.clear();
    m_frame.clear();
    m_held.fill(false);
    m_pressedThisFrame = 0;
}

}  // namespace Engine
