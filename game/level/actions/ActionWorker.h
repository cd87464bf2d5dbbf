#pragma once
// Scripted actions and the worker that runs them: a queue, in which each
// action starts once the one before it has finished, and a parallel set, in
// which every action runs by itself.

#include "framework/core/GuardedList.h"
#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"

class CActionBase : public QX::CRefCount {
public:
    // Once, when the action begins.
    virtual void Start() = 0;
    // Once per frame while the action runs; dt in ms.
    virtual void Update(const float& dt) = 0;

    bool IsFinished() const { return finished; }

protected:
    // Set by the action itself; the worker removes it on its next update.
    bool finished = false;
};

using ActionHolder = QX::THolder<CActionBase>;

class CActionWorker {
public:
    CActionWorker() = default;
    CActionWorker(const CActionWorker&) = delete;
    CActionWorker& operator=(const CActionWorker&) = delete;

    // On an empty queue the action starts before it is appended.
    void AddAction(const ActionHolder& action);
    // Starts the action, then appends it to the parallel set.
    void AddParallelAction(const ActionHolder& action);

    // The parallel set first (finished ones leave, the others are updated;
    // one appended meanwhile is updated in the same pass), then the queue's
    // first action: updated while it runs, removed once it has finished, and
    // its successor started.
    void Update(const float& dt);

    bool IsQueueEmpty() const { return m_queue.Count() == 0; }
    bool IsParallelEmpty() const { return m_parallel.Count() == 0; }
    // Releases every action of both lists without calling them.
    void ClearActions();

private:
    QX::TGuardedList<ActionHolder> m_queue;
    QX::TGuardedList<ActionHolder> m_parallel;
};
