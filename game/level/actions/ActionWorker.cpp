#include "game/level/actions/ActionWorker.h"

namespace {

// Only the entry itself leaves: a handler may have emptied the list meanwhile.
void TakeOut(QX::TGuardedList<ActionHolder>& list, const ActionHolder& action) {
    const ActionHolder taken = list.TakeFirst([&action](const ActionHolder& entry) { return entry.Get() == action.Get(); });
}

}  // namespace

void CActionWorker::AddAction(const ActionHolder& action) {
    if (!action) return;
    if (IsQueueEmpty()) action->Start();
    m_queue.Append(action);
}

void CActionWorker::AddParallelAction(const ActionHolder& action) {
    if (!action) return;
    action->Start();
    m_parallel.Append(action);
}

void CActionWorker::Update(const float& dt) {
    // The guarded list lets an action add actions, or a handler empty both
    // lists, while it is walked: nothing is skipped and nothing dangles.
    m_parallel.ForEach([this, &dt](ActionHolder& action) {
        if (action->IsFinished()) {
            TakeOut(m_parallel, action);
        } else {
            action->Update(dt);
        }
    });

    const ActionHolder first = m_queue.At(0);
    if (!first) return;
    if (!first->IsFinished()) {
        first->Update(dt);
        return;
    }
    TakeOut(m_queue, first);
    if (const ActionHolder next = m_queue.At(0)) next->Start();
}

void CActionWorker::ClearActions() {
    // Released once both lists are empty, so a destructor that reaches the
    // worker sees a consistent state.
    const auto queued = m_queue.TakeAll();
    const auto parallel = m_parallel.TakeAll();
}
