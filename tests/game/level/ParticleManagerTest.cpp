#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "game/level/particles/ParticleManager.h"
#include "tests/game/level/PresetBytes.h"

namespace {

using QX::Testing::CPresetBytes;
namespace Preset = QX::Testing::Preset;

class ParticleManagerTest : public testing::Test {
protected:
    void SetUp() override {
        QX::ReleaseAllServices();
        manager = std::make_unique<CParticleManager>();
    }
    void TearDown() override {
        manager.reset();
        QX::ReleaseAllServices();
    }

    // A still, long-lived particle straight from the emitter: no spread, no
    // spawn area, one life, one size.
    CPresetBytes Still(float vx, float vy) {
        CPresetBytes preset;
        preset.Float(Preset::kVelocity, vx).Float(Preset::kVelocity + 4, vy);
        preset.Float(Preset::kLife, 100).Float(Preset::kLife + 4, 100);
        preset.Float(Preset::kSize, 8).Float(Preset::kSize + 4, 8).Float(Preset::kEndSize, 8);
        preset.Float(Preset::kStartColour + 12, 255).Float(Preset::kEndColour + 12, 255);
        preset.Float(Preset::kRate, 0);
        return preset;
    }
    bool Read(const CPresetBytes& preset) {
        return manager->ReadPreset(preset.bytes.data(), preset.bytes.size(), "Particle\\test.fgp");
    }
    // Spawns exactly one particle in a frame of dt.
    void SpawnOne(float dt) {
        manager->GetSettings().emissionRate = 1.0f / dt;
        manager->Update(dt);
        manager->GetSettings().emissionRate = 0;
    }

    Headless::CScopedEngine engine;
    std::unique_ptr<CParticleManager> manager;
};

TEST_F(ParticleManagerTest, StartsWithTheDefaultsAndOneWaypoint) {
    const SParticleSettings& s = manager->GetSettings();
    EXPECT_EQ(s.blendMode, 2);
    EXPECT_EQ(s.bounceFactor, 2.0f);
    EXPECT_EQ(s.velocityY, -200.0f);
    EXPECT_EQ(s.spreadY, 100.0f);
    EXPECT_EQ(s.lifeMax, 6.0f);
    EXPECT_EQ(s.sizeA, 32.0f);
    EXPECT_EQ(s.emissionRate, 10.0f);
    EXPECT_EQ(manager->GetWaypointCount(), 1);
    EXPECT_FLOAT_EQ(manager->GetWaypoint(0).duration, 0.1f);
    EXPECT_TRUE(manager->IsEmitting());
}

// 25 a second at 0.1 s frames: the half particle carries over.
TEST_F(ParticleManagerTest, EmissionRateCarriesItsFractionOver) {
    ASSERT_TRUE(Read(Still(0, 0).Float(Preset::kRate, 25)));
    std::vector<int> spawned;
    int before = 0;
    for (int frame = 0; frame < 6; ++frame) {
        manager->Update(0.1f);
        spawned.push_back(manager->GetLiveCount() - before);
        before = manager->GetLiveCount();
    }
    EXPECT_EQ(spawned, (std::vector<int>{2, 3, 2, 3, 2, 3}));
    manager->SetEmitting(false);
    manager->Update(0.1f);
    EXPECT_EQ(manager->GetLiveCount(), before);
}

TEST_F(ParticleManagerTest, ParticlesDieAtTheEndOfTheirLife) {
    ASSERT_TRUE(Read(Still(0, 0).Float(Preset::kLife, 0.25f).Float(Preset::kLife + 4, 0.25f)));
    SpawnOne(0.1f);
    manager->Update(0.1f);
    EXPECT_EQ(manager->GetLiveCount(), 1);
    manager->Update(0.1f);  // age 0.2
    EXPECT_EQ(manager->GetLiveCount(), 1);
    manager->Update(0.1f);  // age 0.3
    EXPECT_EQ(manager->GetLiveCount(), 0);
}

// Born at the emitter, not moved in its first frame, then moving by its
// velocity; colour and size go to their end values over the life.
TEST_F(ParticleManagerTest, ParticlesMoveAndChangeColourAndSize) {
    CPresetBytes preset = Still(10, -20);
    preset.Float(Preset::kLife, 2).Float(Preset::kLife + 4, 2).Float(Preset::kEndSize, 0);
    preset.Float(Preset::kStartColour, 200).Float(Preset::kEndColour, 0);
    ASSERT_TRUE(Read(preset));
    manager->SetEmitterPosition(100, 100);
    SpawnOne(0.5f);
    const hgePointSprite& point = manager->GetPoints()[0];
    EXPECT_FLOAT_EQ(point.x, 100);
    EXPECT_FLOAT_EQ(point.y, 100);
    EXPECT_EQ(point.col, 0xFFC80000u);
    manager->Update(1.0f);
    EXPECT_FLOAT_EQ(point.x, 110);
    EXPECT_FLOAT_EQ(point.y, 80);
    EXPECT_FLOAT_EQ(point.size, 4);
    EXPECT_EQ(point.col, 0xFF640000u);
}

// A path through a collision line: the particle stays that frame and leaves
// with its velocity mirrored about the line.
TEST_F(ParticleManagerTest, ParticlesBounceOffCollisionLines) {
    ASSERT_TRUE(Read(Still(0, 100)));
    ASSERT_TRUE(manager->AddCollisionLine(-10, 5, 10, 5));
    EXPECT_FALSE(manager->AddCollisionLine(3, 3, 3, 3));  // no length, no normal
    SpawnOne(0.01f);
    manager->Update(0.04f);  // to y 4
    EXPECT_FLOAT_EQ(manager->GetParticle(0).y, 4);
    manager->Update(0.04f);  // would reach 8: stays
    EXPECT_FLOAT_EQ(manager->GetParticle(0).y, 4);
    EXPECT_FLOAT_EQ(manager->GetParticle(0).vy, -100);
    manager->Update(0.04f);
    EXPECT_FLOAT_EQ(manager->GetParticle(0).y, 0);
}

// Waypoint 1 steers with t = sqrt(dt / its duration); moving the emitter
// moves waypoint 0 and aims waypoint 1's velocity from the new place.
TEST_F(ParticleManagerTest, WaypointsSteerTheParticles) {
    CPresetBytes preset = Still(0, -200);
    preset.Int(Preset::kWaypointCount, 2).Append({0, 0, 0.1f, 0, 0}).Append({100, 0, 1, 0, 0});
    ASSERT_TRUE(Read(preset));
    manager->SetEmitterPosition(0, 0);
    EXPECT_FLOAT_EQ(manager->GetWaypoint(1).vx, 100);
    SpawnOne(0.01f);
    manager->Update(0.04f);
    const SParticleRecord& p = manager->GetParticle(0);
    EXPECT_FLOAT_EQ(p.vx, 20);  // (0, -200) * 0.8 + (100, 0) * 0.2
    EXPECT_FLOAT_EQ(p.vy, -160);
    EXPECT_FLOAT_EQ(p.x, 0.8f);
    manager->SetEmitterPosition(50, 10);
    EXPECT_EQ(manager->GetWaypoint(0).x, 50);
    EXPECT_FLOAT_EQ(manager->GetWaypoint(1).vx, 50);
    EXPECT_FLOAT_EQ(manager->GetWaypoint(1).vy, -10);
    // Past the last waypoint there is no steering.
    manager->Update(2.0f);
    const float vx = p.vx;
    manager->Update(0.04f);
    EXPECT_EQ(p.vx, vx);
}

// Every 0.1 s the velocity goes through the matrix.
TEST_F(ParticleManagerTest, TheVelocityMatrixAppliesOnStepUpdates) {
    ASSERT_TRUE(Read(Still(10, 0).Float(0, 0.5f).Float(8, 4)));  // vx' = 0.5 vx + 4
    SpawnOne(0.01f);
    manager->Update(0.05f);  // tick 0.06
    EXPECT_FLOAT_EQ(manager->GetParticle(0).vx, 10);
    manager->Update(0.05f);  // tick 0.11: a step
    EXPECT_FLOAT_EQ(manager->GetParticle(0).vx, 9);
}

TEST_F(ParticleManagerTest, AThousandLiveParticlesDropFurtherSpawns) {
    ASSERT_TRUE(Read(Still(0, 0).Float(Preset::kRate, 1e9f)));
    manager->Update(0.1f);
    EXPECT_EQ(manager->GetLiveCount(), 1000);
    manager->Update(0.1f);
    EXPECT_EQ(manager->GetLiveCount(), 1000);
    manager->SetEmitting(false);
    manager->GetSettings().lifeMin = 0;
    manager->Update(0.1f);
    EXPECT_EQ(manager->GetLiveCount(), 1000);  // lives were drawn at birth
}

TEST_F(ParticleManagerTest, PresetFieldsAndTablesAreReadLittleEndian) {
    CPresetBytes preset = Still(3, 4);
    preset.Int(Preset::kBlend, 1).Int(Preset::kTexture, 9).Int(Preset::kShape, 3).Float(Preset::kTwinkle, 2);
    preset.Int(Preset::kEmissionCount, 1).Int(Preset::kCollisionCount, 1).Int(Preset::kWaypointCount, 1);
    preset.Append({1, 2, 3, 4, 0, 0}).Append({0, 0, 10, 0, 0, -1}).Append({7, 8, 0.5f, 9, 10});
    ASSERT_TRUE(Read(preset));
    const SParticleSettings& s = manager->GetSettings();
    EXPECT_EQ(s.blendMode, 1);
    EXPECT_EQ(s.textureValue, 9);
    EXPECT_EQ(s.spawnShape, 3);
    EXPECT_EQ(s.velocityX, 3);
    EXPECT_EQ(s.twinkle, 2);
    EXPECT_EQ(manager->GetEmissionLineCount(), 1);
    EXPECT_EQ(manager->GetCollisionLineCount(), 1);
    EXPECT_EQ(manager->GetWaypoint(0).vy, 10);
}

// Counts over 40 keep 40 records, each table read from where the file's own
// counts put it; negative counts are 0; a file shorter than its block and
// tables is missing and leaves the defaults.
TEST_F(ParticleManagerTest, BadCountsAndShortPresetsAreRefusedOrClamped) {
    CPresetBytes big = Still(0, 0);
    big.Int(Preset::kCollisionCount, 45).Int(Preset::kWaypointCount, 1).Int(Preset::kEmissionCount, -3);
    for (int i = 0; i < 45; ++i) big.Append({0, 0, 1, 1, 0, 1});
    big.Append({5, 6, 1, 2, 3});
    ASSERT_TRUE(Read(big));
    EXPECT_EQ(manager->GetCollisionLineCount(), 40);
    EXPECT_EQ(manager->GetEmissionLineCount(), 0);
    EXPECT_EQ(manager->GetWaypoint(0).x, 5);
    EXPECT_FALSE(manager->AddCollisionLine(0, 0, 1, 1));
    EXPECT_TRUE(engine->HasLogLine("keep their first 40"));

    manager = std::make_unique<CParticleManager>();
    CPresetBytes shortTables = Still(5, 5);
    shortTables.Int(Preset::kWaypointCount, 2).Append({1, 2, 3, 4, 5});
    EXPECT_FALSE(Read(shortTables));
    CPresetBytes shortBlock = Still(5, 5);
    shortBlock.bytes.resize(159);
    EXPECT_FALSE(Read(shortBlock));
    CPresetBytes huge = Still(5, 5);
    huge.Int(Preset::kWaypointCount, 0x7FFFFFFF);
    EXPECT_FALSE(Read(huge));
    EXPECT_EQ(manager->GetSettings().velocityY, -200.0f);
    EXPECT_EQ(manager->GetWaypointCount(), 1);

    engine->AddFile("Particle\\disk.fgp", Still(1, 1).bytes);
    EXPECT_TRUE(manager->LoadPreset("Particle\\disk.fgp"));
    EXPECT_EQ(manager->GetSettings().velocityX, 1);
    EXPECT_FALSE(manager->LoadPreset("Particle\\none.fgp"));
}

}  // namespace
