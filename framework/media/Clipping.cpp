/*
 * Turns the element's tracks and its owner's transform into a rectangle on the screen.
 * SetObjectData gives the players their tracks, Update plays them and has ComputeRect store the
 * result in m_clip, and Render only passes that on. A changed track or transform therefore cuts
 * differently only after the next Update with an owner.
 */
#include "framework/media/Clipping.h"

#include <cstdint>

#include "framework/core/AnimationObject.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/core/InterfaceTable.h"

namespace QX::HGENS {

namespace {

constexpr float kSizeUnit = 100.0f;
constexpr float kHotspotUnit = 10000.0f;

// Adds in 64 bits because int overflow is undefined; a sum past either end stays at that limit
// instead of wrapping to the other side.
int SaturatedSum(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int>(sum);
}

}  // namespace

ElementHolder CClipping::Create() { return ElementHolder(new CClipping()); }

CClipping::~CClipping() = default;

bool CClipping::QueryInterface(const int& id, void** out) {
    using Interfaces = TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, IObjectAnimation>,
                                       TInterfaceEntry<IID_IObjectAnimation, IObjectAnimation>,
                                       TInterfaceEntry<IID_IDrawable, IDrawable>>;
    return Interfaces::Answer(this, id, out);
}

void CClipping::SetObjectData(const ObjectDataHolder& data) {
    const auto keepAlive = KeepAlive(this);
    const ObjectDataHolder source = data;
    Players().Reset();
    // Data of another kind fails the cast and leaves the element with reset players and no
    // modifier.
    m_objectData = THolder<IClippingObjectData>(dynamic_cast<IClippingObjectData*>(source.Get()));
    if (m_objectData) Players().SetTracks(m_objectData);
    m_modifier = m_objectData ? MakeParamModifier(m_objectData->GetParamModifiers()) : THolder<IParamModifier>();
}

void CClipping::Detach() {
    // Dropping the owner and leaving the scene may release the last outside references, so the
    // element holds itself until the call ends.
    const auto keepAlive = KeepAlive(this);
    m_owner.Reset();
    SetScene(SceneHolder());
}

void CClipping::SetScene(const SceneHolder& scene) {
    const auto keepAlive = KeepAlive(this);
    // The argument may be a reference to m_scene itself, so it is copied before anything changes.
    const SceneHolder next = scene;
    const SceneDrawableHolder drawable(static_cast<IBase*>(static_cast<IDrawable*>(this)));
    if (m_scene) {
        const SceneHolder old = m_scene;
        old->RemoveDrawable(drawable);
    }
    m_scene = next;
    if (m_scene) m_scene->AddDrawable(drawable);
}

bool CClipping::Update(const float&) {
    if (!m_owner) return true;
    const auto keepAlive = KeepAlive(this);
    const OwnerHolder owner = m_owner;
    if (m_active) {
        Players().Update(owner->GetTime());
    } else {
        Players().ClearChanged();
    }
    m_transform.FromProperties(*this);
    m_transform.Combine(owner->GetTransform());
    // The flag changes only after the players have run: the update that finds the owner finished
    // still plays the tracks, and a restarted owner gets them moving one update later.
    if (m_active && owner->IsFinished()) {
        m_active = false;
    } else if (!m_active && !owner->IsFinished()) {
        m_active = true;
    }
    ComputeRect();
    // What it cuts depends on its place in the drawing order.
    if ((m_transform.changeMask & CTransform::kChangeLayer) && m_scene) m_scene->RequestResort();
    return true;
}

void CClipping::ComputeRect() {
    const float sizeX = m_transform.scale.x * kSizeUnit;
    const float sizeY = m_transform.scale.y * kSizeUnit;
    const int width = TruncateToInt(sizeX);
    const int height = TruncateToInt(sizeY);
    const TPoint<float>& hotspot = m_hotspotPlayer.Value();
    // With scale 2.5 the side is 250 pixels, and a hot spot of 5000 shifts it by 125, which
    // centres the rectangle on the position.
    const float shiftX = hotspot.x * sizeX / kHotspotUnit;
    const float shiftY = hotspot.y * sizeY / kHotspotUnit;

    // Has to come before left and top are taken from the position.
    if (m_modifier) SwayPosition(*m_modifier, m_transform);

    const int left = TruncateToInt(m_transform.position.x - shiftX);
    const int top = TruncateToInt(m_transform.position.y - shiftY);
    const TRect<int> wanted{left, top, SaturatedSum(left, width), SaturatedSum(top, height)};
    const THolder<CGameProperties> properties = GetGameProperties();
    const TRect<int> screen{0, 0, properties->m_width, properties->m_height};
    IntersectRects(wanted, screen, m_clip);
    // Never empty: a clipping wholly off screen clips to one pixel.
    if (m_clip.right - m_clip.left <= 0) ++m_clip.right;
    if (m_clip.bottom - m_clip.top <= 0) ++m_clip.bottom;
}

void CClipping::Render() {
    if (!m_visible) return;
    CEngineRef engine;
    // The engine wants a width and a height, not the far edges: left 10 and right 110 give 100.
    if (engine.Get()) engine->Gfx_SetClipping(m_clip.left, m_clip.top, m_clip.right - m_clip.left, m_clip.bottom - m_clip.top);
}

}  // namespace QX::HGENS
