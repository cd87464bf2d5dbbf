#pragma once
// Event lists: delegates fired in the order they were added.
//
// Handlers may change the list they are fired from. A delegate appended
// during a firing runs in that firing; one removed during a firing is not run
// any more (it is blanked and dropped once no firing walks the list); the
// owner of the list may be destroyed by any handler, after which the firing
// stops without touching the list again. The last handler is invoked after
// the list has been left for good, so it may do anything.

#include <cstddef>
#include <list>
#include <type_traits>
#include <utility>

#include "framework/core/Delegate.h"

namespace QX {

template <class D>
class TEventList;

template <class... Args>
class TEventList<IDelegateN<void, Args...>> {
public:
    using Delegate = IDelegateN<void, Args...>;
    using DelegateHolder = THolder<Delegate>;

    TEventList() = default;
    TEventList(const TEventList&) = delete;
    TEventList& operator=(const TEventList&) = delete;

    ~TEventList() {
        for (Walk* walk = m_walks; walk; walk = walk->outer) walk->listAlive = false;
    }

    // Subscribers append; the order of subscription is the order of invocation.
    void push_back(DelegateHolder delegate) {
        if (delegate) m_items.push_back(std::move(delegate));
    }

    // Removes the first delegate equal to `delegate`; false when none is.
    bool Remove(const DelegateHolder& delegate) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (*it && (*it)->IsEqual(delegate)) {
                Drop(it);
                return true;
            }
        }
        return false;
    }

    void clear() {
        for (auto it = m_items.begin(); it != m_items.end();) {
            auto next = std::next(it);
            Drop(it);
            it = next;
        }
    }

    std::size_t size() const {
        std::size_t count = 0;
        for (const auto& item : m_items) count += item ? 1 : 0;
        return count;
    }
    bool empty() const { return size() == 0; }

    // Each delegate gets its own copy of the arguments.
    void Fire(Args... args) {
        if (m_items.empty()) return;
        Walk walk(*this);
        auto it = m_items.begin();
        for (;;) {
            // The last element is read afresh before every invocation, so
            // delegates appended by a handler are reached in this firing.
            if (std::next(it) == m_items.end()) {
                DelegateHolder last = *it;
                walk.Leave();
                if (last) last->Invoke(args...);
                return;
            }
            if (DelegateHolder current = *it) {
                current->Invoke(args...);
                if (!walk.listAlive) return;
            }
            ++it;
        }
    }

private:
    // One firing in progress. Walks nest when a handler fires the list again.
    struct Walk {
        explicit Walk(TEventList& owner) : list(owner), outer(owner.m_walks) { owner.m_walks = this; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        // Also reached when a handler throws.
        ~Walk() {
            if (listAlive && !left) Leave();
        }
        void Leave() {
            left = true;
            list.m_walks = outer;
            if (!outer) list.SweepBlanked();
        }

        TEventList& list;
        Walk* outer;
        bool listAlive = true;
        bool left = false;
    };

    // While a firing walks the list, elements are blanked instead of erased,
    // so that no walk is left on an erased element.
    void Drop(typename std::list<DelegateHolder>::iterator it) {
        if (m_walks) {
            it->Reset();
            m_blanked = true;
        } else {
            m_items.erase(it);
        }
    }

    void SweepBlanked() {
        if (!m_blanked) return;
        m_blanked = false;
        m_items.remove_if([](const DelegateHolder& item) { return !item; });
    }

    std::list<DelegateHolder> m_items;
    Walk* m_walks = nullptr;
    bool m_blanked = false;
};

using TEvent0 = TEventList<IDelegate0<void>>;
template <class A>
using TEvent1 = TEventList<IDelegate1<void, A>>;
template <class A, class B, class C>
using TEvent3 = TEventList<IDelegate3<void, A, B, C>>;

// Fires the list as TEventList::Fire describes.
template <class... Args>
void FireEvent(TEventList<IDelegateN<void, Args...>>& list, std::type_identity_t<Args>... args) {
    list.Fire(std::move(args)...);
}

// Removes the first delegate of the list that is equal to `delegate`, and
// nothing more.
template <class... Args>
void UnsubscribeDelegate(TEventList<IDelegateN<void, Args...>>& list,
                         const THolder<IDelegateN<void, Args...>>& delegate) {
    list.Remove(delegate);
}

}  // namespace QX
