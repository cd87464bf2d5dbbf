/*
 * Keeps an engine sprite in step with the element's tracks and transform. Update fetches a new
 * sprite when the image number changes and otherwise pushes only the colour, blend or hotspot that
 * changed. Render and GetBoundingRect then work from the position stored by the last Update,
 * together with the transform's current angle and scale. Without a sprite nothing is drawn and the
 * bounds are empty.
 */
#include "framework/media/SpriteObject.h"

#include <algorithm>
#include <utility>

#include "framework/media/Resource.h"

namespace QX::HGENS {

namespace {

// A hotspot of 10000 is the full width or height: 5000 on a sprite 64 wide gives 32.
constexpr float kHotspotUnit = 10000.0f;
constexpr int kWhiteBlend = 0;

// Opacity to the alpha byte, truncated; values outside 0 to 1 saturate.
std::uint32_t AlphaOf(float opacity) {
    const float alpha = opacity * 255.0f;
    // The negated test also catches NaN, whose cast to an integer would be undefined. An opacity
    // of 0.5 passes both tests and gives 127.
    if (!(alpha > 0.0f)) return 0;
    if (alpha >= 255.0f) return 255;
    return static_cast<std::uint32_t>(alpha);
}

}  // namespace

int EngineBlendOf(int blend) {
    switch (blend) {
        case 0: return BLEND_DEFAULT;
        case 1: return BLEND_COLORADD | BLEND_ALPHABLEND;
        case 2: return BLEND_COLORMUL | BLEND_ALPHABLEND;
        case 3: return BLEND_COLORADD | BLEND_ALPHAADD;
        case 4: return BLEND_COLORMUL | BLEND_ALPHAADD;
        default: return -1;
    }
}

ElementHolder CSpriteObject::Create() { return ElementHolder(new CSpriteObject()); }

CSpriteObject::~CSpriteObject() = default;

void CSpriteObject::ApplyProperties() {
    if (!m_modifier) return;
    SwayPosition(*m_modifier, m_transform);
    SwayRotation(*m_modifier, m_transform);
}

bool CSpriteObject::Update(const float& dt) {
    if (!m_owner) return true;
    // No hold of its own: whoever updates an element holds it for the call.
    CDrawableAbstract::Update(dt);
    // A new image means another engine sprite, so TakeImage applies colour and hotspot to it even
    // when their tracks did not change.
    if (m_resourceIdPlayer.changed) {
        TakeImage();
    } else if (m_sprite) {
        if ((m_transform.changeMask & CTransform::kChangeOpacity) || m_colorPlayer.changed || m_blendPlayer.changed) {
            ApplyColor();
        }
        if (m_hotspotPlayer.changed) ApplyHotspot();
    }
    m_drawX = m_transform.position.x;
    m_drawY = m_transform.position.y;
    return true;
}

void CSpriteObject::TakeImage() {
    THolder<IResource> registry = GetResource();
    THolder<IImage> image = registry ? registry->GetImage(m_resourceIdPlayer.Value()) : THolder<IImage>();
    // A missing registry or image empties the sprite, so the old picture does not stay on screen.
    m_sprite = image ? image->GetSprite() : THolder<CHGESprite>();
    if (!m_sprite) return;
    ApplyColor();
    ApplyHotspot();
}

void CSpriteObject::ApplyColor() {
    const int blend = m_blendPlayer.Value();
    const int mode = EngineBlendOf(blend);
    if (mode >= 0) m_sprite->SetBlendMode(mode);
    // Blend 0 ignores both the colour track and the explicit colour.
    std::uint32_t color = 0xFFFFFFFF;
    // Opaque white is also kNoColor, so setting it hands the tint back to the colour track.
    if (blend != kWhiteBlend) color = m_explicitColor != kNoColor ? m_explicitColor : m_colorPlayer.Value().GetARGB();
    // Opacity replaces the colour's own alpha instead of scaling it: 0x80FF0000 at opacity 0.5
    // becomes 0x7FFF0000.
    color = (color & 0x00FFFFFF) | (AlphaOf(m_transform.opacity) << 24);
    m_sprite->SetColor(color);
}

void CSpriteObject::ApplyHotspot() {
    const TPoint<float>& hotspot = m_hotspotPlayer.Value();
    m_sprite->SetHotSpot(hotspot.x * m_sprite->GetWidth() / kHotspotUnit,
                         hotspot.y * m_sprite->GetHeight() / kHotspotUnit);
}

void CSpriteObject::Render() {
    if (!m_sprite) return;
    m_sprite->RenderEx(m_drawX, m_drawY, m_transform.angle, m_transform.scale.x, m_transform.scale.y);
}

TRect<int> CSpriteObject::GetBoundingRect() {
    if (!m_sprite) {
        m_bounds = TRect<int>{};
        return m_bounds;
    }
    hgeRect box;
    m_sprite->GetBoundingBoxEx(m_drawX, m_drawY, m_transform.angle, m_transform.scale.x, m_transform.scale.y, &box);
    int left = TruncateToInt(box.x1);
    int top = TruncateToInt(box.y1);
    int right = TruncateToInt(box.x2);
    int bottom = TruncateToInt(box.y2);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    m_bounds = TRect<int>{left, top, right, bottom};
    return m_bounds;
}

std::uint32_t CSpriteObject::GetColor() { return m_sprite ? m_sprite->GetColor(0) : 0xFFFFFFFF; }

void CSpriteObject::SetColor(std::uint32_t argb, int blend) {
    m_explicitColor = argb;
    // Without a sprite only the colour is kept, for a later ApplyColor; the blend is dropped. With
    // one, the blend goes to the engine as it is, not through EngineBlendOf.
    if (!m_sprite) return;
    m_sprite->SetColor(argb);
    m_sprite->SetBlendMode(blend);
}

}  // namespace QX::HGENS
