/*
 * Splits incoming events into batches, one per coming frame, so that a press and its release are
 * not seen in the same frame. Push fills the last batch, PrepareFrame moves the first into
 * m_frame, and GetEvent drains that. Held keys and mouse position follow the first batch as soon
 * as m_firstApplied is set; later batches wait their turn.
 */
#include "engine/common/InputQueue.h"

#include <algorithm>

namespace Engine {

namespace {

bool IsPress(const hgeInputEvent& event) { return event.type == INPUT_KEYDOWN || event.type == INPUT_MBUTTONDOWN; }

bool IsRelease(const hgeInputEvent& event) { return event.type == INPUT_KEYUP || event.type == INPUT_MBUTTONUP; }

bool MovesMouse(const hgeInputEvent& event) {
    return event.type == INPUT_MOUSEMOVE || event.type == INPUT_MBUTTONDOWN || event.type == INPUT_MBUTTONUP;
}

}  // namespace

// Looks through the whole batch, not just its last event. A repeated press undoes nothing, and key
// 0 never splits a batch.
bool CInputQueue::Undoes(const Batch& batch, const hgeInputEvent& event) {
    const bool press = IsPress(event);
    if ((!press && !IsRelease(event)) || event.key == 0) return false;
    return std::any_of(batch.begin(), batch.end(), [&](const hgeInputEvent& earlier) {
        return earlier.key == event.key && (press ? IsRelease(earlier) : IsPress(earlier));
    });
}

void CInputQueue::Apply(const hgeInputEvent& event) {
    if (IsPress(event)) SetKeyHeld(event.key, true);
    else if (IsRelease(event)) SetKeyHeld(event.key, false);
    if (MovesMouse(event)) {
        m_mouseX = event.x;
        m_mouseY = event.y;
    }
}

// The flag makes this run once per batch; a second run would overwrite changes made since by
// SetKeyHeld or SetMouse.
void CInputQueue::ApplyFirstBatch() {
    if (m_firstApplied) return;
    m_firstApplied = true;
    if (m_batches.empty()) return;
    for (const hgeInputEvent& event : m_batches.front()) Apply(event);
}

void CInputQueue::Push(const hgeInputEvent& event) {
    if (MovesMouse(event)) {
        m_pushedX = event.x;
        m_pushedY = event.y;
    }
    if (m_batches.empty()) {
        m_firstApplied = true;
        m_batches.emplace_back();
    } else if (Undoes(m_batches.back(), event)) {
        // Down, up, down of one key within a frame thus makes three batches, spread over three
        // frames.
        m_batches.emplace_back();
    }
    m_batches.back().push_back(event);
    ++m_pendingCount;
    if (m_batches.size() == 1 && m_firstApplied) Apply(event);
    if (m_pendingCount > kMaxPending) DropOldest();
}

void CInputQueue::DropOldest() {
    Batch& first = m_batches.front();
    // What the dropped event did to the keys and the mouse still holds.
    if (!m_firstApplied) Apply(first.front());
    first.pop_front();
    --m_pendingCount;
    if (!first.empty()) return;
    m_batches.pop_front();
    m_firstApplied = false;
    // The batch that moves up takes effect at once, without waiting for the next frame.
    ApplyFirstBatch();
}

void CInputQueue::StartFrame() { ApplyFirstBatch(); }

void CInputQueue::PrepareFrame() {
    // Must come before the batch is moved out, or its effect on keys and mouse would be lost when
    // StartFrame was not called.
    ApplyFirstBatch();
    // Events the last frame did not fetch are discarded.
    m_frame.clear();
    if (!m_batches.empty()) {
        m_frame = std::move(m_batches.front());
        m_batches.pop_front();
        m_pendingCount -= m_frame.size();
    }
    // The next batch waits for the next frame; a new one starts live.
    m_firstApplied = m_batches.empty();
    m_pressedThisFrame = 0;
    for (const auto& event : m_frame) {
        if (IsPress(event) && event.key != 0) {
            m_pressedThisFrame = event.key;
            break;
        }
    }
}

bool CInputQueue::GetEvent(hgeInputEvent* event) {
    if (m_frame.empty()) return false;
    // A null pointer still consumes the event.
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
    m_mouseX = m_pushedX = x;
    m_mouseY = m_pushedY = y;
}

// The mouse positions are left as they were.
void CInputQueue::Clear() {
    m_batches.clear();
    m_pendingCount = 0;
    m_firstApplied = true;
    m_frame.clear();
    m_held.fill(false);
    m_pressedThisFrame = 0;
}

}  // namespace Engine
