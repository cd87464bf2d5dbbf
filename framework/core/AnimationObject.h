#pragma once
// The animation object: one running instance of an animation description,
// the thing every screen, control and game object shows or plays. It owns
// the elements built from the description, keeps one clock over which they
// evaluate their tracks, plays one named part at a time and carries the
// transform it passes to its elements.

#include <string>

#include "framework/core/Event.h"
#include "framework/core/GuardedList.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"
#include "framework/core/IScene.h"
#include "framework/core/Transform.h"

namespace QX {

class IAnimationData;
class IDrawable;
class IObjectAnimation;
class ISubstitutedContainer;

class IAnimation;
using AnimationHolder = TSmartIPtr<IAnimation, IID_IAnimation>;
using AnimationEndEvent = TEvent1<AnimationHolder>;
using HostHolder = TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer>;

class IAnimation : public virtual IBase {
public:
    // Appends a drawable or sound element; false when it is neither.
    virtual bool AddObject(const THolder<IObjectAnimation>& element) = 0;
    // Brings every element up to date at the current time without advancing it.
    virtual void UpdateTransform() = 0;
    // Drops the elements, leaves the scene and the host.
    virtual void Clear() = 0;
    // Drops the elements, the scene and the host without telling the scene.
    virtual void ReleaseAll() = 0;
    virtual bool IsShown() = 0;
    // Only a visible object advances its clock and updates its elements.
    virtual bool IsVisible() = 0;
    virtual THolder<IAnimationData> GetAnimationData() = 0;
    // Fired with this object when a part ends.
    virtual AnimationEndEvent& GetEndEvent() = 0;
    // The clock, in milliseconds, that the elements evaluate their tracks at.
    virtual const float& GetTime() = 0;
    virtual int GetDrawableCount() = 0;
    // Null for an index out of range.
    virtual TSmartIPtr<IDrawable, IID_IDrawable> GetDrawable(int index) = 0;
    virtual TSmartIPtr<IDrawable, IID_IDrawable> FindDrawable(const std::string& name) = 0;
    // Last time of the part being played.
    virtual const float& GetEndTime() = 0;
    virtual int GetLayer() = 0;
    // The name of the animation data; null without data.
    virtual const char* GetName() = 0;
    // The first drawable of that name, else the first sound.
    virtual TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> FindObject(const std::string& name) = 0;
    // The text of the named text sprite; null when there is none.
    virtual const wchar_t* GetText(const std::string& name) = 0;
    // The absolute transform.
    virtual CTransform& GetTransform() = 0;
    virtual const float& GetOpacity() = 0;
    // The union of the drawables' rectangles and, recursively, of the
    // animations hosted in them.
    virtual TRect<int> GetBoundingRect() = 0;
    virtual float GetRotation() = 0;
    virtual const TPoint<float>& GetScale() = 0;
    virtual SceneHolder GetScene() = 0;
    // First time of the part being played.
    virtual const float& GetStartTime() = 0;
    virtual const TPoint<float>& GetPosition() = 0;
    virtual TPoint<float>& GetPositionRef() = 0;
    virtual HostHolder GetHost() = 0;
    virtual bool IsExpired() = 0;
    virtual bool IsFinished() = 0;
    // Plays a named part; loops 0 takes the part's own count, -1 for ever.
    // A part the data does not hold stops the object and answers false.
    virtual bool PlayPart(const char* part, int loops, bool autoRemove) = 0;
    // PlayPart, and when it succeeds every element is brought up to date at once.
    virtual bool StartPart(const char* part, int loops, bool autoRemove) = 0;
    virtual bool RemoveObject(const THolder<IObjectAnimation>& element) = 0;
    // Shows a still frame at the time; the object is finished afterwards.
    virtual void SetFrame(const float& time) = 0;
    virtual void ResumeSounds() = 0;
    virtual void SetVisible(bool visible) = 0;
    // Rebuilds the elements from the data.
    virtual void SetAnimationData(const THolder<IAnimationData>& data) = 0;
    // Flips the visible flag after the delay: with hide the object stays
    // frozen for the delay and then runs, without it runs and then freezes.
    virtual void SetVisibilityTimer(const float& delay, bool hide) = 0;
    virtual void SetEndTime(const float& time) = 0;
    // Adds a handler that freezes the object when its part ends.
    virtual void HideOnEnd() = 0;
    virtual void SetLayer(int layer) = 0;
    virtual void SetParticlesPaused(bool paused) = 0;
    virtual void SetObjectVisible(const char* name, bool visible) = 0;
    virtual void SetPositionXY(const float& x, const float& y) = 0;
    virtual void SetPosition(const TPoint<float>& position) = 0;
    virtual void SetX(const float& x) = 0;
    virtual void SetY(const float& y) = 0;
    virtual bool SetTextNumber(const std::string& name, int number) = 0;
    virtual bool SetText(const std::string& name, const wchar_t* text) = 0;
    virtual void SetOpacity(const float& opacity) = 0;
    // Jumps to the end time; expires the object when auto-remove is set.
    virtual void Stop() = 0;
    // Makes the pass under way the last one.
    virtual void StopLooping() = 0;
    virtual void SetRotation(const float& angle) = 0;  // radians
    virtual void SetScale(const float& scale) = 0;
    virtual void SetScaleX(const float& scale) = 0;
    virtual void SetScaleY(const float& scale) = 0;
    // Gives the scene to every drawable element.
    virtual void SetDrawablesScene(const SceneHolder& scene) = 0;
    virtual void PlayFrom(const float& time) = 0;
    virtual void StopSounds() = 0;
    virtual void SetSpeed(const float& speed) = 0;
    // Hosts the object in a drawable element. With keepRelative the
    // object's own transform becomes its place inside the host; without it
    // the object keeps its place on screen.
    virtual void SetHost(const HostHolder& host, bool keepRelative) = 0;
    // Leaves the old scene's animation list and joins the new one's; the
    // drawables are placed separately, by SetDrawablesScene.
    virtual void SetScene(const SceneHolder& scene) = 0;
    // Passes the shown flag to every drawable element when it changes.
    virtual void SetShown(bool shown) = 0;
    virtual void PauseSounds() = 0;
    // One frame; false once the object has expired.
    virtual bool Update(const float& dt) = 0;

protected:
    ~IAnimation() = default;
};

class CAnimationObject : public TRefCountImpl<IAnimation> {
public:
    CAnimationObject();
    ~CAnimationObject() override;

    bool QueryInterface(const int& id, void** out) override;

    bool AddObject(const THolder<IObjectAnimation>& element) override;
    void UpdateTransform() override;
    void Clear() override;
    void ReleaseAll() override;
    bool IsShown() override { return m_shown; }
    bool IsVisible() override { return m_visible; }
    THolder<IAnimationData> GetAnimationData() override;
    AnimationEndEvent& GetEndEvent() override { return m_endEvent; }
    const float& GetTime() override { return m_current; }
    int GetDrawableCount() override { return m_drawables.Count(); }
    TSmartIPtr<IDrawable, IID_IDrawable> GetDrawable(int index) override;
    TSmartIPtr<IDrawable, IID_IDrawable> FindDrawable(const std::string& name) override;
    const float& GetEndTime() override { return m_end; }
    int GetLayer() override { return m_absolute.layer; }
    const char* GetName() override;
    TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> FindObject(const std::string& name) override;
    const wchar_t* GetText(const std::string& name) override;
    CTransform& GetTransform() override { return m_absolute; }
    const float& GetOpacity() override { return m_absolute.opacity; }
    TRect<int> GetBoundingRect() override;
    float GetRotation() override { return m_absolute.angle; }
    const TPoint<float>& GetScale() override { return m_absolute.scale; }
    SceneHolder GetScene() override { return m_scene; }
    const float& GetStartTime() override { return m_start; }
    const TPoint<float>& GetPosition() override { return m_absolute.position; }
    TPoint<float>& GetPositionRef() override { return m_absolute.position; }
    HostHolder GetHost() override;
    bool IsExpired() override { return m_expired; }
    bool IsFinished() override { return m_finished; }
    bool PlayPart(const char* part, int loops, bool autoRemove) override;
    bool StartPart(const char* part, int loops, bool autoRemove) override;
    bool RemoveObject(const THolder<IObjectAnimation>& element) override;
    void SetFrame(const float& time) override;
    void ResumeSounds() override;
    void SetVisible(bool visible) override;
    void SetAnimationData(const THolder<IAnimationData>& data) override;
    void SetVisibilityTimer(const float& delay, bool hide) override;
    void SetEndTime(const float& time) override;
    void HideOnEnd() override;
    void SetLayer(int layer) override;
    void SetParticlesPaused(bool paused) override;
    void SetObjectVisible(const char* name, bool visible) override;
    void SetPositionXY(const float& x, const float& y) override;
    void SetPosition(const TPoint<float>& position) override;
    void SetX(const float& x) override;
    void SetY(const float& y) override;
    bool SetTextNumber(const std::string& name, int number) override;
    bool SetText(const std::string& name, const wchar_t* text) override;
    void SetOpacity(const float& opacity) override;
    void Stop() override;
    void StopLooping() override;
    void SetRotation(const float& angle) override;
    void SetScale(const float& scale) override;
    void SetScaleX(const float& scale) override;
    void SetScaleY(const float& scale) override;
    void SetDrawablesScene(const SceneHolder& scene) override;
    void PlayFrom(const float& time) override;
    void StopSounds() override;
    void SetSpeed(const float& speed) override { m_speed = speed; }
    void SetHost(const HostHolder& host, bool keepRelative) override;
    void SetScene(const SceneHolder& scene) override;
    void SetShown(bool shown) override;
    void PauseSounds() override;
    bool Update(const float& dt) override;

private:
    using ElementRef = TSmartIPtr<IObjectAnimation, IID_IObjectAnimation>;
    using ElementList = TGuardedList<ElementRef>;

    void AdvanceTime(const float& step);
    void CombineWithHost();
    void OnEndHide(AnimationHolder ended);
    void RemoveAllObjects();
    static ElementRef FindInList(const ElementList& list, const std::string& name);
    static bool RemoveFromList(ElementList& list, const THolder<IObjectAnimation>& element);
    void FireEndEvent();
    AnimationHolder Self();
    // Values are taken by copy: a caller may pass a reference into this object.
    void SetPositionAxis(float TPoint<float>::*axis, float value);
    void SetScaleAxis(float TPoint<float>::*axis, float value);

    ElementList m_drawables;
    ElementList m_sounds;
    THolder<IAnimationData> m_data;
    CTransform m_absolute;
    // Meaningful only while hosted: the place inside the host.
    CTransform m_relative;
    SceneHolder m_scene;
    bool m_finished = true;
    bool m_expired = false;
    bool m_autoRemove = false;
    bool m_visible = true;
    bool m_shown = true;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_current = 0.0f;
    float m_speed = 1.0f;
    // Passes still to play; -1 plays for ever.
    int m_loops = 0;
    HostHolder m_host;
    // Time left until the visible flag flips; 0 or less: no timer.
    float m_visibilityTimer = 0.0f;
    AnimationEndEvent m_endEvent;
};

}  // namespace QX
