// The scene: update order, layer sort, drawing and the clipping reset, the
// frame-rate line, animations made from the registry, lists that change
// while they are walked, Clear, and the global list of stopped particles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/media/Scene.h"
#include "tests/framework/media/ElementFixtures.h"

namespace QX::Testing {
namespace {

using HGENS::CScene;
using Names = std::vector<std::string>;

// A drawable of the game's own: it notes its name when drawn and may run a
// hook while it draws.
class CNamedDrawable : public TRefCountImpl<CDrawableLayer> {
public:
    // The list is kept by reference and has to outlive every drawing of this object. The parameter
    // hides the field of the same name, hence the explicit this.
    CNamedDrawable(std::string name, int layer, Names& drawn) : m_name(std::move(name)), m_drawn(drawn) {
        this->layer = layer;
    }

    // The result is null for an unknown id. On success a reference is added for the caller, who
    // has to release it.
    bool QueryInterface(const int& id, void** out) override {
        *out = nullptr;
        if (id == IID_IBase) *out = static_cast<IBase*>(this);
        if (id == IID_IDrawable) *out = static_cast<IDrawable*>(this);
        if (!*out) return false;
        AddRef();
        return true;
    }
    // The scene is told first, while m_scene still leads to it. Dropping the holder afterwards
    // ends the drawable's half of the mutual references; a second call finds no scene and does
    // nothing.
    void Detach() override {
        if (m_scene) m_scene->RemoveDrawable(SceneDrawableHolder(static_cast<IBase*>(this)));
        m_scene.Reset();
    }
    void Render() override {
        // Noted before the hook runs, so a drawable whose hook clears the scene still appears in
        // the list.
        m_drawn.push_back(m_name);
        if (onRender) onRender();
    }
    TRect<int> GetBoundingRect() override { return {}; }
    SceneHolder GetScene() override { return m_scene; }
    bool IsVisible() override { return true; }
    // From here on the scene and the drawable hold each other. Detach or the scene's Clear has to
    // break that cycle, or neither is freed.
    void SetScene(const SceneHolder& scene) override {
        m_scene = scene;
        if (m_scene) m_scene->AddDrawable(SceneDrawableHolder(static_cast<IBase*>(this)));
    }
    void SetVisible(bool) override {}

    int layer = 0;
    std::function<void()> onRender;

private:
    // Reads the public field, so a test can change the layer at any time; the scene has to be told
    // with RequestResort.
    int GetDrawLayer() override { return layer; }

    std::string m_name;
    Names& m_drawn;
    SceneHolder m_scene;
    CLive m_live;
};

// A stand-in particle system for the global list.
class CTestParticle : public TRefCountImpl<CObjectAnimationAbstract<THolder<IObjectData>>, CDrawableLayer, HGENS::IParticle> {
public:
    bool QueryInterface(const int& id, void** out) override {
        *out = nullptr;
        // IBase is reached through IDrawable here, in SetScene and in the test of the global list,
        // so the object shows the same IBase pointer each time.
        if (id == IID_IBase) *out = static_cast<IBase*>(static_cast<IDrawable*>(this));
        if (id == IID_IObjectAnimation) *out = static_cast<IObjectAnimation*>(this);
        if (id == IID_IDrawable) *out = static_cast<IDrawable*>(this);
        if (id == IID_IParticle) *out = static_cast<HGENS::IParticle*>(this);
        if (!*out) return false;
        AddRef();
        return true;
    }
    void SetObjectData(const ObjectDataHolder&) override {}
    // A null scene makes SetScene take the object out of its present scene and join no other.
    void Detach() override { SetScene(SceneHolder()); }
    // Only counts the calls, which lets a test see who updates the particle and how often.
    bool Update(const float&) override {
        ++updates;
        return true;
    }
    void Render() override {}
    TRect<int> GetBoundingRect() override { return {}; }
    SceneHolder GetScene() override { return m_scene; }
    bool IsVisible() override { return true; }
    void SetScene(const SceneHolder& scene) override {
        // Taken before the removal: the scene may hold the last other reference, and this one
        // keeps the object alive until the method returns.
        const SceneDrawableHolder self(static_cast<IBase*>(static_cast<IDrawable*>(this)));
        if (m_scene) m_scene->RemoveDrawable(self);
        m_scene = scene;
        if (m_scene) m_scene->AddDrawable(self);
    }
    void SetVisible(bool) override {}
    bool IsStopped() override { return stopped; }
    bool IsAlive() override { return alive; }
    void SetPaused(bool) override {}

    // Set directly by the test. The global list updates a particle that is stopped and alive,
    // leaves a running one alone, and drops one that is stopped and dead.
    bool stopped = false;
    bool alive = true;
    int updates = 0;

private:
    int GetDrawLayer() override { return 0; }

    SceneHolder m_scene;
    CLive m_live;
};

// Lets a lambda be used as an end handler. The object it names as its target is itself, so two
// handlers alive at once never share one.
class CEndHandler : public IDelegate1<void, AnimationHolder> {
public:
    explicit CEndHandler(std::function<void(AnimationHolder)> run) : m_run(std::move(run)) {}
    void Invoke(AnimationHolder ended) override { m_run(ended); }
    const void* GetObject() const override { return this; }
    const void* GetMethod() const override { return &m_run; }
    std::size_t GetMethodSize() const override { return sizeof(m_run); }

private:
    std::function<void(AnimationHolder)> m_run;
};

// Counts how often a scene runs its queue. The counter belongs to the test and must live as long
// as the scene can still invoke this.
class CUpdateCount : public IDelegate1<void, const float&> {
public:
    explicit CUpdateCount(int& count) : m_count(count) {}
    void Invoke(const float&) override { ++m_count; }
    const void* GetObject() const override { return this; }
    const void* GetMethod() const override { return &m_count; }
    std::size_t GetMethodSize() const override { return sizeof(m_count); }

private:
    int& m_count;
};

// The event list takes over the new handler. Variables captured by reference must still exist when
// the animation ends.
void OnEnd(IAnimation& animation, std::function<void(AnimationHolder)> run) {
    animation.GetEndEvent().push_back(THolder<IDelegate1<void, AnimationHolder>>(new CEndHandler(std::move(run))));
}

// Two scenes, so that animations can move from one to the other, and two animations of 100 and
// 1000 ms, so that one can end while the other still runs.
class SceneTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        // "mod.short": one sprite "s" over a part "all" of 100 ms.
        THolder<CAnimationData> data = Data("short");
        AddPart(*data, "all", 0, 100);
        AddSprite(*data, "s");
        RegisterAnimation("mod", "short", THolder<IAnimationData>(data.Get()));
        // "mod.long": one sprite "l" over 1000 ms.
        THolder<CAnimationData> longer = Data("long");
        AddPart(*longer, "all", 0, 1000);
        AddSprite(*longer, "l");
        RegisterAnimation("mod", "long", THolder<IAnimationData>(longer.Get()));
    }
    void TearDown() override {
        // Clear has to come before Reset, since a scene and its contents hold each other and
        // dropping the holder alone would free neither. The base class goes last, when everything
        // made by the test is gone.
        scene->Clear();
        other->Clear();
        scene.Reset();
        other.Reset();
        ElementTest::TearDown();
    }

    // The scene keeps its own reference, so a caller that needs no access to the drawable may
    // ignore the result.
    THolder<CNamedDrawable> Add(const std::string& name, int layer) {
        THolder<CNamedDrawable> drawable(new CNamedDrawable(name, layer, drawn));
        drawable->SetScene(SceneHolder(scene.Get()));
        return drawable;
    }
    // Plays the part "all" once, at the origin and without delay. The path must be registered,
    // since the result is dereferenced at once.
    AnimationHolder Play(const char* path) {
        AnimationHolder animation = scene->CreateAnimationAt(path, 0.0f, 0.0f, "all", 1, 0.0f);
        CountLife(*animation);
        return animation;
    }
    std::vector<Headless::SCall> Clippings() const { return engine->CallsOf(Headless::ECall::Clipping); }

    THolder<CScene> scene{new CScene()};
    THolder<CScene> other{new CScene()};
    Names drawn;
};

TEST_F(SceneTest, EqualLayersKeepTheOrderTheyWereAddedIn) {
    THolder<CNamedDrawable> a = Add("a", 5);
    Add("b", 1);
    Add("c", 5);
    // The sort happens in Update, so without this call the first drawing would not yet follow the
    // layers.
    scene->Update(16.0f);
    scene->Render();
    EXPECT_EQ(drawn, (Names{"b", "a", "c"}));

    // A changed layer is sorted at the next update, from the sorted order.
    a->layer = 0;
    scene->RequestResort();
    // A request alone changes nothing: this drawing repeats b, a, c. Only the one after the next
    // update gives a, b, c for the layers 0, 1 and 5.
    scene->Render();
    scene->Update(16.0f);
    scene->Render();
    EXPECT_EQ(drawn, (Names{"b", "a", "c", "b", "a", "c", "a", "b", "c"}));
}

TEST_F(SceneTest, RenderResetsTheClippingEvenWhenDrawingIsOff) {
    Add("a", 0);
    scene->Render();
    scene->SetDrawEnabled(false);
    scene->Render();
    EXPECT_EQ(drawn, (Names{"a"}));
    const auto clips = Clippings();
    // One clipping call per Render, the second from the drawing that was switched off and drew
    // nothing.
    ASSERT_EQ(clips.size(), 2u);
    for (const auto& clip : clips) EXPECT_EQ(std::vector<int>(clip.clip, clip.clip + 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SceneTest, TheFrameRateIsLoggedAfterMoreThanFiveSeconds) {
    // The statistics are program-wide; the fixture starts them afresh.
    Add("a", 0);
    // This animation and its sprite, together with the drawable above, give the 1 and 2 in the
    // expected line.
    CountLife(*scene->CreateAnimation("mod.long"));
    // 299 updates of 16.7 ms make 4993.3 ms, just short of the limit. The 300th brings 5010 ms,
    // and 300 frames in that time are 59.88 per second, logged as 59.
    for (int i = 0; i < 299; ++i) scene->Update(16.7f);
    EXPECT_TRUE(engine->LogLines().empty());
    scene->SetUpdateEnabled(false);  // disabled updates count too
    scene->Update(16.7f);
    EXPECT_EQ(engine->LogLines(), (Names{"FPS:59\t, AnimationCount 1, DrawableCount 2"}));
}

TEST_F(SceneTest, ADisabledSceneStandsStillButDraws) {
    AnimationHolder animation = Play("mod.long");
    int fired = 0;
    // Delegates in the queue run with each update of an enabled scene, so the counter shows
    // whether the update did its work.
    scene->GetQueue().push_back(THolder<IDelegate1<void, const float&>>(new CUpdateCount(fired)));
    scene->Update(40.0f);
    EXPECT_EQ(animation->GetTime(), 40.0f);
    EXPECT_EQ(fired, 1);

    scene->SetUpdateEnabled(false);
    // Added while updates are off, and still drawn: joining a scene does not wait for an update.
    Add("a", 0);
    scene->Update(40.0f);
    scene->Render();
    EXPECT_EQ(animation->GetTime(), 40.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(drawn, (Names{"a"}));
}

TEST_F(SceneTest, CreatedAnimationsJoinTheSceneAndAutoRemovedOnesLeaveIt) {
    // An unknown name or path gives null, and nothing is left behind in the scene.
    EXPECT_FALSE(scene->CreateAnimation("mod.missing"));
    EXPECT_FALSE(scene->CreateAnimationAt("missing", 1.0f, 2.0f, "all", 1, 0.0f));
    EXPECT_EQ(scene->GetAnimationCount(), 0);

    // Made without a part to play, so it is finished from the start. It still stays in the scene
    // through all the updates below, as only animations that were played and ended are removed.
    AnimationHolder still = scene->CreateAnimation("mod.long");
    CountLife(*still);
    EXPECT_TRUE(still->IsFinished());
    EXPECT_EQ(still->GetTime(), 0.0f);
    EXPECT_EQ(scene->GetDrawableCount(), 1);

    AnimationHolder shot = scene->CreateAnimationAt("mod.short", 10.0f, 20.0f, "all", 1, 0.0f);
    CountLife(*shot);
    EXPECT_FALSE(shot->IsFinished());
    EXPECT_EQ(shot->GetPosition().x, 10.0f);
    EXPECT_EQ(shot->GetPosition().y, 20.0f);
    EXPECT_EQ(scene->GetAnimationCount(), 2);
    EXPECT_EQ(scene->GetDrawableCount(), 2);
    EXPECT_EQ(scene->GetAnimations(), (std::vector<SceneAnimationHolder>{still, shot}));

    // The update after the one that reached the end fires the end event,
    // and the animation leaves in that same update.
    scene->Update(60.0f);
    scene->Update(60.0f);
    EXPECT_EQ(scene->GetAnimationCount(), 2);
    scene->Update(60.0f);
    // The test's own holder keeps the animation alive after the scene has let go of it, so it can
    // still be asked.
    EXPECT_TRUE(shot->IsExpired());
    EXPECT_EQ(scene->GetAnimationCount(), 1);
    EXPECT_EQ(scene->GetDrawableCount(), 1);

    // A delay keeps a new animation frozen at its first frame.
    AnimationHolder late = scene->CreateAnimationEx("mod.long", TPoint<float>{1.0f, 2.0f}, "all", 1, 300.0f);
    CountLife(*late);
    // Three updates of 100 ms use up the delay of 300 exactly; the fourth is the first to move the
    // time.
    for (int i = 0; i < 3; ++i) scene->Update(100.0f);
    EXPECT_EQ(late->GetTime(), 0.0f);
    scene->Update(100.0f);
    EXPECT_EQ(late->GetTime(), 100.0f);
    // They are listed in the order they came, without the one that left.
    EXPECT_EQ(scene->GetAnimations(), (std::vector<SceneAnimationHolder>{still, late}));
}

TEST_F(SceneTest, EndHandlersMayMoveClearOrAddAnimationsWithoutSkippingOthers) {
    enum class EAction { MoveAway, ClearScene, AddAnother };
    for (EAction action : {EAction::MoveAway, EAction::ClearScene, EAction::AddAnother}) {
        SCOPED_TRACE(static_cast<int>(action));
        // The order matters: the short animation comes first, so its handler changes the list
        // while the long one is still waiting for its update.
        AnimationHolder first = Play("mod.short");
        AnimationHolder second = Play("mod.long");
        AnimationHolder added;
        OnEnd(*first, [&](AnimationHolder ended) {
            switch (action) {
                case EAction::MoveAway:
                    // The animation and its drawables are registered separately, so both have to
                    // be moved.
                    ended->SetScene(SceneHolder(other.Get()));
                    ended->SetDrawablesScene(SceneHolder(other.Get()));
                    break;
                case EAction::ClearScene: scene->Clear(); break;
                case EAction::AddAnother: added = Play("mod.long"); break;
            }
        });
        scene->Update(150.0f);  // the short part reaches its end
        scene->Update(150.0f);  // and ends
        switch (action) {
            case EAction::MoveAway:
                // Two updates of 150 ms. A second animation skipped when the first left the list
                // would stand at 150.
                EXPECT_EQ(second->GetTime(), 300.0f);
                EXPECT_EQ(scene->GetAnimationCount(), 1);
                EXPECT_EQ(other->GetAnimationCount(), 1);
                EXPECT_EQ(other->GetDrawableCount(), 1);
                break;
            case EAction::ClearScene:
                // The handler emptied the scene in the middle of the update, and nothing was put
                // back afterwards.
                EXPECT_EQ(scene->GetAnimationCount(), 0);
                EXPECT_EQ(scene->GetDrawableCount(), 0);
                break;
            case EAction::AddAnother:
                ASSERT_TRUE(added);
                // Added during the second update and already at 150: the walk also reaches
                // animations that join while it runs.
                EXPECT_EQ(added->GetTime(), 150.0f);
                EXPECT_EQ(second->GetTime(), 300.0f);
                // The ended one has left.
                EXPECT_EQ(scene->GetAnimationCount(), 2);
                break;
        }
        // The moved animation lives in the other scene, so both are emptied before the next round.
        scene->Clear();
        other->Clear();
    }
}

TEST_F(SceneTest, ADrawableMayRemoveOthersOrClearTheSceneWhileItIsDrawn) {
    THolder<CNamedDrawable> a = Add("a", 0);
    THolder<CNamedDrawable> b = Add("b", 1);
    THolder<CNamedDrawable> c = Add("c", 2);
    THolder<CNamedDrawable> d = Add("d", 3);
    scene->Update(1.0f);
    // Removes the drawable whose turn is next. It must not be drawn any more, and the two behind
    // it must not be skipped.
    a->onRender = [&] { b->Detach(); };
    scene->Render();
    EXPECT_EQ(drawn, (Names{"a", "c", "d"}));

    drawn.clear();
    // The hook of "a" runs again in this drawing, but "b" has no scene by now and its Detach does
    // nothing. Then "c" clears the scene, so "d" is never reached.
    c->onRender = [&] { scene->Clear(); };
    scene->Render();
    EXPECT_EQ(drawn, (Names{"a", "c"}));
    EXPECT_EQ(scene->GetDrawableCount(), 0);
}

TEST_F(SceneTest, ClearBreaksEveryCycleBetweenSceneAnimationsAndDrawables) {
    // The returned holders are dropped, so the scene and its contents are left to keep each other
    // alive.
    Play("mod.long");
    Play("mod.short");
    scene->CreateAnimation("mod.long");
    Add("game", 3);
    scene->Update(16.0f);
    // Shows that there are counted objects before Clear; otherwise the check at the end could pass
    // with nothing to count.
    EXPECT_GT(LiveObjects(), 0);
    scene->Clear();
    EXPECT_EQ(scene->GetAnimationCount(), 0);
    EXPECT_EQ(scene->GetDrawableCount(), 0);
    // The animation can join again, once.
    AnimationHolder again = Play("mod.long");
    scene->Update(16.0f);
    EXPECT_EQ(scene->GetAnimationCount(), 1);
    // The fixture checks that every counted object is gone at the end.
}

TEST_F(SceneTest, StoppedParticlesRunOnTheGlobalListUntilTheyDie) {
    THolder<HGENS::CGlobalUpdateList> list = HGENS::GetGlobalUpdateList();
    THolder<CTestParticle> running(new CTestParticle());
    THolder<CTestParticle> stopped(new CTestParticle());
    THolder<CTestParticle> dead(new CTestParticle());
    stopped->stopped = true;
    dead->stopped = true;
    dead->alive = false;
    // All three are put on the list, the running one too; what happens to each is decided when the
    // list is updated.
    for (CTestParticle* particle : {running.Get(), stopped.Get(), dead.Get()}) {
        particle->SetScene(SceneHolder(scene.Get()));
        HGENS::AddToGlobalUpdateList(HGENS::ParticleHolder(static_cast<IBase*>(static_cast<IDrawable*>(particle))));
    }

    // While the list is off, stopped particles are not updated and dead ones are not removed, so
    // all three stay in the scene.
    list->enabled = false;
    scene->Update(10.0f);
    EXPECT_EQ(stopped->updates, 0);
    EXPECT_EQ(scene->GetDrawableCount(), 3);

    list->enabled = true;
    scene->Update(10.0f);
    // Each scene's update runs the shared list once, so the stopped particle counts two updates
    // although it belongs to only one of the scenes.
    other->Update(10.0f);  // the list is program-wide
    EXPECT_EQ(running->updates, 0);
    EXPECT_EQ(stopped->updates, 2);
    // The dead particle was detached when the list ran, which also took it out of the scene's
    // drawables. The running and the stopped one remain.
    EXPECT_EQ(dead->GetScene().Get(), nullptr);
    EXPECT_EQ(scene->GetDrawableCount(), 2);
    EXPECT_EQ(list->particles.Count(), 2);

    // Clearing any scene empties the list and takes its systems out of their scenes.
    other->Clear();
    EXPECT_EQ(list->particles.Count(), 0);
    EXPECT_EQ(scene->GetDrawableCount(), 0);
}

}  // namespace
}  // namespace QX::Testing
