#include <gtest/gtest.h>

#include <string>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Service.h"
#include "framework/media/Scene.h"
#include "game/level/particles/Particle.h"
#include "tests/game/level/PresetBytes.h"

namespace {

using QX::Testing::CPresetBytes;
namespace Preset = QX::Testing::Preset;

class ParticleTest : public testing::Test {
protected:
    void SetUp() override {
        QX::ReleaseAllServices();
        // One particle every 0.1 s, living 10 s, 8 pixels, opaque white.
        CPresetBytes preset;
        preset.Float(Preset::kLife, 10).Float(Preset::kLife + 4, 10);
        preset.Float(Preset::kSize, 8).Float(Preset::kSize + 4, 8).Float(Preset::kEndSize, 8);
        for (int i = 0; i < 4; ++i) {
            preset.Float(Preset::kStartColour + 4 * i, 255).Float(Preset::kEndColour + 4 * i, 255);
        }
        preset.Float(Preset::kRate, 10).Int(Preset::kBlend, 1);
        engine->AddFile("Particle\\test.fgp", preset.bytes);
        animation = QX::AnimationHolder(static_cast<QX::IBase*>(static_cast<QX::IAnimation*>(new QX::CAnimationObject())));
    }
    void TearDown() override {
        scene->Clear();
        animation->Clear();
        animation.Reset();
        QX::ReleaseAllServices();
    }

    // Frames of dt ms; the particles live after them.
    int Run(int frames, float dt, const GameParticleHolder& effect) {
        for (int i = 0; i < frames; ++i) effect->Update(dt);
        return effect->GetLiveCount();
    }

    Headless::CScopedEngine engine;
    QX::THolder<QX::HGENS::CScene> scene{new QX::HGENS::CScene()};
    QX::AnimationHolder animation;
};

TEST_F(ParticleTest, AnswersItsElementInterfacesOnly) {
    const GameParticleHolder effect = CreateParticle("Particle\\test.fgp", -1, false);
    for (int id : {QX::IID_IBase, QX::IID_IObjectAnimation, QX::IID_IDrawable, QX::IID_IParticle}) {
        void* out = nullptr;
        EXPECT_TRUE(effect->QueryInterface(id, &out)) << id;
        EXPECT_NE(out, nullptr);
        if (out) static_cast<CParticle*>(effect.Get())->Release();
    }
    void* out = nullptr;
    EXPECT_FALSE(effect->QueryInterface(QX::IID_IAnimation, &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(effect->GetName(), "particle");
    EXPECT_EQ(effect->GetLayer(), 10000);
}

// Lifetime in s: -1 never runs out; 0.5 stops the spawning after half a
// second, and with auto-remove a following effect lets its animation go.
TEST_F(ParticleTest, LifetimeEndsTheEmission) {
    const GameParticleHolder endless = CreateParticle("Particle\\test.fgp", CParticle::kUnlimited, false);
    EXPECT_EQ(Run(50, 100, endless), 50);
    EXPECT_TRUE(endless->IsEmitting());

    const GameParticleHolder timed = CreateParticle("Particle\\test.fgp", 0.5f, true);
    timed->SetAnimation(animation);
    EXPECT_EQ(Run(3, 125, timed), 3);
    EXPECT_TRUE(timed->IsEmitting());
    EXPECT_EQ(Run(1, 125, timed), 3);  // the update that ends the lifetime spawns nothing
    EXPECT_FALSE(timed->IsEmitting());
    EXPECT_EQ(timed->GetLifetime(), 0.0f);
    EXPECT_EQ(timed->GetAnimation().Get(), nullptr);
    EXPECT_TRUE(timed->IsAlive());  // its particles still live
}

TEST_F(ParticleTest, AStartDelayHoldsEverything) {
    const GameParticleHolder effect = CreateParticle("Particle\\test.fgp", 0.5f, false);
    effect->SetStartDelay(300);
    EXPECT_EQ(Run(3, 100, effect), 0);
    EXPECT_FLOAT_EQ(effect->GetLifetime(), 0.5f);
    EXPECT_EQ(Run(1, 100, effect), 1);
}

// Following: the emitter sits at the animation's position plus the offset,
// and with the follow flag the effect is one of the animation's elements.
TEST_F(ParticleTest, FollowsItsAnimation) {
    const GameParticleHolder effect = CreateParticle("Particle\\test.fgp", -1, false);
    effect->SetOffset(5, -5);
    animation->SetPosition(QX::TPoint<float>{100, 200});
    effect->SetAnimation(animation);
    EXPECT_FALSE(effect->IsStopped());
    const auto element = animation->FindObject("particle");
    EXPECT_EQ(element.Get(), static_cast<QX::IObjectAnimation*>(effect.Get()));
    effect->Update(100);
    EXPECT_EQ(effect->GetEmitterX(), 105);
    EXPECT_EQ(effect->GetEmitterY(), 195);

    // Another owner: it leaves the first one's elements and keeps emitting.
    const QX::AnimationHolder other(static_cast<QX::IBase*>(static_cast<QX::IAnimation*>(new QX::CAnimationObject())));
    effect->SetAnimation(other);
    EXPECT_EQ(animation->FindObject("particle").Get(), nullptr);
    EXPECT_TRUE(effect->IsEmitting());
    effect->Detach();
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_TRUE(effect->IsStopped());
    other->Clear();

    // Without the follow flag it follows the place but is no element.
    const GameParticleHolder loose = CreateParticle("Particle\\test.fgp", -1, false);
    loose->SetFollow(false);
    loose->SetAnimation(animation);
    EXPECT_TRUE(loose->IsStopped());
    EXPECT_EQ(animation->FindObject("particle").Get(), nullptr);
    loose->Update(100);
    EXPECT_EQ(loose->GetEmitterX(), 100);
}

// One point-sprite call with the live particles, the texture and the
// preset's blend mode, at the drawn sizes the scale operations give.
TEST_F(ParticleTest, RendersItsLiveParticlesAsPointSprites) {
    const GameParticleHolder effect = CreateParticle("Particle\\test.fgp", -1, false);
    effect->SetScene(scene);
    scene->Render();
    EXPECT_TRUE(engine->CallsOf(Headless::ECall::Points).empty());  // nothing live yet
    effect->SetPosition(40, 30);
    Run(3, 100, effect);
    scene->Render();
    auto calls = engine->CallsOf(Headless::ECall::Points);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].blend, 1);
    EXPECT_EQ(calls[0].texture, 0u);
    ASSERT_EQ(calls[0].points.size(), 3u);
    EXPECT_EQ(calls[0].points[0].col, 0xFFFFFFFFu);
    EXPECT_EQ(calls[0].points[0].size, 8);

    // A device scale halves them; the owner's scale doubles them unless locked.
    effect->ScaleBy(0.5f, 0.5f);
    animation->SetScale(2.0f);
    effect->SetAnimation(animation);
    effect->Update(100);
    EXPECT_EQ(effect->GetPoints()[0].size, 8);
    effect->SetScaleLock(true);
    effect->Update(100);
    EXPECT_EQ(effect->GetPoints()[0].size, 4);

    // Hidden, it leaves the scene.
    effect->SetVisible(false);
    engine->ClearCalls();
    scene->Render();
    EXPECT_TRUE(engine->CallsOf(Headless::ECall::Points).empty());
    effect->SetAnimation(QX::OwnerHolder());
}

TEST_F(ParticleTest, MirroringTurnsTheStartMotion) {
    CPresetBytes preset;
    preset.Float(Preset::kVelocity, 30).Float(Preset::kLife, 10).Float(Preset::kLife + 4, 10).Float(Preset::kRate, 10);
    engine->AddFile("Particle\\side.fgp", preset.bytes);
    const GameParticleHolder effect = CreateParticle("Particle\\side.fgp", -1, false);
    effect->SetMirrored(true);
    effect->SetMirrored(true);  // once is enough
    Run(2, 100, effect);
    EXPECT_FLOAT_EQ(effect->GetParticle(0).vx, -30);
}

// A missing preset keeps the defaults; a texture value below 8 is none; an
// id beyond the texture table draws untextured and says so.
TEST_F(ParticleTest, MissingPresetsAndTexturesFallBack) {
    const GameParticleHolder missing = CreateParticle("Particle\\none.fgp", -1, false);
    EXPECT_EQ(missing->GetSettings().emissionRate, 10.0f);
    EXPECT_EQ(missing->GetTexture(), 0u);

    CPresetBytes preset;
    preset.Int(Preset::kTexture, 8 + 57);
    engine->AddFile("Particle\\textured.fgp", preset.bytes);
    const GameParticleHolder textured = CreateParticle("Particle\\textured.fgp", -1, false);
    EXPECT_EQ(textured->GetTexture(), 0u);
    EXPECT_TRUE(engine->HasLogLine("Particle\\textured.fgp: texture 57 not found"));
}

// Not owned, the global update list plays the effect out: it updates it
// while particles live and then takes it out of its scene and lets it go.
TEST_F(ParticleTest, TheGlobalListPlaysAnUnownedEffectOut) {
    CPresetBytes preset;
    preset.Float(Preset::kLife, 0.15f).Float(Preset::kLife + 4, 0.15f).Float(Preset::kRate, 10);
    engine->AddFile("Particle\\short.fgp", preset.bytes);
    QX::IDrawable* drawable = nullptr;
    {
        const GameParticleHolder effect = CreateParticle("Particle\\short.fgp", 0.1f, true);
        effect->SetScene(scene);
        drawable = effect.Get();
    }
    EXPECT_EQ(scene->GetDrawableCount(), 1);
    for (int i = 0; i < 5; ++i) scene->Update(100);
    EXPECT_EQ(scene->GetDrawableCount(), 0);
    EXPECT_EQ(QX::HGENS::GetGlobalUpdateList()->particles.Count(), 0);
    (void)drawable;
}

}  // namespace
