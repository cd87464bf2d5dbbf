#pragma once
// An image of the resource registry: an engine sprite on a rectangle of a
// texture. Every lookup makes a new image with a sprite of its own.

#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"
#include "framework/media/HgeSprite.h"

namespace QX {

class IImage : public CRefCount {
public:
    // Takes a reference to the new sprite and drops the old one.
    virtual void SetSprite(const THolder<HGENS::CHGESprite>& sprite) = 0;
    virtual THolder<HGENS::CHGESprite> GetSprite() = 0;
    virtual float GetWidth() = 0;
    virtual float GetHeight() = 0;
};

namespace HGENS {

class CImage : public IImage {
public:
    void SetSprite(const THolder<CHGESprite>& sprite) override { m_sprite = sprite; }
    THolder<CHGESprite> GetSprite() override { return m_sprite; }
    // 0 while there is no sprite.
    float GetWidth() override { return m_sprite ? m_sprite->GetWidth() : 0.0f; }
    float GetHeight() override { return m_sprite ? m_sprite->GetHeight() : 0.0f; }

private:
    THolder<CHGESprite> m_sprite;
};

}  // namespace HGENS

}  // namespace QX
