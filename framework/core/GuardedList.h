#pragma once
// A vector of holders that may change while it is being walked.
//
// Animations walk their elements, and elements the animations hosted in
// them, while the calls they make (end handlers, command keys) may add or
// remove entries of the very list being walked. So: an entry appended during
// a walk is visited by that walk; an entry removed during a walk is blanked,
// is not visited any more and is dropped once the outermost walk ends; no
// other entry is skipped. Every entry visited is held for the duration of
// the visit, and released holders are dropped only once the list is
// consistent again, so a destructor that runs then may use the list.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace QX {

template <class H>
class TGuardedList {
public:
    TGuardedList() = default;
    TGuardedList(const TGuardedList&) = delete;
    TGuardedList& operator=(const TGuardedList&) = delete;

    void Append(H item) { m_items.push_back(std::move(item)); }

    // True when the list holds no entry at all, removed ones included.
    bool Empty() const { return m_items.empty(); }

    // The number of entries that have not been removed.
    int Count() const {
        if (!m_blanked) return static_cast<int>(m_items.size());
        int count = 0;
        for (const H& item : m_items) count += item ? 1 : 0;
        return count;
    }

    // The entry at `index` among those not removed; null when out of range.
    H At(int index) const {
        if (index < 0) return H();
        for (const H& item : m_items) {
            if (!item) continue;
            if (index-- == 0) return item;
        }
        return H();
    }

    template <class F>
    void ForEach(F&& visit) {
        // Most elements host nothing: an empty list has nothing to guard.
        if (m_items.empty()) return;
        Walk walk(*this);
        // The size is read afresh on every step, so appended entries are reached.
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (!m_items[i]) continue;
            H item = m_items[i];
            visit(item);
        }
    }

    template <class P>
    H FindFirst(P&& matches) const {
        for (const H& item : m_items) {
            if (item && matches(item)) return item;
        }
        return H();
    }

    // Takes the first entry that matches out of the list and hands it over;
    // null when none matches.
    template <class P>
    H TakeFirst(P&& matches) {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i] && matches(m_items[i])) return TakeAt(i);
        }
        return H();
    }

    // Visits every entry like ForEach; an entry for which `visit` answers
    // true is taken out of the list (unless the visit removed it already).
    template <class F>
    void ForEachTakeIf(F&& visit) {
        Walk walk(*this);
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (!m_items[i]) continue;
            H item = m_items[i];
            // Entries are only appended or blanked during a walk, so index i
            // still holds the visited entry unless it was removed.
            if (visit(item) && m_items[i]) {
                m_items[i] = H();
                m_blanked = true;
            }
        }
    }

    // Takes out every entry that matches; `matches` only looks. The entries
    // are released once the list is consistent again.
    template <class P>
    void TakeAllIf(P&& matches) {
        std::vector<H> taken;
        {
            Walk walk(*this);
            for (H& item : m_items) {
                if (!item || !matches(item)) continue;
                taken.push_back(std::move(item));
                m_blanked = true;
            }
        }
    }

    // Sorts ascending by a key, equal keys keeping their order: the result
    // of an insertion sort that moves each entry towards the front while its
    // key is strictly lower than its predecessor's. A list already in order
    // costs one pass and no allocation. Not done while a walk is on the
    // list; false then.
    template <class K>
    bool StableSortBy(K&& key) {
        if (m_walks != 0) return false;
        const auto less = [&key](const H& a, const H& b) { return key(a) < key(b); };
        if (!std::is_sorted(m_items.begin(), m_items.end(), less)) {
            std::stable_sort(m_items.begin(), m_items.end(), less);
        }
        return true;
    }

    // Takes every entry out of the list and hands them over, in list order.
    std::vector<H> TakeAll() {
        std::vector<H> taken;
        if (m_walks == 0) {
            taken.swap(m_items);
            return taken;
        }
        for (H& item : m_items) {
            if (item) taken.push_back(std::move(item));
        }
        m_blanked = true;
        return taken;
    }

private:
    struct Walk {
        explicit Walk(TGuardedList& owner) : list(owner) { ++list.m_walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (--list.m_walks == 0) list.Sweep();
        }
        TGuardedList& list;
    };

    H TakeAt(std::size_t i) {
        H taken = std::move(m_items[i]);
        if (m_walks == 0) {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            m_blanked = true;
        }
        return taken;
    }

    void Sweep() {
        if (!m_blanked) return;
        m_blanked = false;
        std::vector<H> kept;
        kept.reserve(m_items.size());
        for (H& item : m_items) {
            if (item) kept.push_back(std::move(item));
        }
        m_items.swap(kept);
    }

    std::vector<H> m_items;
    int m_walks = 0;
    bool m_blanked = false;
};

}  // namespace QX
