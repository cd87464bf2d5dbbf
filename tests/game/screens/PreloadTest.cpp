// The start-up preload of the interface and splash textures: one at a time
// until the cache's progress reaches exactly 1, with any number queued and
// with some loaded before.
#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "framework/media/ResourceCache.h"
#include "game/screens/Application.h"
#include "tests/support/ImageFiles.h"

namespace {

struct PreloadCase {
    int interfaces, splash;  // textures in each group
    int loadedBefore;        // of the first ones, loaded on use before
    int loaded;              // textures loaded after the loop
};

const PreloadCase kCases[] = {
    {0, 0, 0, 0},
    {1, 0, 0, 0},  // one texture: left to its first use
    {0, 1, 0, 0},
    {3, 2, 0, 4},  // all but the last
    {3, 2, 2, 4},  // loaded ones are passed by; the walk still ends
    {2, 0, 2, 2},
};

TEST(Preload, TheLoopEndsWithAnyNumberQueuedAndTexturesLoadedBefore) {
    for (const PreloadCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.interfaces << " + " << c.splash << ", " << c.loadedBefore);
        Headless::CScopedEngine engine;
        ASSERT_TRUE(engine.Hge()->System_Initiate());
        QX::ReleaseAllServices();
        const QX::THolder<QX::HGENS::CResourceCache> cache = QX::HGENS::CResourceCache::GetInstance();
        for (int i = 0; i < c.interfaces + c.splash; ++i) {
            engine->AddFile("Texture\\" + std::to_string(i) + ".png", QX::Testing::MakePng(1, 1, {0xFF0000FFu}));
            cache->AddModuleTexture(i < c.interfaces ? "interfaces" : "splash", cache->AddTexture("t" + std::to_string(i)));
        }
        for (int i = 0; i < c.loadedBefore; ++i) ASSERT_NE(cache->GetTexture(i), 0u);
        PreloadTextures({"interfaces", "splash"});
        EXPECT_EQ(engine->TextureCount(), c.loaded);
        EXPECT_EQ(cache->GetLoadProgress(), 1.0f);
        QX::ReleaseAllServices();
    }
}

}  // namespace
