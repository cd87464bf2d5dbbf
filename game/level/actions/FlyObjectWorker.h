#pragma once
// The flying items of a level: advanced every frame, dropped at the first
// update that finds them no longer running.

#include <vector>

#include "framework/core/GuardedList.h"
#include "game/level/actions/FlyObject.h"

class CFlyObjectWorker {
public:
    CFlyObjectWorker() = default;
    CFlyObjectWorker(const CFlyObjectWorker&) = delete;
    CFlyObjectWorker& operator=(const CFlyObjectWorker&) = delete;

    void AddFlyObject(const FlyObjectHolder& item);
    // An item that ends in this call stays until the next one, which drops it
    // without updating it. Items added meanwhile are reached in the same call.
    void UpdateFlyObjects(const float& dt);

    bool IsFlyListEmpty() const { return m_items.Count() == 0; }
    int GetFlyObjectCount() const { return m_items.Count(); }
    // Takes every item out of the list and hands them over in list order.
    std::vector<FlyObjectHolder> TakeFlyObjects() { return m_items.TakeAll(); }

private:
    // Arrival handlers may add items or empty the list while it is walked.
    QX::TGuardedList<FlyObjectHolder> m_items;
};
