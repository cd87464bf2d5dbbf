/*
 * Steps the running items and takes out the stopped ones.
 */
#include "game/level/actions/FlyObjectWorker.h"

void CFlyObjectWorker::AddFlyObject(const FlyObjectHolder& item) {
    // Empty holders stay out because the walk dereferences its entries unchecked.
    if (item) m_items.Append(item);
}

void CFlyObjectWorker::UpdateFlyObjects(const float& dt) {
    m_items.ForEach([this, &dt](FlyObjectHolder& item) {
        if (item->IsRunning()) {
            item->Update(dt);
            return;
        }
        const FlyObjectHolder taken =
            m_items.TakeFirst([&item](const FlyObjectHolder& entry) { return entry.Get() == item.Get(); });
    });
}
