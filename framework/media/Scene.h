#pragma once
// The scene: the per-screen collection of animation objects, updated every
// frame in the order they were added, and of drawables, drawn in ascending
// layer order (equal layers in the order they were added). Beside the scenes
// runs one program-wide update list of particle systems whose emission has
// stopped: every scene update walks it first, so they keep moving until
// their last particle has died.
//
// Both lists may change while they are walked (an end handler that moves its
// animation to another scene, or clears the scene): an entry appended during
// a walk is visited by it, a removed one is not, and no other is skipped.

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Drawable.h"
#include "framework/core/Event.h"
#include "framework/core/GuardedList.h"
#include "framework/core/Holder.h"
#include "framework/core/IParticle.h"
#include "framework/core/IScene.h"

namespace QX::HGENS {

using ParticleHolder = TSmartIPtr<IParticle, IID_IParticle>;

class CScene : public IScene {
public:
    CScene();
    ~CScene() override;

    void AddAnimation(const SceneAnimationHolder& animation) override;
    void AddDrawable(const SceneDrawableHolder& drawable) override;
    // Built and in the scene, but not playing (and not updated yet), so it
    // draws nothing until it is played.
    SceneAnimationHolder CreateAnimation(const std::string& path) override;
    // Plays the part with auto-remove; a delay above 0 keeps the animation
    // frozen for that long.
    SceneAnimationHolder CreateAnimationAt(const std::string& path, const float& x, const float& y, const char* part,
                                           int loops, const float& delay) override;
    SceneAnimationHolder CreateAnimationEx(const std::string& path, const TPoint<float>& position, const char* part,
                                           int loops, const float& delay) override;
    // Draws when drawing is enabled, then always resets the engine's
    // clipping, which clipping elements set while they draw.
    void Render() override;
    void SortByLayer() override;
    void RemoveAnimation(const SceneAnimationHolder& animation) override;
    void RemoveDrawable(const SceneDrawableHolder& drawable) override;
    bool Update(const float& dt) override;
    // Breaks every reference between the scene, its animations and their
    // drawables; must run before the last outside holder of the scene goes.
    void Clear() override;
    void PauseSounds() override;
    void ResumeSounds() override;
    void StopSounds() override;
    void SetUpdateEnabled(bool enabled) override { m_updateEnabled = enabled; }
    void RequestResort() override { m_resort = true; }
    void SetDrawEnabled(bool enabled) override { m_drawEnabled = enabled; }
    TEvent1<const float&>& GetQueue() override { return m_queue; }
    THolder<CRefCount>& GetOwner() override { return m_owner; }
    const THolder<CRefCount>& GetOwner() const override { return m_owner; }
    void SetOwner(const THolder<CRefCount>& owner) override { m_owner = owner; }

    int GetAnimationCount() const { return m_animations.Count(); }
    int GetDrawableCount() const { return m_drawables.Count(); }
    // The listed drawables in the order the next Render draws them, for a
    // caller that draws them itself (a test drawing a frame with some left out).
    std::vector<SceneDrawableHolder> GetDrawables();
    // The listed animations in the order they were added.
    std::vector<SceneAnimationHolder> GetAnimations();

private:
    SceneAnimationHolder Place(SceneAnimationHolder animation, const char* part, int loops, const float& delay);
    void CountFrame(const float& dt);

    bool m_resort = true;
    TGuardedList<SceneDrawableHolder> m_drawables;
    TGuardedList<SceneAnimationHolder> m_animations;
    bool m_updateEnabled = true;
    bool m_drawEnabled = true;
    TEvent1<const float&> m_queue;
    THolder<CRefCount> m_owner;
    // While Clear runs: the drawables that asked to leave.
    std::unordered_set<IDrawable*>* m_clearing = nullptr;
};

// The program-wide list of particle systems that finish on their own.
class CGlobalUpdateList : public CRefCount {
public:
    // The game stops the list while its level screen is inactive.
    bool enabled = true;
    TGuardedList<ParticleHolder> particles;
};

// The one list, a service: made on first use, released with the others.
THolder<CGlobalUpdateList> GetGlobalUpdateList();

void AddToGlobalUpdateList(const ParticleHolder& particle);
// Advances the stopped systems that still have live particles and drops the
// ones whose last particle has died (they leave their scene). Nothing while
// the list is disabled.
void UpdateGlobalList(CGlobalUpdateList& list, float dt);
// Takes every system out of its scene and empties the list.
void ClearGlobalList(CGlobalUpdateList& list);

}  // namespace QX::HGENS
