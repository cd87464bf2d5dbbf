#pragma once
// The object-data kinds of the resource description: sprites, text
// sprites, clippings, particle systems and timed sounds. Each holds the
// tracks its element plays and makes that element. The description reader
// builds them once; afterwards they are only read.

#include <string>
#include <utility>
#include <vector>

#include "framework/core/Holder.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IObjectData.h"

namespace QX::HGENS {

// The element kinds that object data make. The element classes supply the
// creators; a kind without one makes no element.
enum class EElementKind { Sprite, TextSprite, Clipping, Particle, Sound };

using ElementCreator = ElementHolder (*)();

struct CElementCreatorEntry {
    EElementKind kind;
    ElementCreator creator;
};

// The creators of the media layer's own elements, which every kind starts with.
const std::vector<CElementCreatorEntry>& BuiltInElementCreators();

// Sets the creator of a kind and returns the one it replaces.
ElementCreator SetElementCreator(EElementKind kind, ElementCreator creator);

// The part every object-data class shares, placed before its interface.
class CObjectData {
public:
    explicit CObjectData(std::string name = std::string()) : m_name(std::move(name)) {}

    void SetName(const std::string& name) { m_name = name; }

protected:
    ~CObjectData() = default;

    // Makes the element of the kind and gives it `data`; null when the kind
    // has no creator (logged).
    static ElementHolder MakeElement(EElementKind kind, IObjectData* data);

    std::string m_name;
    THolder<TTrack<int, PARAM_RESOURCE_ID>> m_resourceIdTrack = TTrack<int, PARAM_RESOURCE_ID>::Create();
};

// Joins the shared part to one kind's interface.
template <class I>
class TObjectData : public CObjectData, public I {
public:
    using CObjectData::CObjectData;

    const std::string& GetName() override { return m_name; }
    THolder<TTrack<int, PARAM_RESOURCE_ID>> GetResourceIdTrack() override { return m_resourceIdTrack; }
};

// Sprites and text sprites share their data; they differ only in the
// element they make.
class CDrawableObjectData : public TObjectData<IDrawableObjectData> {
public:
    using TObjectData::TObjectData;

    void AddSubstAnimation(const THolder<ISubstAnimationDescription>& description) {
        m_substAnimations.push_back(description);
    }

    THolder<ISubstAnimationDescription> GetSubstAnimation(int index) override;
    int GetSubstAnimationCount() override { return static_cast<int>(m_substAnimations.size()); }
    THolder<TTrack<hgeColor, PARAM_COLOR>> GetColorTrack() override { return m_colorTrack; }
    THolder<TTrack<int, PARAM_BLEND>> GetBlendTrack() override { return m_blendTrack; }
    THolder<TTrack<int, PARAM_FLIP>> GetFlipTrack() override { return m_flipTrack; }
    THolder<TTrack<TPoint<float>, PARAM_HOTSPOT>> GetHotspotTrack() override { return m_hotspotTrack; }
    THolder<TTrack<TPoint<float>, PARAM_OFFSET>> GetOffsetTrack() override { return m_offsetTrack; }
    THolder<TTrack<int, PARAM_LAYER>> GetLayerTrack() override { return m_layerTrack; }
    THolder<TTrack<float, PARAM_OPACITY>> GetOpacityTrack() override { return m_opacityTrack; }
    THolder<TTrack<float, PARAM_ROTATION>> GetRotationTrack() override { return m_rotationTrack; }
    THolder<TTrack<TPoint<float>, PARAM_ZOOM>> GetZoomTrack() override { return m_zoomTrack; }
    THolder<ParamModifierList> GetParamModifiers() override { return m_paramModifiers; }
    THolder<CommandSubstList> GetCommandSubstTrack() override { return m_commandSubst; }

private:
    std::vector<THolder<ISubstAnimationDescription>> m_substAnimations;
    THolder<TTrack<hgeColor, PARAM_COLOR>> m_colorTrack = TTrack<hgeColor, PARAM_COLOR>::Create();
    THolder<TTrack<int, PARAM_BLEND>> m_blendTrack = TTrack<int, PARAM_BLEND>::Create();
    THolder<TTrack<int, PARAM_FLIP>> m_flipTrack = TTrack<int, PARAM_FLIP>::Create();
    THolder<TTrack<TPoint<float>, PARAM_HOTSPOT>> m_hotspotTrack = TTrack<TPoint<float>, PARAM_HOTSPOT>::Create();
    THolder<TTrack<TPoint<float>, PARAM_OFFSET>> m_offsetTrack = TTrack<TPoint<float>, PARAM_OFFSET>::Create();
    THolder<TTrack<int, PARAM_LAYER>> m_layerTrack = TTrack<int, PARAM_LAYER>::Create();
    THolder<TTrack<float, PARAM_OPACITY>> m_opacityTrack = TTrack<float, PARAM_OPACITY>::Create();
    THolder<TTrack<float, PARAM_ROTATION>> m_rotationTrack = TTrack<float, PARAM_ROTATION>::Create();
    THolder<TTrack<TPoint<float>, PARAM_ZOOM>> m_zoomTrack = TTrack<TPoint<float>, PARAM_ZOOM>::Create();
    THolder<CommandSubstList> m_commandSubst = CommandSubstList::Create();
    THolder<ParamModifierList> m_paramModifiers = ParamModifierList::Create();
};

class CSpriteObjectData : public CDrawableObjectData {
public:
    using CDrawableObjectData::CDrawableObjectData;
    ElementHolder CreateObject() override { return MakeElement(EElementKind::Sprite, this); }
};

class CTextSpriteObjectData : public CDrawableObjectData {
public:
    using CDrawableObjectData::CDrawableObjectData;
    ElementHolder CreateObject() override { return MakeElement(EElementKind::TextSprite, this); }
};

class CClippingObjectData : public TObjectData<IClippingObjectData> {
public:
    using TObjectData::TObjectData;

    ElementHolder CreateObject() override { return MakeElement(EElementKind::Clipping, this); }
    THolder<TTrack<TPoint<float>, PARAM_OFFSET>> GetOffsetTrack() override { return m_offsetTrack; }
    THolder<TTrack<int, PARAM_LAYER>> GetLayerTrack() override { return m_layerTrack; }
    THolder<TTrack<TPoint<float>, PARAM_HOTSPOT>> GetHotspotTrack() override { return m_hotspotTrack; }
    THolder<TTrack<TPoint<float>, PARAM_ZOOM>> GetZoomTrack() override { return m_zoomTrack; }
    THolder<ParamModifierList> GetParamModifiers() override { return m_paramModifiers; }

private:
    THolder<TTrack<TPoint<float>, PARAM_OFFSET>> m_offsetTrack = TTrack<TPoint<float>, PARAM_OFFSET>::Create();
    THolder<TTrack<int, PARAM_LAYER>> m_layerTrack = TTrack<int, PARAM_LAYER>::Create();
    THolder<TTrack<TPoint<float>, PARAM_HOTSPOT>> m_hotspotTrack = TTrack<TPoint<float>, PARAM_HOTSPOT>::Create();
    THolder<TTrack<TPoint<float>, PARAM_ZOOM>> m_zoomTrack = TTrack<TPoint<float>, PARAM_ZOOM>::Create();
    THolder<ParamModifierList> m_paramModifiers = ParamModifierList::Create();
};

class CParticleObjectData : public TObjectData<IParticleObjectData> {
public:
    using TObjectData::TObjectData;

    ElementHolder CreateObject() override { return MakeElement(EElementKind::Particle, this); }
    THolder<TTrack<int, PARAM_BLEND>> GetBlendTrack() override { return m_blendTrack; }
    THolder<TTrack<TPoint<float>, PARAM_OFFSET>> GetOffsetTrack() override { return m_offsetTrack; }
    THolder<TTrack<int, PARAM_LAYER>> GetLayerTrack() override { return m_layerTrack; }
    THolder<TTrack<float, PARAM_OPACITY>> GetOpacityTrack() override { return m_opacityTrack; }
    THolder<TTrack<int, PARAM_PARTICLE_COMMAND>> GetCommandTrack() override { return m_commandTrack; }
    THolder<TTrack<int, PARAM_RESOURCE_ID>> GetSpriteIdTrack() override { return m_spriteIdTrack; }
    THolder<ParamModifierList> GetParamModifiers() override { return m_paramModifiers; }

private:
    THolder<TTrack<int, PARAM_BLEND>> m_blendTrack = TTrack<int, PARAM_BLEND>::Create();
    THolder<TTrack<TPoint<float>, PARAM_OFFSET>> m_offsetTrack = TTrack<TPoint<float>, PARAM_OFFSET>::Create();
    THolder<TTrack<int, PARAM_LAYER>> m_layerTrack = TTrack<int, PARAM_LAYER>::Create();
    THolder<TTrack<float, PARAM_OPACITY>> m_opacityTrack = TTrack<float, PARAM_OPACITY>::Create();
    THolder<TTrack<int, PARAM_PARTICLE_COMMAND>> m_commandTrack = TTrack<int, PARAM_PARTICLE_COMMAND>::Create();
    THolder<TTrack<int, PARAM_RESOURCE_ID>> m_spriteIdTrack = TTrack<int, PARAM_RESOURCE_ID>::Create();
    THolder<ParamModifierList> m_paramModifiers = ParamModifierList::Create();
};

class CSoundObjectData : public TObjectData<ISoundObjectData> {
public:
    using TObjectData::TObjectData;

    ElementHolder CreateObject() override { return MakeElement(EElementKind::Sound, this); }
    THolder<TTrack<int, PARAM_ACTION_SOUND>> GetActionSoundTrack() override { return m_actionSoundTrack; }
    THolder<TTrack<TPoint<int>, PARAM_SOUND_PARAMS>> GetParamSoundTrack() override { return m_paramSoundTrack; }

private:
    THolder<TTrack<int, PARAM_ACTION_SOUND>> m_actionSoundTrack = TTrack<int, PARAM_ACTION_SOUND>::Create();
    THolder<TTrack<TPoint<int>, PARAM_SOUND_PARAMS>> m_paramSoundTrack =
        TTrack<TPoint<int>, PARAM_SOUND_PARAMS>::Create();
};

// Applied by the description reader before it appends a key to a colour,
// blend, offset, opacity, rotation or zoom track: a hold key whose value
// equals the last key's removes that last key, whose duration goes to the
// key before it. So a run of equal hold keys collapses step by step, each
// removal lengthening the key before the removed one. Values compare
// exactly, floats included. The caller appends the new key in any case.
template <class T, int N>
void FoldRepeatedKey(std::vector<TParam<T, float, N>>& keys, const TParam<T, float, N>& key) {
    if (keys.size() < 2 || key.kind != kKeyHold) return;
    if (!(keys.back().value == key.value)) return;
    keys[keys.size() - 2].duration += keys.back().duration;
    keys.pop_back();
}

}  // namespace QX::HGENS
