// The particle element: the system made from its two id tracks, commands,
// blend, opacity, following the owner, and playing out after it is let go.
#include <string>
#include <utility>
#include <vector>

#include "framework/media/DescriptionRecords.h"
#include "framework/media/Particle.h"
#include "framework/media/Resource.h"
#include "framework/media/Scene.h"
#include "tests/framework/media/ElementFixtures.h"
#include "tools/writers/ParticleFile.h"

namespace QX::Testing {
namespace {

using HGENS::CParticle;
using Keys = std::vector<std::pair<int, float>>;  // value, duration

constexpr float kFrame = 0.02f;  // seconds: one step of the systems per frame

// An animation with one part "_p" from 0 to 1000 ms and one particle element. A test adjusts file
// and the tracks, then calls Build, which makes the animation from them.
class ParticleTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        // Two clocks run here: owner->Update(100) moves the tracks by 100 ms, while the particle
        // systems advance by this engine delta, 0.02 s per update.
        engine->SetFrameDelta(kFrame);
        // Images 0 to 12, each 16 by 8 on no texture.
        for (int i = 0; i <= 12; ++i) {
            // Records are numbered in the order they are added, so 12 is the last valid sprite id
            // and 40, used further down, lies past the end.
            THolder<HGENS::CHGESpriteInfo> info(new HGENS::CHGESpriteInfo());
            info->width = 16.0f;
            info->height = 8.0f;
            HGENS::CResource::GetInstance()->AddSpriteInfo(info);
        }
        file.emission = 50;  // one per step
        file.lifetime = 10.0f;
        // A life of 0.1 s is five steps of 0.02 s; tests that count particles over a longer time
        // raise it to 5 s.
        file.lifeMin = file.lifeMax = 0.1f;
        file.colorStart = file.colorEnd = {1.0f, 1.0f, 1.0f, 0.8f};
        data = Data("owner");
        AddPart(*data, "_p", 0, 1000, 1);
        particle = THolder<HGENS::CParticleObjectData>(new HGENS::CParticleObjectData());
        // The fixture keeps its own hold on the element data, so tests can add or clear keys after
        // the animation data has taken it.
        data->AddObjectData(THolder<IObjectData>(static_cast<IObjectData*>(particle.Get())));
    }
    void TearDown() override {
        // element is a bare pointer into the animation, so it is cleared before owner lets go.
        // owner is null here when a test has already reset it or never called Build.
        element = nullptr;
        if (owner) owner->Clear();
        owner.Reset();
        particle.Reset();
        data.Reset();
        ElementTest::TearDown();
    }

    // Writes file as it stands at this moment; settings changed later need another call, as the
    // opacity test makes.
    void WriteFile(int number) {
        engine->AddFile("Particle\\" + std::to_string(number) + ".psi", Content::WriteParticleFile(file));
    }
    // Appends keys to tracks the whole test shares, so a test that builds more than once has to
    // empty those tracks in between.
    void Build(const Keys& systems, const Keys& sprites, const Keys& commands) {
        for (const auto& [v, d] : systems) AddKey(particle->GetResourceIdTrack(), v, kKeyHold, d);
        for (const auto& [v, d] : sprites) AddKey(particle->GetSpriteIdTrack(), v, kKeyHold, d);
        for (const auto& [v, d] : commands) AddKey(particle->GetCommandTrack(), v, kKeyHold, d);
        owner = data->CreateAnimation();
        TSmartIPtr<IDrawable, IID_IDrawable> drawable = owner->GetDrawable(0);
        element = dynamic_cast<CParticle*>(drawable.Get());
        ASSERT_NE(element, nullptr);
        owner->PlayPart("_p", 1, false);
    }
    // The system's state after each update of 100 ms of animation time.
    std::vector<std::string> States(int updates) {
        std::vector<std::string> states;
        for (int i = 0; i < updates; ++i) {
            owner->Update(100.0f);
            const hgeParticleSystem* system = element->GetSystem();
            // An age of -2 marks a system that is not emitting, whether it was stopped or never
            // fired.
            states.push_back(!system ? "none" : system->GetAge() == -2.0f ? "stopped" : "emitting");
        }
        return states;
    }

    Content::ParticleFile file;
    THolder<CAnimationData> data;
    THolder<HGENS::CParticleObjectData> particle;
    THolder<IAnimation> owner;
    CParticle* element = nullptr;
};

TEST_F(ParticleTest, TheFirstUpdateMakesTheSystemFromBothIdsAndFiresIt) {
    WriteFile(3);
    Build({{3, 1000}}, {{12, 1000}}, {{1, 1000}});
    owner->SetPositionXY(40.0f, 30.0f);
    owner->Update(100.0f);
    const hgeParticleSystem* system = element->GetSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetParticlesAlive(), 1);
    float x = 0.0f, y = 0.0f;
    // The hot spot is the centre of the 16 by 8 image, 8 and 4, so particles are drawn around
    // their location.
    system->info.sprite->GetHotSpot(&x, &y);
    EXPECT_EQ(x, 8.0f);
    EXPECT_EQ(y, 4.0f);
    EXPECT_NEAR(system->GetParticle(0).location.x, 40.0f, 2.0f);
    EXPECT_NEAR(system->GetParticle(0).location.y, 30.0f, 2.0f);
    engine->ClearCalls();
    element->Render();
    EXPECT_EQ(engine->Quads().size(), 1u);
    // The bounding rectangle stays empty even though the element has just drawn a quad.
    EXPECT_EQ(element->GetBoundingRect(), (TRect<int>{0, 0, 0, 0}));
}

// states holds one entry per update of 100 ms, and its length decides how many updates the case
// runs.
struct CommandCase {
    const char* name;
    Keys commands;
    std::vector<std::string> states;
};

// Updates land on 100, 200, 300 ms and so on, and a time on a boundary belongs to the later key.
// In "fire, stop, fire" the keys start at 0, 200 and 400, so 100 reads fire, 200 and 300 read
// stop, 400 and 500 read fire. After a destroy the fire key at 400 brings nothing back, because
// only a change of id makes a new system.
const CommandCase kCommandCases[] = {
    {"no command track: made but never fired", {}, {"stopped", "stopped"}},
    {"fire", {{1, 1000}}, {"emitting", "emitting"}},
    {"fire, stop, fire", {{1, 200}, {2, 200}, {1, 200}}, {"emitting", "stopped", "stopped", "emitting", "emitting"}},
    {"destroy, until an id changes", {{1, 200}, {3, 200}, {1, 200}}, {"emitting", "none", "none", "none", "none"}},
    {"other values do nothing", {{1, 150}, {9, 200}}, {"emitting", "emitting", "emitting"}},
};

TEST_F(ParticleTest, CommandTrack) {
    WriteFile(0);
    for (const CommandCase& c : kCommandCases) {
        Build({{0, 1000}}, {{0, 1000}}, c.commands);
        EXPECT_EQ(States(static_cast<int>(c.states.size())), c.states) << c.name;
        element = nullptr;
        owner->Clear();
        owner.Reset();
        // Build appends, so without this the next case would begin with the commands of this one.
        particle->GetCommandTrack()->Get().clear();
        particle->GetResourceIdTrack()->Get().clear();
        particle->GetSpriteIdTrack()->Get().clear();
    }
}

TEST_F(ParticleTest, ARepeatedFireDoesNotRestartTheLifetime) {
    WriteFile(0);
    Build({{0, 1000}}, {{0, 1000}}, {{1, 200}, {1, 200}});
    States(3);
    // The second fire key begins at 200 ms, the second update. A restart there would leave an age
    // of 0.04 after the third update instead of 0.06.
    EXPECT_NEAR(element->GetSystem()->GetAge(), 3 * kFrame, 1e-5f);
}

TEST_F(ParticleTest, AnIdChangeMakesANewSystemWithTheCurrentCommand) {
    WriteFile(0);
    WriteFile(1);
    // The destroy command holds from 150 to 250 ms, so the update at 200 finds no system. At 300
    // the system id turns from 0 to 1 and the command is fire again, so a new system is made and
    // fired in that same update.
    Build({{0, 300}, {1, 700}}, {{0, 1000}}, {{1, 150}, {3, 100}, {1, 750}});
    EXPECT_EQ(States(3), (std::vector<std::string>{"emitting", "none", "emitting"}));
    EXPECT_EQ(element->GetSystem()->GetParticlesAlive(), 1);
}

TEST_F(ParticleTest, MissingPiecesMakeNoSystem) {
    WriteFile(0);
    engine->AddFile("Particle\\4.psi", Content::Bytes(127, 0));
    struct Case {
        int system, sprite;
        bool logged;
    };
    // Three ways to end without a system: no file 7, no image 40 in a list that ends at 12, and a
    // file 4 that exists but cannot be used. Only the last one puts a line for file 4 in the log.
    for (const Case& c : {Case{7, 0, false}, Case{0, 40, false}, Case{4, 0, true}}) {
        engine->ClearLog();
        Build({{c.system, 1000}}, {{c.sprite, 1000}}, {{1, 1000}});
        owner->Update(100.0f);
        EXPECT_EQ(element->GetSystem(), nullptr) << c.system << " " << c.sprite;
        EXPECT_EQ(engine->HasLogLine("Particle\\4.psi"), c.logged);
        element = nullptr;
        owner->Clear();
        owner.Reset();
        particle->GetResourceIdTrack()->Get().clear();
        particle->GetSpriteIdTrack()->Get().clear();
        particle->GetCommandTrack()->Get().clear();
    }
}

TEST_F(ParticleTest, BlendTrackSetsTheSpritesMode) {
    WriteFile(0);
    Build({{0, 1000}}, {{0, 1000}}, {{1, 1000}});
    AddKey(particle->GetBlendTrack(), 2, kKeyHold, 200.0f);
    AddKey(particle->GetBlendTrack(), 1, kKeyHold, 200.0f);
    AddKey(particle->GetBlendTrack(), 7, kKeyHold, 200.0f);
    // The blend keys were added after Build, so the element is given its data again before the
    // first update.
    element->SetObjectData(ObjectDataHolder(static_cast<IObjectData*>(particle.Get())));
    std::vector<int> modes;
    for (int i = 0; i < 5; ++i) {
        owner->Update(100.0f);
        modes.push_back(element->GetSystem()->info.sprite->GetBlendMode());
    }
    // 2, then 1 from 200 ms, then 7 (no change) from 400 ms.
    EXPECT_EQ(modes,
              (std::vector<int>{BLEND_ALPHABLEND, BLEND_ALPHAADD, BLEND_ALPHAADD, BLEND_ALPHAADD, BLEND_ALPHAADD}));
}

TEST_F(ParticleTest, OpacityReachesOnlyTheParticlesEmittedWhileItHolds) {
    WriteFile(0);
    file.lifeMin = file.lifeMax = 5.0f;
    WriteFile(0);
    AddKey(particle->GetOpacityTrack(), 1.0f, kKeyHold, 200.0f);
    AddKey(particle->GetOpacityTrack(), 0.5f, kKeyHold, 800.0f);
    Build({{0, 1000}}, {{0, 1000}}, {{1, 1000}});
    // Each update emits one particle, which keeps the alpha of its birth: 0.8 * 1 at 100 ms, then
    // 0.8 * 0.5 = 0.4 at 200 and 300 ms.
    States(3);
    const hgeParticleSystem* system = element->GetSystem();
    std::vector<float> alphas;
    for (int i = 0; i < system->GetParticlesAlive(); ++i) alphas.push_back(system->GetParticle(i).color.a);
    // Opacity 1 at 100 ms, 0.5 from 200 ms.
    EXPECT_EQ(alphas, (std::vector<float>{0.8f, 0.4f, 0.4f}));
    // The opacity must not remain in the system's own colours; otherwise scaling by 0.5 again at
    // each update would turn 0.4 into 0.2.
    EXPECT_EQ(system->info.colorStart.a, 0.8f);
    EXPECT_EQ(system->info.colorEnd.a, 0.8f);
}

TEST_F(ParticleTest, MoveParticlesFlagDragsTheLiveOnesAlong) {
    file.lifeMin = file.lifeMax = 5.0f;
    WriteFile(0);
    Build({{0, 1000}}, {{0, 1000}}, {{1, 1000}});
    owner->Update(100.0f);
    const float x = element->GetSystem()->GetParticle(0).location.x;
    // While this flag is set, moving the owner by 100 shifts the living particle by 100 as well.
    // Once it is cleared, the move from 100 to 200 leaves that particle where it was.
    owner->SetParticlesPaused(true);
    owner->SetPositionXY(100.0f, 0.0f);
    owner->Update(100.0f);
    EXPECT_NEAR(element->GetSystem()->GetParticle(0).location.x, x + 100.0f, 1e-3f);
    owner->SetParticlesPaused(false);
    owner->SetPositionXY(200.0f, 0.0f);
    owner->Update(100.0f);
    EXPECT_NEAR(element->GetSystem()->GetParticle(0).location.x, x + 100.0f, 1e-3f);
}

TEST_F(ParticleTest, AFinishedAnimationKeepsItsSystem) {
    file.lifeMin = file.lifeMax = 5.0f;
    WriteFile(0);
    data = Data("short");
    // The part ends at 50 ms, so the first update of 100 ms already runs past its end.
    AddPart(*data, "_p", 0, 50, 1);
    data->AddObjectData(THolder<IObjectData>(static_cast<IObjectData*>(particle.Get())));
    Build({{0, 1000}}, {{0, 1000}}, {{1, 1000}});
    for (int i = 0; i < 10; ++i) owner->Update(100.0f);
    EXPECT_TRUE(owner->IsFinished());
    // Ten updates with one particle each give 10; a system made anew along the way would have
    // started again from none.
    EXPECT_EQ(element->GetSystem()->GetParticlesAlive(), 10) << "the system was not made again";
}

TEST_F(ParticleTest, AfterItsAnimationEndsItPlaysOutThenLeavesTheScene) {
    WriteFile(0);
    data = Data("fx");
    AddPart(*data, "_p", 0, 300, 1);
    data->AddObjectData(THolder<IObjectData>(static_cast<IObjectData*>(particle.Get())));
    // The scene creates the animation itself, so Build is not used and the keys are added by hand,
    // each lasting the whole 300 ms part.
    AddKey(particle->GetResourceIdTrack(), 0, kKeyHold, 300.0f);
    AddKey(particle->GetSpriteIdTrack(), 0, kKeyHold, 300.0f);
    AddKey(particle->GetCommandTrack(), 1, kKeyHold, 300.0f);
    RegisterAnimation("m", "fx", THolder<IAnimationData>(data.Get()));
    THolder<HGENS::CScene> scene(new HGENS::CScene());
    ASSERT_TRUE(scene->CreateAnimationAt("m.fx", 0.0f, 0.0f, "_p", 1, 0.0f));

    // Per frame: animations, drawables, particles drawn, systems in the list.
    std::vector<std::vector<int>> frames;
    for (int i = 0; i < 12; ++i) {
        scene->Update(100.0f);
        // Clearing between Update and Render makes the quad count that of this frame alone.
        engine->ClearCalls();
        scene->Render();
        frames.push_back({scene->GetAnimationCount(), scene->GetDrawableCount(),
                          static_cast<int>(engine->Quads().size()), HGENS::GetGlobalUpdateList()->particles.Count()});
    }
    // One particle a frame while the part plays, its last frame included;
    // then the animation goes, the emitter stops, and its particles (lives
    // of 0.1 s, one step a frame) fly out before the element leaves the
    // scene and the list.
    const std::vector<std::vector<int>> expected = {{1, 1, 1, 1}, {1, 1, 2, 1}, {1, 1, 3, 1}, {0, 1, 4, 1},
                                                    {0, 1, 4, 1}, {0, 1, 4, 1}, {0, 1, 3, 1}, {0, 1, 2, 1},
                                                    {0, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    // The first particle is drawn in frames 1 to 6, so from frame 7 the count falls by one a
    // frame, in order of birth. Frame 10 draws nothing but still holds the element, which leaves
    // the scene and the update list in frame 11.
    EXPECT_EQ(frames, expected);
    scene->Clear();
}

TEST_F(ParticleTest, WithoutASystemOnlyAnOwnerKeepsItAlive) {
    // There is no file for id 5, so the element never gets a system and its owner alone decides
    // whether it is alive.
    Build({{5, 1000}}, {{0, 1000}}, {{1, 1000}});
    owner->Update(100.0f);
    // This pointer keeps the element in existence after owner->Clear(), so it can still be asked.
    TSmartIPtr<HGENS::IParticle, IID_IParticle> left(&static_cast<IBase&>(static_cast<IDrawable&>(*element)));
    EXPECT_TRUE(left->IsAlive());
    owner->Clear();
    EXPECT_FALSE(left->IsAlive());
}

}  // namespace
}  // namespace QX::Testing
