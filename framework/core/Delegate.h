#pragma once
// Counted callbacks. A member delegate binds an object and one of its member
// functions, a static delegate a free function. Delegates are compared by what
// they call, not by identity, so a subscriber can remove its handler with a
// fresh, equal delegate.

#include <cstddef>
#include <cstring>
#include <utility>

#include "framework/core/Holder.h"

namespace QX {

template <class R, class... Args>
class IDelegateN : public CRefCount {
public:
    virtual R Invoke(Args... args) = 0;

    // True when `other` calls the same function on the same object: equal
    // bound objects (both null for static delegates) and equal bytes of the
    // stored function pointers. The delegate classes need not match.
    virtual bool IsEqual(THolder<IDelegateN> other) const {
        if (!other) return false;
        if (other->GetObject() != GetObject()) return false;
        const std::size_t size = GetMethodSize();
        if (other->GetMethodSize() != size) return false;
        return std::memcmp(other->GetMethod(), GetMethod(), size) == 0;
    }

    // The bound object; null for a static delegate.
    virtual const void* GetObject() const = 0;
    // The address and size of the stored function or member-function pointer.
    virtual const void* GetMethod() const = 0;
    virtual std::size_t GetMethodSize() const = 0;
};

template <class R>
using IDelegate0 = IDelegateN<R>;
template <class R, class A>
using IDelegate1 = IDelegateN<R, A>;
template <class R, class A, class B, class C>
using IDelegate3 = IDelegateN<R, A, B, C>;

// Keeps a plain pointer to the object: the object must outlive the delegate
// or unsubscribe it first.
template <class C, class R, class... Args>
class TMethodDelegate final : public IDelegateN<R, Args...> {
public:
    using Interface = IDelegateN<R, Args...>;
    using Method = R (C::*)(Args...);

    static THolder<Interface> Create(C* object, Method method) {
        return THolder<Interface>(new TMethodDelegate(object, method));
    }

    R Invoke(Args... args) override { return (m_object->*m_method)(std::forward<Args>(args)...); }
    const void* GetObject() const override { return m_object; }
    const void* GetMethod() const override { return &m_method; }
    std::size_t GetMethodSize() const override { return sizeof(m_method); }

private:
    TMethodDelegate(C* object, Method method) : m_object(object), m_method(method) {}

    C* m_object;
    Method m_method;
};

template <class C, class R>
using CMethodDelegate0 = TMethodDelegate<C, R>;
template <class C, class R, class A>
using CMethodDelegate1 = TMethodDelegate<C, R, A>;
template <class C, class R, class A, class B, class D>
using CMethodDelegate3 = TMethodDelegate<C, R, A, B, D>;

template <class R, class... Args>
class TStaticDelegate final : public IDelegateN<R, Args...> {
public:
    using Interface = IDelegateN<R, Args...>;
    using Function = R (*)(Args...);

    static THolder<Interface> Create(Function function) {
        return THolder<Interface>(new TStaticDelegate(function));
    }

    R Invoke(Args... args) override { return m_function(std::forward<Args>(args)...); }
    const void* GetObject() const override { return nullptr; }
    const void* GetMethod() const override { return &m_function; }
    std::size_t GetMethodSize() const override { return sizeof(m_function); }

private:
    explicit TStaticDelegate(Function function) : m_function(function) {}

    Function m_function;
};

template <class R, class A>
using CStaticDelegate1 = TStaticDelegate<R, A>;
template <class R, class A, class B, class C>
using CStaticDelegate3 = TStaticDelegate<R, A, B, C>;

// Shorthands that deduce the signature from the function.
template <class C, class R, class... Args>
THolder<IDelegateN<R, Args...>> MakeDelegate(C* object, R (C::*method)(Args...)) {
    return TMethodDelegate<C, R, Args...>::Create(object, method);
}
template <class R, class... Args>
THolder<IDelegateN<R, Args...>> MakeDelegate(R (*function)(Args...)) {
    return TStaticDelegate<R, Args...>::Create(function);
}

}  // namespace QX
