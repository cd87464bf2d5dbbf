#pragma once
// A test of the drawing helpers on the headless engine: it starts with no
// drawing calls and a 256 by 128 texture made from a 200 by 100 image, and
// checks at the end that every engine reference taken was given back.

#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Hge.h"

namespace QX::Testing {

class CDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        engine->SetPowerOfTwoTextures(true);
        kTexture = engine.Hge()->Texture_Create(200, 100);
        engine->SetPowerOfTwoTextures(false);
        engine->ClearCalls();
        references = engine->RefCount();
    }
    void TearDown() override {
        EXPECT_EQ(engine->RefCount(), references);
        engine.Hge()->Texture_Free(kTexture);
    }

    // The quads drawn so far; valid until the next call.
    const std::vector<hgeQuad>& Quads() {
        m_quads = engine->Quads();
        return m_quads;
    }

    Headless::CScopedEngine engine;
    HTEXTURE kTexture = 0;
    int references = 0;

private:
    std::vector<hgeQuad> m_quads;
};

}  // namespace QX::Testing
