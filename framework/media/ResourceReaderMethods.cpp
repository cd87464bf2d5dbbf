// The 35 methods that the resource description calls. Each appends one
// record or one keyframe; a call whose target does not exist yet (no module,
// animation data or object data of the needed kind) is ignored.
#include <cmath>
#include <numbers>

#include "framework/core/EngineRef.h"
#include "framework/media/AnimationData.h"
#include "framework/media/DescriptionRecords.h"
#include "framework/media/ObjectData.h"
#include "framework/media/Resource.h"
#include "framework/media/ResourceReader.h"

namespace QX::HGENS {
namespace {

// Divisor that turns degrees into radians in AddParamModifier: 180 / 57.29578 gives about 3.14159.
constexpr float kDegreesPerRadian = 57.2957763671875f;
constexpr float kMillisecondsPerSecond = 1000.0f;

// Says whether AppendKey runs FoldRepeatedKey on the track before the new key goes in; each caller
// chooses for its own track.
enum class EFold { No, Yes };

// Puts one keyframe at the end of the track, so the order of the script's calls is the order of
// the keys. The duration is only converted to float and keeps the script's unit, unlike the
// periods in AddParamModifier, which are scaled.
template <class T, int N>
void AppendKey(TTrack<T, N>& track, const T& value, int kind, int duration, EFold fold) {
    const TParam<T, float, N> key{value, kind, static_cast<float>(duration)};
    // Folding works on the track as it stood before this call, so it has to come ahead of the
    // push. The new key is appended in either case.
    if (fold == EFold::Yes) FoldRepeatedKey(track.Get(), key);
    track.Get().push_back(key);
}

TPoint<float> Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// Appends a new object data to the animation and makes it the current one
// of its kind.
template <class TData, class TCurrent>
void AddObjectData(CAnimationData* animation, TCurrent*& current, TData* created) {
    // The holder takes the new object before the null test, so that an element created while no
    // animation is current is released on the early return instead of leaking.
    const THolder<TData> data(created);
    if (!animation) return;
    animation->AddObjectData(data);
    // The current pointer is a bare one and owns nothing: it relies on the animation keeping the
    // object data after the local holder is gone.
    current = data.Get();
}

}  // namespace

// Forgets the current elements without touching the object data, which stay in their animation.
// Because each creator calls this before setting its own pointer, at most one of the four is set
// at a time, and the if/else chains in the methods below pick the single current element rather
// than a preferred one.
void CResourceReader::ClearObjectData() {
    m_drawable = nullptr;
    m_sound = nullptr;
    m_particle = nullptr;
    m_clipping = nullptr;
}

void CResourceReader::AddFont(const std::string& name) {
    if (m_registry) m_registry->AddFontName(name);
}

void CResourceReader::AddHGESpriteInfo(const std::string& name, int texture, float x, float y, float width,
                                       float height) {
    if (!m_registry) return;
    THolder<CHGESpriteInfo> info(new CHGESpriteInfo());
    info->name = name;
    info->textureId = texture;
    info->x = x;
    info->y = y;
    info->width = width;
    info->height = height;
    m_registry->AddSpriteInfo(info);
}

void CResourceReader::AddNamedPart(const std::string& name, int start, int end, int loops) {
    if (m_animation)
        m_animation->AddNamedPart(
            THolder<INamedPart>(new CNamedPart(name, static_cast<float>(start), static_cast<float>(end), loops)));
}

void CResourceReader::AddSoundInfo(const std::string& name) {
    if (m_registry) m_registry->AddSoundName(name);
}

void CResourceReader::AddSubstAnimation(const std::string& name, const std::string& substName) {
    if (m_drawable)
        m_drawable->AddSubstAnimation(
            THolder<ISubstAnimationDescription>(new CSubstAnimationDescription(name, substName)));
}

// The text table has one fixed file; the description's name for it is not used.
void CResourceReader::AddTextFile(const std::string&) {}

void CResourceReader::AddTextInfo(const std::string& name, int font, int tracking, int spacing, int alignment,
                                  int text) {
    if (m_registry)
        m_registry->AddTextDescription(
            THolder<ITextDescrition>(new CTextDescription(name, font, tracking, spacing, alignment, text)));
}

void CResourceReader::AddTexture(const std::string& name) {
    if (m_cache) m_cache->AddTexture(name);
}

void CResourceReader::CreateAnimationData(const std::string& name) {
    // The module is looked up by the name that CreateModule kept, so the script has to create the
    // module before its animations.
    CResourceModule* module = m_registry ? m_registry->FindModule(m_module) : nullptr;
    if (!module) return;
    THolder<CAnimationData> data(new CAnimationData(name));
    // The module's entry is what keeps the data alive; m_animation is only a bare pointer to it. A
    // second animation of the same name in one module replaces the first.
    module->Get()[name] = data;
    m_animation = data.Get();
    // The object data pointers still refer to elements of the animation before; without this, keys
    // given ahead of the next creator call would land there.
    ClearObjectData();
}

void CResourceReader::CreateModule(const std::string& name) {
    if (!m_registry) return;
    // Kept as a name, not a pointer: CreateAnimationData finds the module by it, and
    // AddSpriteIDResource files textures under it.
    m_module = name;
    m_registry->CreateModule(name);
    m_animation = nullptr;
}

// The creators clear every current object data first, so a key never
// lands on the element before.
void CResourceReader::CreateClippingObjectData(const std::string&) {
    ClearObjectData();
    AddObjectData(m_animation, m_clipping, new CClippingObjectData());
}

void CResourceReader::CreateParticleSystem(const std::string&) {
    ClearObjectData();
    AddObjectData(m_animation, m_particle, new CParticleObjectData());
}

void CResourceReader::CreateSoundObjectData(const std::string& name) {
    ClearObjectData();
    AddObjectData(m_animation, m_sound, new CSoundObjectData(name));
}

void CResourceReader::CreateSpriteObjectData(const std::string& name) {
    ClearObjectData();
    AddObjectData(m_animation, m_drawable, new CSpriteObjectData(name));
}

// Text sprites share the m_drawable slot with sprites, so colour, layer, offset and the other
// drawable keys need no separate methods. Their style ids go to the same resource id track that
// holds sprite ids for a sprite.
void CResourceReader::CreateTextSpriteObjectData(const std::string& name) {
    ClearObjectData();
    AddObjectData(m_animation, m_drawable, new CTextSpriteObjectData(name));
}

void CResourceReader::AddActionSound(int value, int duration) {
    if (m_sound) AppendKey(*m_sound->GetActionSoundTrack(), value, kKeyHold, duration, EFold::No);
}

// Each component must lie in 0 to 255, since nothing is clamped and a larger value carries into
// the channel above: a green of 256 would add 1 to red. For a = 255, r = 128, g = 0, b = 0 the
// packed value is 0xFF800000.
void CResourceReader::AddColor(int a, int r, int g, int b, int kind, int duration) {
    if (!m_drawable) return;
    // Packed unsigned: an alpha of 128 or more would overflow a signed int.
    const std::uint32_t packed = ((static_cast<std::uint32_t>(a) * 256u + static_cast<std::uint32_t>(r)) * 256u +
                                  static_cast<std::uint32_t>(g)) * 256u +
                                 static_cast<std::uint32_t>(b);
    hgeColor color;
    color.SetARGB(packed);
    AppendKey(*m_drawable->GetColorTrack(), color, kind, duration, EFold::Yes);
}

void CResourceReader::AddBlendMode(int mode, int duration) {
    if (m_drawable)
        AppendKey(*m_drawable->GetBlendTrack(), mode, kKeyHold, duration, EFold::Yes);
    else if (m_particle)
        AppendKey(*m_particle->GetBlendTrack(), mode, kKeyHold, duration, EFold::Yes);
}

void CResourceReader::AddCommandSubstAnimation(const std::string& name, int time) {
    // This entry is a time and a name, not a value with a kind and a duration, so it bypasses
    // AppendKey and no folding applies.
    if (m_drawable) m_drawable->GetCommandSubstTrack()->Get().push_back({static_cast<float>(time), name});
}

void CResourceReader::AddFlip(int value, int duration) {
    if (m_drawable) AppendKey(*m_drawable->GetFlipTrack(), value, kKeyHold, duration, EFold::No);
}

// Only drawables and clipping elements have a hotspot track; while a particle system or a sound is
// current the call does nothing.
void CResourceReader::AddHotspot(int x, int y, int kind, int duration) {
    if (m_drawable)
        AppendKey(*m_drawable->GetHotspotTrack(), Point(x, y), kind, duration, EFold::No);
    else if (m_clipping)
        AppendKey(*m_clipping->GetHotspotTrack(), Point(x, y), kind, duration, EFold::No);
}

// The texture part does not depend on a current drawable. It does need the sprite's info, so
// AddHGESpriteInfo has to have run for this id earlier in the script; otherwise only the key is
// added.
void CResourceReader::AddSpriteIDResource(int sprite, int duration) {
    if (m_drawable) AppendKey(*m_drawable->GetResourceIdTrack(), sprite, kKeyHold, duration, EFold::No);
    // The module's textures can then be queued together.
    if (const CHGESpriteInfo* info = m_registry ? m_registry->GetSpriteInfo(sprite) : nullptr)
        if (m_cache) m_cache->AddModuleTexture(m_module, info->textureId);
}

void CResourceReader::AddTextSpriteIDResource(int style, int duration) {
    if (m_drawable) AppendKey(*m_drawable->GetResourceIdTrack(), style, kKeyHold, duration, EFold::No);
}

void CResourceReader::AddSndIDResource(int sound, int duration) {
    if (m_sound) AppendKey(*m_sound->GetResourceIdTrack(), sound, kKeyHold, duration, EFold::No);
}

void CResourceReader::AddLayer(int layer, int duration) {
    if (m_drawable)
        AppendKey(*m_drawable->GetLayerTrack(), layer, kKeyHold, duration, EFold::No);
    else if (m_particle)
        AppendKey(*m_particle->GetLayerTrack(), layer, kKeyHold, duration, EFold::No);
    else if (m_clipping)
        AppendKey(*m_clipping->GetLayerTrack(), layer, kKeyHold, duration, EFold::No);
}

void CResourceReader::AddOffset(int x, int y, int kind, int duration) {
    if (m_drawable)
        AppendKey(*m_drawable->GetOffsetTrack(), Point(x, y), kind, duration, EFold::Yes);
    else if (m_particle)
        AppendKey(*m_particle->GetOffsetTrack(), Point(x, y), kind, duration, EFold::Yes);
    else if (m_clipping)
        AppendKey(*m_clipping->GetOffsetTrack(), Point(x, y), kind, duration, EFold::Yes);
}

void CResourceReader::AddOpaque(int value, int kind, int duration) {
    // Maps 0..255 to 0..1, so 255 gives 1.0 and 51 gives 0.2. The divisor is a double because an
    // integer division would turn every value from 0 to 254 into 0.
    const float opacity = static_cast<float>(value / 255.0);
    if (m_drawable) {
        AppendKey(*m_drawable->GetOpacityTrack(), opacity, kind, duration, EFold::Yes);
    } else if (m_particle) {
        AppendKey(*m_particle->GetOpacityTrack(), opacity, kind, duration, EFold::Yes);
    } else {
        // Reached when a sound or clipping element is current, or none at all: the value is
        // dropped, but unlike in the other methods the log tells of it.
        CEngineRef hge;
        hge->System_Log("Warning: CResourceReader::AddOpaque");
    }
}

void CResourceReader::AddParamSound(int x, int y, int duration) {
    if (m_sound) AppendKey(*m_sound->GetParamSoundTrack(), TPoint<int>{x, y}, kKeyHold, duration, EFold::No);
}

void CResourceReader::AddParticleCommand(int command, int duration) {
    if (m_particle) AppendKey(*m_particle->GetCommandTrack(), command, kKeyHold, duration, EFold::No);
}

void CResourceReader::AddParticleID(int particle, int duration) {
    if (m_particle) AppendKey(*m_particle->GetResourceIdTrack(), particle, kKeyHold, duration, EFold::No);
}

void CResourceReader::AddParticleIDSprite(int sprite, int duration) {
    if (m_particle) AppendKey(*m_particle->GetSpriteIdTrack(), sprite, kKeyHold, duration, EFold::No);
}

void CResourceReader::AddRotate(float degrees, int kind, int duration) {
    if (!m_drawable) return;
    // Tracks hold radians: 90 degrees becomes about 1.5708. The product is formed in double and
    // narrowed once at the end.
    const float radians = static_cast<float>(degrees / 180.0 * static_cast<double>(std::numbers::pi_v<float>));
    AppendKey(*m_drawable->GetRotationTrack(), radians, kind, duration, EFold::Yes);
}

void CResourceReader::AddSkew(int, int, int, int) {}

void CResourceReader::AddZoom(int x, int y, int kind, int duration) {
    // The script gives percent, so 150 becomes 1.5 and 100 leaves the size unchanged. Dividing by
    // a double keeps the fraction that an integer division would lose.
    const TPoint<float> zoom{static_cast<float>(x / 100.0), static_cast<float>(y / 100.0)};
    if (m_drawable)
        AppendKey(*m_drawable->GetZoomTrack(), zoom, kind, duration, EFold::Yes);
    else if (m_clipping)
        AppendKey(*m_clipping->GetZoomTrack(), zoom, kind, duration, EFold::Yes);
}

void CResourceReader::AddParamModifier(int parameter, int wave, int components, float low, float high,
                                       float periodMin, float periodMax) {
    // Parameter 0 adds no modifier, whatever the other arguments are.
    if (parameter == 0) return;
    // Only parameter 1 has its range given in degrees; a low of -90 and a high of 90 become about
    // -1.5708 and 1.5708. The ranges of other parameters are stored as they come.
    if (parameter == 1) {
        low /= kDegreesPerRadian;
        high /= kDegreesPerRadian;
    }
    // The periods arrive in milliseconds and are stored in seconds: 1500 becomes 1.5.
    const CParamModifierData modifier{parameter, wave, components, low, high,
                                      periodMin / kMillisecondsPerSecond, periodMax / kMillisecondsPerSecond};
    if (m_drawable)
        m_drawable->GetParamModifiers()->Get().push_back(modifier);
    else if (m_particle)
        m_particle->GetParamModifiers()->Get().push_back(modifier);
    else if (m_clipping)
        m_clipping->GetParamModifiers()->Get().push_back(modifier);
}

}  // namespace QX::HGENS
