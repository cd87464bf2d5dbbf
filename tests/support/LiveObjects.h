#pragma once
// A count of the test objects alive, so that a fixture can check after each
// test that every reference cycle was broken and everything was freed.

#include <cstddef>

#include "framework/core/AnimationObject.h"
#include "framework/core/Delegate.h"

namespace QX::Testing {

inline int& LiveObjects() {
    static int count = 0;
    return count;
}

// A member (or base) that counts its owner.
struct CLive {
    CLive() { ++LiveObjects(); }
    CLive(const CLive&) { ++LiveObjects(); }
    CLive& operator=(const CLive&) = default;
    ~CLive() { --LiveObjects(); }
};

// A do-nothing end handler that lives exactly as long as the animation
// whose end event holds it, so animations are counted from outside.
class CLifeDelegate : public IDelegate1<void, AnimationHolder> {
public:
    void Invoke(AnimationHolder) override {}
    const void* GetObject() const override { return this; }
    const void* GetMethod() const override { return &m_tag; }
    std::size_t GetMethodSize() const override { return sizeof(m_tag); }

private:
    CLive m_live;
    int m_tag = 0;
};

inline void CountLife(IAnimation& animation) {
    animation.GetEndEvent().push_back(THolder<IDelegate1<void, AnimationHolder>>(new CLifeDelegate()));
}

}  // namespace QX::Testing
