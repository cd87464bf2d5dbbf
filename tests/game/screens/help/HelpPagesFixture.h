#pragma once
// The menu fixture on the demo pack itself: its description, pictures and
// font instead of the code-built ones, with a current player.

#include "game/data/PlayerProfiles.h"
#include "tests/game/screens/MenuFixture.h"

namespace gamescreens {

class PackScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(hge->System_Initiate());
        engine->Files().ClearMemoryFiles();
        ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
        // A fresh registry: the fixture's own description numbers its sprites from 0 too.
        ReleaseRegistry();
        LoadDescription();
        GetPlayerProfiles()->AddPlayer(L"Ann");
    }
    void TearDown() override {
        manager->DestroyAllScreens();
        GetPlayerProfiles()->RemovePlayer(L"Ann");
        MenuTest::TearDown();
    }
    static CPlayerRecord& Player() { return GetPlayerProfiles()->GetCurrentPlayer(); }
};

}  // namespace gamescreens
