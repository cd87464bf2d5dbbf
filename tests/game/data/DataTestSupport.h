#pragma once
// Shared by the data-layer tests: streams over memory, and a fixture with a
// fresh headless engine, empty tables and a new profile store per test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/DataStream.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Service.h"
#include "game/data/CheatClass.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/Recept.h"

namespace datatest {

using Bytes = std::vector<std::uint8_t>;

class CMemoryInput : public QX::CInputStream {
public:
    explicit CMemoryInput(Bytes bytes) : m_bytes(std::move(bytes)) {}

    unsigned Read(void* buffer, unsigned count) override {
        count = std::min(count, Remaining());
        if (count != 0) std::memcpy(buffer, m_bytes.data() + m_position, count);
        m_position += count;
        return count;
    }
    unsigned Skip(unsigned count) override {
        count = std::min(count, Remaining());
        m_position += count;
        return count;
    }
    unsigned Remaining() override { return static_cast<unsigned>(m_bytes.size() - m_position); }

private:
    Bytes m_bytes;
    std::size_t m_position = 0;
};

class CMemoryOutput : public QX::COutputStream {
public:
    unsigned Write(const void* buffer, unsigned count) override {
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        this->bytes.insert(this->bytes.end(), bytes, bytes + count);
        return count;
    }
    unsigned Skip(unsigned count) override {
        bytes.insert(bytes.end(), count, 0);
        return count;
    }

    Bytes bytes;
};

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
