#pragma once
// Shared by the data-layer tests: a fixture with a fresh headless engine,
// empty tables and a new profile store per test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Service.h"
#include "game/data/CheatClass.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/Recept.h"
#include "tests/support/MemoryStreams.h"

namespace datatest {

using Bytes = std::vector<std::uint8_t>;

using QX::Testing::CMemoryInput;
using QX::Testing::CMemoryOutput;

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.Hge()->System_Initiate());
        engine.Hge()->System_SetStateBool(HGE_WINDOWED, true);
        Renew();
    }
    void TearDown() override {
        store.Reset();
        Forget();
    }

    // A fresh store in `store`, after everything is forgotten.
    void Renew() {
        store.Reset();
        Forget();
        store = GetPlayerProfiles();
    }

    // Every table and service, the store and the properties among them.
    static void Forget() {
        ObjectDescripts().clear();
        Recepts().clear();
        QX::ReleaseAllServices();
        SetTrofyPriceSource(nullptr);
        SetTutorialFlagsLoader(nullptr);
    }

    Headless::CScopedEngine engine;
    QX::THolder<CPlayerProfiles> store;
};

}  // namespace datatest
