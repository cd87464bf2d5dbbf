#pragma once
// A strategy turns a time into a value: curves ask one per driven property,
// property players one per current key.

#include "framework/core/RefCount.h"

namespace QX {

// V is the value type, T the time type (milliseconds as float).
template <class V, class T>
class DoBaseStrategy : public CRefCount {
public:
    // Writes the value at the time. The caller passes in its current value,
    // so a strategy that leaves it alone changes nothing.
    virtual void Calc(V& value, const T& time) = 0;
};

}  // namespace QX
