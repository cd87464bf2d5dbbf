// The engine particle system: its description file, the fixed-step clock,
// emission, direction and the drawing of its particles.
#include <cmath>
#include <vector>

#include "framework/media/HgeParticleSystem.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/ParticleFile.h"

namespace QX::Testing {
namespace {

constexpr float kStep = 0.02f;  // 50 steps per second
constexpr float kPi = 3.14159265f;

// Tests change the description in `file` first and then call Make, which writes it to the pack and
// builds a system from it. The life of 10 seconds outlasts every run that keeps it, the longest
// being little more than 2 seconds, so the number alive equals the number emitted. A test about
// dying sets its own life.
class ParticleSystemTest : public CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        // A fixed seed makes the random parts come out the same on every run.
        hge->Random_Seed(7);
        file.lifeMin = file.lifeMax = 10.0f;
    }

    // A system of `file` with the fixed rate of the particle elements.
    std::unique_ptr<hgeParticleSystem> Make(float rate = 50.0f) {
        AddFile("Particle\\1.psi", Content::WriteParticleFile(file));
        return std::make_unique<hgeParticleSystem>("Particle\\1.psi", &sprite, rate);
    }

    Content::ParticleFile file;
    hgeSprite sprite{0, 0.0f, 0.0f, 8.0f, 8.0f};
};

TEST_F(ParticleSystemTest, ReadsTheDescriptionFieldByField) {
    file.emission = 123;
    file.lifetime = 2.5f;
    file.direction = 0.25f;
    file.relative = true;
    file.tangentialMax = -7.0f;
    file.spinVar = 0.75f;
    file.colorStart = {0.1f, 0.2f, 0.3f, 0.4f};
    file.colorEnd = {0.5f, 0.6f, 0.7f, 0.8f};
    file.alphaVar = 0.125f;
    Content::Bytes bytes = Content::WriteParticleFile(file);
    ASSERT_EQ(bytes.size(), 128u);
    // The sprite slot is ignored.
    bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0xAB;

    hgeParticleSystemInfo info;
    // Set beforehand to show that reading leaves the pointer alone, although the first bytes of
    // the file hold other values.
    info.sprite = &sprite;
    ASSERT_TRUE(ReadParticleSystemInfo(bytes.data(), bytes.size(), info));
    EXPECT_EQ(info.sprite, &sprite);
    EXPECT_EQ(info.emission, 123);
    EXPECT_EQ(info.lifetime, 2.5f);
    EXPECT_EQ(info.particleLifeMin, 10.0f);
    EXPECT_EQ(info.direction, 0.25f);
    EXPECT_TRUE(info.relative);
    EXPECT_EQ(info.tangentialAccelMax, -7.0f);
    EXPECT_EQ(info.spinVar, 0.75f);
    EXPECT_EQ(info.colorStart, hgeColor(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(info.colorEnd, hgeColor(0.5f, 0.6f, 0.7f, 0.8f));
    EXPECT_EQ(info.alphaVar, 0.125f);

    hgeParticleSystemInfo untouched;
    // One byte short is refused before anything is stored: the emission stays 0 instead of
    // becoming the 123 in the data.
    EXPECT_FALSE(ReadParticleSystemInfo(bytes.data(), 127, untouched));
    EXPECT_EQ(untouched.emission, 0);
}

TEST_F(ParticleSystemTest, ThirtyPerSecondAtFiftyStepsEmitsOneThenNone) {
    file.emission = 30;
    auto system = Make();
    system->Fire();
    std::vector<int> added;
    int before = 0;
    for (int i = 0; i < 5; ++i) {
        system->Update(kStep);
        added.push_back(system->GetParticlesAlive() - before);
        before = system->GetParticlesAlive();
    }
    // Each step owes 30 / 50 = 0.6 particles. Rounding to the nearest whole number and carrying
    // the difference gives 0.6, 0.2, 0.8, 0.4 and 1.0, hence 1, 0, 1, 0, 1. Simply cutting off the
    // fraction would start with 0.
    EXPECT_EQ(added, (std::vector<int>{1, 0, 1, 0, 1}));
    for (int i = 5; i < 50; ++i) system->Update(kStep);
    // The carried fractions add up exactly over a second: 50 x 0.6 = 30.
    EXPECT_EQ(system->GetParticlesAlive(), 30);
}

// One emitter run: the frame times in order and the age expected at the end. For {0.05, 0.01} the
// first frame makes one step and keeps 0.01, and the second fills that up to 0.02 for another
// step, so the age is 0.04. For {0.1, 0.005} a backlog kept from the first frame would allow a
// second step; the age of 0.02 shows that it is gone.
struct ResidueCase {
    std::vector<float> frames;
    float age;  // seconds the emitter has run: steps times 0.02
};

const ResidueCase kResidueCases[] = {
    {{0.01f}, 0.0f},           {{0.02f}, 0.02f}, {{0.05f}, 0.02f},  // one step; 0.01 s left over
    {{0.05f, 0.01f}, 0.04f},                                        // the left-over completes a step
    {{0.1f, 0.005f}, 0.02f},                                        // whole intervals beyond one step are dropped
    {{0.019f, 0.001f}, 0.02f},
};

TEST_F(ParticleSystemTest, AtMostOneStepPerUpdateAndTheResidueCarries) {
    // The emitter must not reach its lifetime, because its age then turns into a negative marker
    // and no longer tells the number of steps.
    file.lifetime = 100.0f;
    for (const ResidueCase& c : kResidueCases) {
        // A new system for each case starts without a remainder from the case before.
        auto system = Make();
        system->Fire();
        for (float frame : c.frames) system->Update(frame);
        EXPECT_NEAR(system->GetAge(), c.age, 1e-5f) << "first frame " << c.frames.front();
    }
}

TEST_F(ParticleSystemTest, DirectionAndRelativeEmission) {
    file.emission = 50;  // one per step
    // Equal limits take the chance out of the speed, so the velocity depends on the direction
    // alone.
    file.speedMin = file.speedMax = 5.0f;
    struct Case {
        float direction;
        bool relative;
        float moveX;  // the emitter moves this far right before the step
        float vx, vy;
    };
    // An angle d gives the velocity (5 sin d, -5 cos d): it runs clockwise from straight up, and y
    // grows downwards. In the relative case the same 0 is measured against the emitter's movement
    // instead.
    const Case cases[] = {
        {0.0f, false, 0.0f, 0.0f, -5.0f},       // straight up
        {kPi / 2.0f, false, 0.0f, 5.0f, 0.0f},  // right
        {kPi, false, 0.0f, 0.0f, 5.0f},         // down
        {0.0f, true, 10.0f, -5.0f, 0.0f},       // behind a movement to the right
    };
    for (const Case& c : cases) {
        file.direction = c.direction;
        file.relative = c.relative;
        auto system = Make();
        // The start is fixed before Fire so that the second MoveTo leaves a known movement behind,
        // from (0, 0) to (moveX, 0), for the relative case to read.
        system->MoveTo(0.0f, 0.0f);
        system->Fire();
        system->MoveTo(c.moveX, 0.0f);
        system->Update(kStep);
        ASSERT_EQ(system->GetParticlesAlive(), 1);
        const hgeParticle& p = system->GetParticle(0);
        EXPECT_NEAR(p.velocity.x, c.vx, 1e-4f) << c.direction << " relative " << c.relative;
        EXPECT_NEAR(p.velocity.y, c.vy, 1e-4f) << c.direction << " relative " << c.relative;
    }
}

TEST_F(ParticleSystemTest, EndlessEmissionUntilStopAndWhatStopKeeps) {
    file.emission = 50;
    // A lifetime of -1 means no end. The age then stays at -1 while the emitter runs and becomes
    // -2 once it is stopped, so the age doubles as the state.
    file.lifetime = -1.0f;
    auto system = Make();
    system->Fire();
    for (int i = 0; i < 100; ++i) system->Update(kStep);
    EXPECT_EQ(system->GetAge(), -1.0f);
    // One particle per step for 100 steps, none of them older than 2 of their 10 seconds.
    EXPECT_EQ(system->GetParticlesAlive(), 100);

    system->Stop(false);
    EXPECT_EQ(system->GetAge(), -2.0f);
    system->Update(kStep);
    EXPECT_EQ(system->GetParticlesAlive(), 100);  // they fly on, no new ones

    system->Stop(true);
    EXPECT_EQ(system->GetParticlesAlive(), 0);
}

TEST_F(ParticleSystemTest, FiniteLifetimeStopsByItself) {
    file.emission = 50;
    // The value lies between two steps, at 0.08 and 0.10, so rounding in the added-up age cannot
    // change which step ends the run. It is the fifth, which leaves four particles.
    file.lifetime = 0.09f;
    auto system = Make();
    system->Fire();
    for (int i = 0; i < 20; ++i) system->Update(kStep);
    EXPECT_EQ(system->GetAge(), -2.0f);
    EXPECT_EQ(system->GetParticlesAlive(), 4);  // the step that reaches the lifetime emits nothing
}

TEST_F(ParticleSystemTest, NewParticlesSpreadAlongTheEmittersPath) {
    file.emission = 2500;  // 50 per step
    auto system = Make();
    system->MoveTo(0.0f, 0.0f);
    system->Fire();
    system->MoveTo(100.0f, 0.0f);
    system->Update(kStep);
    ASSERT_EQ(system->GetParticlesAlive(), 50);
    // The limits start far outside the path so that the first particle replaces both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 50; ++i) {
        low = std::min(low, system->GetParticle(i).location.x);
        high = std::max(high, system->GetParticle(i).location.x);
    }
    // Fifty random places between 0 and 100 should come near both ends. If all were born at the
    // emitter's new place, the lowest would be 100. The wide margins leave room for another random
    // sequence.
    EXPECT_LT(low, 20.0f);
    EXPECT_GT(high, 80.0f);

    // With move particles the live ones are dragged along.
    const float x = system->GetParticle(0).location.x;
    // The emitter goes from 100 to 150, so each live particle moves by the same 50.
    system->MoveTo(150.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(system->GetParticle(0).location.x, x + 50.0f);
}

TEST_F(ParticleSystemTest, TheLastParticleTakesADeadOnesSlotAndAgesInTheSameStep) {
    file.emission = 100;  // two per step
    // A particle is born with age 0 and has 0.02 after the next step. One step later it would have
    // 0.04, past the 0.03, so it lives through exactly one full step.
    file.lifeMin = file.lifeMax = 0.03f;
    auto system = Make();
    system->Fire();
    system->Update(kStep);
    system->Update(kStep);
    ASSERT_EQ(system->GetParticlesAlive(), 4);
    system->Update(kStep);  // the first two die
    // Two die and two are born in the same step, so the count alone shows no change; the ages
    // below tell them apart.
    ASSERT_EQ(system->GetParticlesAlive(), 4);
    int aged = 0;
    for (int i = 0; i < 4; ++i)
        if (std::fabs(system->GetParticle(i).age - kStep) < 1e-5f) ++aged;
    // The two survivors must reach 0.02 although they were moved into the dead ones' slots. If the
    // loop went on without visiting a refilled slot, its particle would still have age 0 and the
    // count would fall short.
    EXPECT_EQ(aged, 2);
}

TEST_F(ParticleSystemTest, DrawsEachParticleInItsColourAndRestoresTheSprite) {
    file.emission = 150;  // three per step
    file.colorStart = file.colorEnd = {1.0f, 0.0f, 0.0f, 0.5f};
    file.sizeStart = file.sizeEnd = 2.0f;
    // Green differs from the particles' red, so the last two checks can tell a restored colour
    // from one left over by drawing.
    sprite.SetColor(0xFF00FF00u);
    auto system = Make();
    system->Fire();
    system->Update(kStep);
    ClearQuads();
    system->Render();
    const std::vector<hgeQuad>& quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    for (const hgeQuad& q : quads) {
        // An alpha of 0.5 becomes 127.5, cut to 0x7F.
        EXPECT_EQ(q.v[0].col, 0x7FFF0000u);
        EXPECT_NEAR(q.v[1].x - q.v[0].x, 16.0f, 1e-3f);  // the sprite's 8 pixels at size 2
    }
    EXPECT_EQ(sprite.GetColor(0), 0xFF00FF00u);
    EXPECT_EQ(sprite.GetColor(3), 0xFF00FF00u);
}

TEST_F(ParticleSystemTest, AMissingOrShortFileMakesASystemThatNeverEmits) {
    // A hundred bytes are fewer than the 128 a description takes, so this file is found but
    // refused, while number 9 is not found at all. Both must behave like a description with no
    // emission, even after Fire.
    AddFile("Particle\\2.psi", Content::Bytes(100, 0x40));
    for (const char* name : {"Particle\\2.psi", "Particle\\9.psi"}) {
        hgeParticleSystem system(name, &sprite, 50.0f);
        system.Fire();
        for (int i = 0; i < 10; ++i) system.Update(kStep);
        EXPECT_EQ(system.GetParticlesAlive(), 0) << name;
    }
}

}  // namespace
}  // namespace QX::Testing
