#pragma once
// The sprite element: draws one image of the registry at the element's
// place, turned and scaled by its transform, tinted by its colour and blend
// tracks (or by a colour the game sets).

#include <cstdint>

#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/core/Sprite.h"
#include "framework/media/DrawableObject.h"
#include "framework/media/HgeSprite.h"

namespace QX::HGENS {

// Engine blend mode of a framework blend number: 0 is normal alpha
// blending in white, 1 to 4 are the engine modes 3, 2, 1, 0; -1 for any
// other number, which leaves the mode as it is.
int EngineBlendOf(int blend);

class CSpriteObject : public TDrawableObject<ISprite, IID_ISprite> {
public:
    static constexpr std::uint32_t kNoColor = 0xFFFFFFFF;

    static ElementHolder Create();

    bool Update(const float& dt) override;

    void Render() override;
    TRect<int> GetBoundingRect() override;

    // The first vertex's colour; white without a sprite.
    std::uint32_t GetColor() override;
    void SetColor(std::uint32_t argb, int blend) override;

    // The engine sprite of the current image; empty without one.
    const THolder<CHGESprite>& GetHGESprite() const { return m_sprite; }

protected:
    CSpriteObject() = default;
    ~CSpriteObject() override;

private:
    void ApplyProperties() override;
    void TakeImage();
    void ApplyColor();
    void ApplyHotspot();

    std::uint32_t m_explicitColor = kNoColor;
    THolder<CHGESprite> m_sprite;
    TRect<int> m_bounds;
    float m_drawX = 0.0f;
    float m_drawY = 0.0f;
};

}  // namespace QX::HGENS
