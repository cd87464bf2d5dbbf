#pragma once
// QueryInterface by table: a class lists the interface numbers it answers and
// the base each one reaches, and TInterfaceTable does the lookup, the cast and
// the reference the caller receives.
//
//   using Interfaces = TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, IAnimation>,
//                                      TInterfaceEntry<IID_IAnimation, IAnimation>>;
//   bool QueryInterface(const int& id, void** out) override { return Interfaces::Answer(this, id, out); }

#include <cstddef>

#include "framework/core/RefCount.h"

namespace QX {

// Number N reaches base I. Where I is reached along several paths (IBase
// mostly), Via names the one to take.
template <int N, class I, class Via = I>
struct TInterfaceEntry {
    static constexpr int kId = N;

    // Cast as references: the object is never null here, and a pointer cast
    // through a virtual base would add a null test the compiler then warns about.
    template <class T>
    static void* Cast(T* object) {
        return &static_cast<I&>(static_cast<Via&>(*object));
    }
};

template <class... Entries>
struct TInterfaceTable {
    static constexpr bool Distinct() {
        const int ids[] = {Entries::kId..., 0};
        for (std::size_t i = 0; i < sizeof...(Entries); ++i) {
            for (std::size_t j = i + 1; j < sizeof...(Entries); ++j) {
                if (ids[i] == ids[j]) return false;
            }
        }
        return true;
    }

    // For a listed number: writes the base, adds one reference and returns
    // true. Otherwise writes null and returns false.
    template <class T>
    static bool Answer(T* object, [[maybe_unused]] int id, void** out) {
        static_assert(Distinct(), "an interface number is listed twice");
        *out = nullptr;
        const bool found = ((id == Entries::kId && (*out = Entries::Cast(object), true)) || ...);
        if (!found) return false;
        object->AddRef();
        return true;
    }
};

}  // namespace QX
