#pragma once
// A test of the drawing helpers on the headless engine: it starts with no
// drawing calls and a 256 by 128 texture made from a 200 by 100 image, and
// checks at the end that every engine reference taken was given back.

#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Hge.h"

namespace QX::Testing {

// A corner of a drawn quad: screen position and texture coordinates.
struct SQuadCorner {
    float x, y, u, v;
};

// A quad as the drawing helpers make it by default: the four corners in
// drawing order, white, at depth 0.5, with this texture and blend mode.
inline void ExpectDefaultQuad(const hgeQuad& quad, const SQuadCorner (&corners)[4], HTEXTURE texture, int blend) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad.v[i].x, corners[i].x) << "vertex " << i;
        EXPECT_EQ(quad.v[i].y, corners[i].y) << "vertex " << i;
        EXPECT_EQ(quad.v[i].tx, corners[i].u) << "vertex " << i;
        EXPECT_EQ(quad.v[i].ty, corners[i].v) << "vertex " << i;
        EXPECT_EQ(quad.v[i].col, 0xFFFFFFFFu) << "vertex " << i;
        EXPECT_EQ(quad.v[i].z, 0.5f) << "vertex " << i;
    }
    EXPECT_EQ(quad.tex, texture);
    EXPECT_EQ(quad.blend, blend);
}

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
