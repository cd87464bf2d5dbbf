#pragma once
// The registry's image: an engine sprite on a rectangle of a texture. Every
// lookup makes a new image with a sprite of its own.

#include "framework/core/Holder.h"
#include "framework/media/HgeSprite.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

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

}  // namespace QX::HGENS
