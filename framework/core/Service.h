#pragma once
// Program-wide services: one object of a type, made on first use and held by
// the service's own reference until it is released, alone or with all the
// others. ReleaseAllServices runs at the program's exit and in every test
// fixture, so none is left to exit-time destructors or leaks into the next test.
//
// The services go in the reverse order of their making. A service that still
// needs another while it is released takes that one in its constructor, so
// the other is made first and released after it.

#include "framework/core/Holder.h"

namespace QX {

namespace ServiceList {
using ReleaseFunc = void (*)();
// Moves `release` to the end of the list (the newest service).
void Add(ReleaseFunc release);
void Remove(ReleaseFunc release);
}  // namespace ServiceList

// Releases every service, the last made first. A service made again while
// another is released is released in turn, so the list ends empty.
void ReleaseAllServices();

// A class whose constructor is private names `friend class TService<T>;`.
template <class T>
class TService {
public:
    static THolder<T> Get() {
        THolder<T>& slot = Slot();
        if (!slot) {
            slot = new T();
            // Listed after the constructor ran, so the services it took are older.
            ServiceList::Add(&Release);
        }
        return slot;
    }

    // Drops the service's own reference; the next Get makes a new object.
    // Callers still holding the old one keep it until they let it go.
    static void Release() {
        ServiceList::Remove(&Release);
        Slot().Reset();
    }

    // The current object without making one; null when there is none.
    static T* Find() { return Slot().Get(); }

private:
    static THolder<T>& Slot() {
        // Never destroyed: exit-time destructors must not release an object
        // that may still reach other services.
        static THolder<T>& slot = *new THolder<T>();
        return slot;
    }
};

}  // namespace QX
