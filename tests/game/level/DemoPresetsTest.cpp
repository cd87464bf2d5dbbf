#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "game/level/particles/Particle.h"

namespace {

// Every preset the level play names is in the demo pack, reads whole and
// shows particles within its first half second.
TEST(DemoPresetsTest, ThePackHoldsEveryNamedPreset) {
    QX::ReleaseAllServices();
    {
        Headless::CScopedEngine engine;
        ASSERT_TRUE(engine.Hge()->Resource_AttachPack(QUENDOLIN_TEST_PACK));
        for (const char* name : {"get_object", "hint", "hint_icon", "many", "stars", "fontain_6", "fog_plate",
                                 "oven_7", "oil", "fire_small", "congr_1", "congr_2", "congr_3", "congr_4"}) {
            const std::string file = std::string("Particle\\") + name + ".fgp";
            CParticleManager manager;
            EXPECT_TRUE(manager.LoadPreset(file)) << file;
            const GameParticleHolder effect = CreateParticle(file, CParticle::kUnlimited, false);
            effect->SetPosition(400, 300);
            for (int frame = 0; frame < 25; ++frame) effect->Update(20.0f);
            EXPECT_GT(effect->GetLiveCount(), 0) << file;
        }
        QX::ReleaseAllServices();
    }
}

}  // namespace
