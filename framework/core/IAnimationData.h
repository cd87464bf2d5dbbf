#pragma once
// The immutable description of one named animation: its elements' object
// data and its named parts. Animation objects are built from it.

#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"

namespace QX {

class IAnimation;
class IObjectData;

// A time range of an animation that can be played by name.
class INamedPart : public CRefCount {
public:
    virtual float GetX() = 0;  // start, ms
    virtual float GetY() = 0;  // end, ms
    virtual int GetLoops() = 0;
    virtual const char* GetName() = 0;
};

class IAnimationData : public CRefCount {
public:
    // A new animation object with one element per object data.
    virtual THolder<IAnimation> CreateAnimation() = 0;
    virtual const char* GetName() = 0;
    // The first part of exactly that name; null when none.
    virtual THolder<INamedPart> FindNamedPart(const char* name) = 0;
    // Null for an index out of range.
    virtual THolder<IObjectData> GetObjectData(int index) = 0;
    virtual int GetObjectDataCount() = 0;
};

}  // namespace QX
