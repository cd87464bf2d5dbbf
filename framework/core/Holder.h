#pragma once
// Owning pointers over counted objects: THolder for a known type, TSmartIPtr
// for an interface reached by its number. Both set themselves null before
// they release the old object, so a destructor that runs inside the release
// never sees a holder that still points at the dying object.

#include <cstddef>
#include <utility>

#include "framework/core/RefCount.h"

namespace QX {

template <class T>
class THolder {
public:
    THolder() = default;
    THolder(std::nullptr_t) {}
    THolder(T* object) : m_ptr(object) {
        if (m_ptr) m_ptr->AddRef();
    }
    THolder(const THolder& other) : m_ptr(other.m_ptr) {
        if (m_ptr) m_ptr->AddRef();
    }
    template <class U>
    THolder(const THolder<U>& other) : m_ptr(other.Get()) {
        if (m_ptr) m_ptr->AddRef();
    }
    THolder(THolder&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    ~THolder() { Reset(); }

    THolder& operator=(const THolder& other) {
        Assign(other.m_ptr);
        return *this;
    }
    THolder& operator=(THolder&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(m_ptr, std::exchange(other.m_ptr, nullptr));
            if (old) old->Release();
        }
        return *this;
    }
    THolder& operator=(T* object) {
        Assign(object);
        return *this;
    }

    // Takes a reference to `object` before the old one is dropped, so
    // assigning the held object to itself is safe.
    void Assign(T* object) {
        if (object) object->AddRef();
        T* old = std::exchange(m_ptr, object);
        if (old) old->Release();
    }

    void Reset() {
        if (T* old = std::exchange(m_ptr, nullptr)) old->Release();
    }

    T* Get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    friend bool operator==(const THolder& a, const THolder& b) { return a.m_ptr == b.m_ptr; }
    friend bool operator==(const THolder& a, std::nullptr_t) { return a.m_ptr == nullptr; }

private:
    T* m_ptr = nullptr;
};

// Holds `object` until the end of the caller's scope, so that a call which can
// drop its last outside holder (leaving a list, firing an event, releasing a
// service) does not destroy it while its own method still runs:
//   const auto keepAlive = QX::KeepAlive(this);
template <class T>
[[nodiscard]] THolder<T> KeepAlive(T* object) {
    return THolder<T>(object);
}

// Makes a new object and holds it (count 1).
template <class T, class... Args>
THolder<T> MakeHolder(Args&&... args) {
    return THolder<T>(new T(std::forward<Args>(args)...));
}

// Holder of interface T, number N. It is filled only by asking an object's
// IBase for N and released through that IBase.
template <class T, int N>
class TSmartIPtr {
public:
    static constexpr int kInterfaceId = N;

    TSmartIPtr() = default;
    TSmartIPtr(std::nullptr_t) {}
    // A copy of the same interface needs no question: the object answered N
    // already, and would answer it with the same pointer.
    TSmartIPtr(const TSmartIPtr& other) : m_ptr(other.m_ptr) {
        if (m_ptr) ToBase(m_ptr)->AddRef();
    }
    TSmartIPtr(TSmartIPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}

    // ConstructAs: asks the source for N; stays null when the source is null
    // or does not answer N.
    template <class U>
    explicit TSmartIPtr(const THolder<U>& source) {
        QueryFrom(source.Get());
    }
    template <class U, int M>
    explicit TSmartIPtr(const TSmartIPtr<U, M>& source) {
        QueryFrom(source.Base());
    }
    explicit TSmartIPtr(IBase* source) { QueryFrom(source); }

    ~TSmartIPtr() { Reset(); }

    TSmartIPtr& operator=(const TSmartIPtr& other) {
        AssignAs(other.Base());
        return *this;
    }
    TSmartIPtr& operator=(TSmartIPtr&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(m_ptr, std::exchange(other.m_ptr, nullptr));
            if (old) ToBase(old)->Release();
        }
        return *this;
    }

    // AssignAs: the old interface's IBase is remembered, the holder set null,
    // the source asked for N, and only then the old object released, so
    // assigning an object to itself keeps it alive.
    template <class U>
    void AssignAs(const THolder<U>& source) {
        AssignAs(static_cast<IBase*>(source.Get()));
    }
    template <class U, int M>
    void AssignAs(const TSmartIPtr<U, M>& source) {
        AssignAs(source.Base());
    }
    void AssignAs(IBase* source) {
        IBase* old = m_ptr ? ToBase(m_ptr) : nullptr;
        m_ptr = nullptr;
        QueryFrom(source);
        if (old) old->Release();
    }

    void Reset() {
        if (T* old = std::exchange(m_ptr, nullptr)) ToBase(old)->Release();
    }

    T* Get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    IBase* Base() const { return m_ptr ? ToBase(m_ptr) : nullptr; }

    friend bool operator==(const TSmartIPtr& a, const TSmartIPtr& b) { return a.m_ptr == b.m_ptr; }

private:
    static IBase* ToBase(T* p) { return static_cast<IBase*>(p); }

    void QueryFrom(IBase* source) {
        if (!source) return;
        void* out = nullptr;
        if (source->QueryInterface(N, &out)) m_ptr = static_cast<T*>(out);
    }

    T* m_ptr = nullptr;
};

// The pair that scenes, animations, drawables and players hand to each other:
// a counted owner (such as a scene) and the drawable (interface 3) in it.
template <class TFirst, class TDrawable>
struct THolderPair {
    THolder<TFirst> first;
    TDrawable second;
};

// The first with AddRef, then the second by asking the source's second for
// its number (null stays null).
template <class TFirst, class TDrawable>
void CopyHolderPair(THolderPair<TFirst, TDrawable>& dest, const THolderPair<TFirst, TDrawable>& source) {
    dest.first = source.first;
    dest.second.AssignAs(source.second);
}

// The second first, then the first.
template <class TFirst, class TDrawable>
void ReleaseHolderPair(THolderPair<TFirst, TDrawable>& pair) {
    pair.second.Reset();
    pair.first.Reset();
}

// A counted box around a standard container, so that holders can share it.
template <class C>
class CContainerRef : public CRefCount {
public:
    using Container = C;

    static THolder<CContainerRef> Create() { return THolder<CContainerRef>(new CContainerRef()); }

    C& Get() { return m_container; }
    const C& Get() const { return m_container; }
    C* operator->() { return &m_container; }
    const C* operator->() const { return &m_container; }

private:
    CContainerRef() = default;
    C m_container;
};

}  // namespace QX
