/*
 * Runs a screen's animations and draws its drawables from two separate lists that tolerate changes
 * during a walk. Update advances the program-wide particle list, then the animations, drops the
 * expired ones, sorts the drawables if a sort is pending, and fires the queue; Render only walks
 * the drawables in the order they then have. Adding a drawable merely marks the list for sorting,
 * so the order is settled by the next enabled Update. Clear works together with RemoveDrawable
 * through a temporary set, and the frame statistics are one service shared by all scenes.
 */
#include "framework/media/Scene.h"

#include "framework/core/IAnimationData.h"
#include "framework/core/EngineRef.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/Service.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

namespace {

// Shared by all scenes: the rate is over every scene update of the program.
struct CFrameStatistics : CRefCount {
    int updates = 0;
    float accumulated = 0.0f;  // ms
    int rate = 0;
};

constexpr float kRatePeriod = 5000.0f;  // ms

// Matches entries by object address. The pointer is copied out of the holder, so the test stays
// valid even if the holder passed in is itself an entry of the list being changed.
template <class H>
auto SameObject(const H& wanted) {
    return [object = wanted.Get()](const H& entry) { return entry.Get() == object; };
}

}  // namespace

CScene::CScene() = default;

CScene::~CScene() {
    m_owner.Reset();
    m_queue.clear();
}

void CScene::AddAnimation(const SceneAnimationHolder& animation) {
    if (animation) m_animations.Append(animation);
}

void CScene::AddDrawable(const SceneDrawableHolder& drawable) {
    if (!drawable) return;
    m_drawables.Append(drawable);
    // Sorting waits for the next Update, so adding many drawables in one frame costs one sort.
    m_resort = true;
}

void CScene::RemoveAnimation(const SceneAnimationHolder& animation) {
    if (!animation) return;
    m_animations.TakeAllIf(SameObject(animation));
}

void CScene::RemoveDrawable(const SceneDrawableHolder& drawable) {
    if (!drawable) return;
    // While clearing, the list is emptied as a whole afterwards: noting the
    // drawable spares a search of the list for each of them.
    if (m_clearing) {
        m_clearing->insert(drawable.Get());
        return;
    }
    m_drawables.TakeAllIf(SameObject(drawable));
}

SceneAnimationHolder CScene::CreateAnimation(const std::string& path) {
    THolder<IResource> registry = GetResource();
    if (!registry) return SceneAnimationHolder();
    const THolder<IAnimationData> data = registry->GetAnimationDataByPath(path);
    if (!data) return SceneAnimationHolder();
    // The cast goes through IAnimation first, so that the IBase handed to the holder is the one
    // belonging to that interface.
    SceneAnimationHolder animation(static_cast<IBase*>(static_cast<IAnimation*>(new CAnimationObject())));
    animation->SetAnimationData(data);
    const SceneHolder self(this);
    animation->SetScene(self);
    animation->SetDrawablesScene(self);
    return animation;
}

SceneAnimationHolder CScene::CreateAnimationAt(const std::string& path, const float& x, const float& y,
                                               const char* part, int loops, const float& delay) {
    // Copies first: the caller may pass references into an animation of this scene.
    const float px = x;
    const float py = y;
    SceneAnimationHolder animation = CreateAnimation(path);
    if (!animation) return animation;
    animation->SetX(px);
    animation->SetY(py);
    return Place(std::move(animation), part, loops, delay);
}

SceneAnimationHolder CScene::CreateAnimationEx(const std::string& path, const TPoint<float>& position,
                                               const char* part, int loops, const float& delay) {
    const TPoint<float> at = position;
    SceneAnimationHolder animation = CreateAnimation(path);
    if (!animation) return animation;
    animation->SetPosition(at);
    return Place(std::move(animation), part, loops, delay);
}

// Common end of the two positioned creators. Both have already returned on an empty holder, so the
// animation must not be null here.
SceneAnimationHolder CScene::Place(SceneAnimationHolder animation, const char* part, int loops,
                                   const float& delay) {
    animation->PlayPart(part, loops, true);
    animation->SetVisibilityTimer(delay, true);
    return animation;
}

void CScene::Render() {
    if (m_drawEnabled) {
        m_drawables.ForEach([](SceneDrawableHolder& drawable) { drawable->Render(); });
    }
    CEngineRef engine;
    if (engine.Get()) engine->Gfx_SetClipping(0, 0, 0, 0);
}

std::vector<SceneDrawableHolder> CScene::GetDrawables() {
    std::vector<SceneDrawableHolder> drawables;
    m_drawables.ForEach([&drawables](SceneDrawableHolder& drawable) { drawables.push_back(drawable); });
    return drawables;
}

std::vector<SceneAnimationHolder> CScene::GetAnimations() {
    std::vector<SceneAnimationHolder> animations;
    m_animations.ForEach([&animations](SceneAnimationHolder& animation) { animations.push_back(animation); });
    return animations;
}

// The sort has to be stable to keep equal layers in their order of adding: layers 3, 1, 3, 2
// become 1, 2, 3, 3 with the first 3 still ahead of the second.
void CScene::SortByLayer() {
    // Asked for from inside a drawing walk: done at the next update instead.
    if (!m_drawables.StableSortBy([](const SceneDrawableHolder& drawable) { return drawable->GetLayer(); })) {
        m_resort = true;
    }
}

bool CScene::Update(const float& dt) {
    // A handler may drop the last outside holder of this scene.
    const auto keepAlive = KeepAlive(this);
    // Copied because dt is a reference, and a handler run below might change or free what it
    // refers to.
    const float step = dt;
    if (m_updateEnabled) {
        UpdateGlobalList(*GetGlobalUpdateList(), step);
        m_animations.ForEach([step](SceneAnimationHolder& animation) { animation->Update(step); });
        // Expired animations leave in a second walk, after every animation has had its update.
        // ReleaseAll comes before the entry is taken out.
        m_animations.ForEachTakeIf([](SceneAnimationHolder& animation) {
            if (!animation->IsExpired()) return false;
            animation->ReleaseAll();
            return true;
        });
        if (m_resort) {
            // Cleared before the call, since SortByLayer sets the flag again when the list refuses
            // to be sorted; clearing it afterwards would lose that request.
            m_resort = false;
            SortByLayer();
        }
        m_queue.Fire(step);
    }
    // Counted even while updating is disabled, so the rate keeps covering such frames.
    CountFrame(step);
    return true;
}

// Averages over a bit more than five seconds. With updates of 16.7 ms the sum first exceeds 5000
// at the 300th (5010 ms), and 300 / 5.01 is cut to a rate of 59. Two scenes updated per frame add
// two updates but also twice the time, so they do not double the rate.
void CScene::CountFrame(const float& dt) {
    const THolder<CFrameStatistics> held = TService<CFrameStatistics>::Get();
    CFrameStatistics& statistics = *held;
    ++statistics.updates;
    statistics.accumulated += dt;
    if (!(statistics.accumulated > kRatePeriod)) return;
    statistics.rate = static_cast<int>(static_cast<float>(statistics.updates) / (statistics.accumulated / 1000.0f));
    statistics.accumulated = 0.0f;
    statistics.updates = 0;
    // The rate is cut to 0 when updates average more than a second, such as one of 6000 ms;
    // nothing is logged then, but the counters have already restarted.
    if (statistics.rate == 0) return;
    CEngineRef engine;
    if (engine.Get()) {
        engine->System_Log("FPS:%d\t, AnimationCount %d, DrawableCount %d", statistics.rate,
                           m_animations.Count(), m_drawables.Count());
    }
}

void CScene::Clear() {
    // A Clear from inside a Clear: the outer one finishes the work.
    if (m_clearing) return;
    const auto keepAlive = KeepAlive(this);
    std::unordered_set<IDrawable*> removed;
    // From here RemoveDrawable only notes addresses in this local set. They stay unique because
    // m_drawables still holds its drawables until the end.
    m_clearing = &removed;
    ClearGlobalList(*GetGlobalUpdateList());
    m_animations.ForEach([](SceneAnimationHolder& animation) { animation->ReleaseAll(); });
    // Drawables that no animation owned.
    m_drawables.ForEach([&removed](SceneDrawableHolder& drawable) {
        if (!removed.count(drawable.Get())) drawable->Detach();
    });
    // Must be reset before the set goes out of scope, and before the lists are emptied, so that a
    // late RemoveDrawable searches the list again.
    m_clearing = nullptr;
    // The emptied animations and any drawable whose Detach kept it here go
    // too, so that nothing refers to the scene's old contents and an
    // animation placed in the scene again is not listed twice.
    m_animations.TakeAll();
    m_drawables.TakeAll();
}

void CScene::PauseSounds() {
    m_animations.ForEach([](SceneAnimationHolder& animation) { animation->PauseSounds(); });
}

void CScene::ResumeSounds() {
    m_animations.ForEach([](SceneAnimationHolder& animation) { animation->ResumeSounds(); });
}

void CScene::StopSounds() {
    m_animations.ForEach([](SceneAnimationHolder& animation) { animation->StopSounds(); });
}

THolder<CGlobalUpdateList> GetGlobalUpdateList() { return TService<CGlobalUpdateList>::Get(); }

void AddToGlobalUpdateList(const ParticleHolder& particle) {
    if (particle) GetGlobalUpdateList()->particles.Append(particle);
}

// A stopped system is either advanced or, once no particle is alive, taken out of its scene and
// the list. One whose last particle dies in this very update stays listed until the next walk.
void UpdateGlobalList(CGlobalUpdateList& list, float dt) {
    if (!list.enabled) return;
    list.particles.ForEachTakeIf([dt](ParticleHolder& particle) {
        // A running system is moved on by its owner animation.
        if (!particle->IsStopped()) return false;
        if (particle->IsAlive()) {
            const TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> element(particle);
            if (element) element->Update(dt);
            return false;
        }
        const TSmartIPtr<IDrawable, IID_IDrawable> drawable(particle);
        if (drawable) drawable->SetScene(SceneHolder());
        return true;
    });
}

// Systems leave their scenes while the list still holds them; the entries go only after the walk.
void ClearGlobalList(CGlobalUpdateList& list) {
    list.particles.ForEach([](ParticleHolder& particle) {
        const TSmartIPtr<IDrawable, IID_IDrawable> drawable(particle);
        if (drawable) drawable->SetScene(SceneHolder());
    });
    list.particles.TakeAll();
}

}  // namespace QX::HGENS
