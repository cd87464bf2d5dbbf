#pragma once
// Object data: the description of one element of an animation, with the
// keyframe tracks the element plays. Each kind has its own interface; the
// tracks are shared containers that the description reader fills once and
// the elements' players only read.

#include <string>
#include <vector>

#include "framework/core/HgeColor.h"
#include "framework/core/Holder.h"
#include "framework/core/Param.h"
#include "framework/core/Point.h"
#include "framework/core/RefCount.h"

namespace QX {

class IObjectAnimation;

// A hosted animation that a drawable element makes for its data: the
// module and the animation name to look up in the registry.
class ISubstAnimationDescription : public CRefCount {
public:
    virtual const std::string& GetName() = 0;
    virtual const std::string& GetSubstName() = 0;
};

// From the time on, the hosted animation named by the path plays a part:
// "name" plays "all", "name.part" plays that part.
struct CCommandSubstAnimation {
    float time = 0.0f;  // ms
    std::string animation;
};

namespace HGENS {

// One random sway of an element's property.
struct CParamModifierData {
    int parameter = 0;  // 1 rotation, 2 x position, 3 y position
    int wave = 0;
    int components = 0;
    float low = 0.0f;
    float high = 0.0f;
    float periodMin = 0.0f;  // seconds
    float periodMax = 0.0f;
};

}  // namespace HGENS

template <class T>
using TSharedList = CContainerRef<std::vector<T>>;

using ParamModifierList = TSharedList<HGENS::CParamModifierData>;
using CommandSubstList = TSharedList<CCommandSubstAnimation>;

class IObjectData : public CRefCount {
public:
    // The runtime element for this data, already given the data.
    virtual THolder<IObjectAnimation> CreateObject() = 0;
    virtual const std::string& GetName() = 0;
    // Sprite-info, text-style, particle-system or sound numbers, by kind.
    virtual THolder<TTrack<int, PARAM_RESOURCE_ID>> GetResourceIdTrack() = 0;
};

// Sprites and text sprites.
class IDrawableObjectData : public IObjectData {
public:
    // Null for an index out of range.
    virtual THolder<ISubstAnimationDescription> GetSubstAnimation(int index) = 0;
    virtual int GetSubstAnimationCount() = 0;
    virtual THolder<TTrack<hgeColor, PARAM_COLOR>> GetColorTrack() = 0;
    virtual THolder<TTrack<int, PARAM_BLEND>> GetBlendTrack() = 0;
    virtual THolder<TTrack<int, PARAM_FLIP>> GetFlipTrack() = 0;
    virtual THolder<TTrack<TPoint<float>, PARAM_HOTSPOT>> GetHotspotTrack() = 0;
    virtual THolder<TTrack<TPoint<float>, PARAM_OFFSET>> GetOffsetTrack() = 0;
    virtual THolder<TTrack<int, PARAM_LAYER>> GetLayerTrack() = 0;
    virtual THolder<TTrack<float, PARAM_OPACITY>> GetOpacityTrack() = 0;
    virtual THolder<TTrack<float, PARAM_ROTATION>> GetRotationTrack() = 0;
    virtual THolder<TTrack<TPoint<float>, PARAM_ZOOM>> GetZoomTrack() = 0;
    virtual THolder<ParamModifierList> GetParamModifiers() = 0;
    virtual THolder<CommandSubstList> GetCommandSubstTrack() = 0;
};

class IClippingObjectData : public IObjectData {
public:
    virtual THolder<TTrack<TPoint<float>, PARAM_OFFSET>> GetOffsetTrack() = 0;
    virtual THolder<TTrack<int, PARAM_LAYER>> GetLayerTrack() = 0;
    virtual THolder<TTrack<TPoint<float>, PARAM_HOTSPOT>> GetHotspotTrack() = 0;
    // The size of the clipping.
    virtual THolder<TTrack<TPoint<float>, PARAM_ZOOM>> GetZoomTrack() = 0;
    virtual THolder<ParamModifierList> GetParamModifiers() = 0;
};

class IParticleObjectData : public IObjectData {
public:
    virtual THolder<TTrack<int, PARAM_BLEND>> GetBlendTrack() = 0;
    virtual THolder<TTrack<TPoint<float>, PARAM_OFFSET>> GetOffsetTrack() = 0;
    virtual THolder<TTrack<int, PARAM_LAYER>> GetLayerTrack() = 0;
    virtual THolder<TTrack<float, PARAM_OPACITY>> GetOpacityTrack() = 0;
    virtual THolder<TTrack<int, PARAM_PARTICLE_COMMAND>> GetCommandTrack() = 0;
    // The registry image that draws the particles: a second resource track.
    virtual THolder<TTrack<int, PARAM_RESOURCE_ID>> GetSpriteIdTrack() = 0;
    virtual THolder<ParamModifierList> GetParamModifiers() = 0;
};

class ISoundObjectData : public IObjectData {
public:
    virtual THolder<TTrack<int, PARAM_ACTION_SOUND>> GetActionSoundTrack() = 0;
    virtual THolder<TTrack<TPoint<int>, PARAM_SOUND_PARAMS>> GetParamSoundTrack() = 0;
};

}  // namespace QX
