// The wave effect: from the time drawn so far, the picture's alpha and how far
// the columns swing from their place on the rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/headless/HeadlessEngine.h"
#include "game/screens/effects/WaveEffect.h"

namespace {

// A 150 x 150 rectangle at (100, 50): cells of 10 pixels.
constexpr int kLeft = 100, kTop = 50, kRight = 250, kBottom = 200;

struct DrawnNode {
    float x, y;
    std::uint32_t color;
};

// Node (column, 0) as the last draw placed it: the top-left corner of its cell
// (the last column is the top-right corner of the cell before it).
DrawnNode NodeOf(const std::vector<hgeQuad>& quads, int column) {
    const int cell = std::min(column, CWaveEffect::kGridSize - 2);
    const hgeVertex& v = quads[static_cast<std::size_t>(cell)].v[column == cell ? 0 : 1];
    return {v.x, v.y, v.col};
}

TEST(WaveEffectTest, AlphaAndAmplitudeFollowTheTimeDrawn) {
    struct Case {
        float deltaSeconds;  // one draw with this frame time
        float time;          // the effect's time after it
        int alpha;
        float amplitude;
    };
    // Duration 5000 ms, drawn in steps so that each row continues the last.
    const Case kCases[] = {
        {0.0f, 0.0f, 0, 1.0f},       {1.25f, 1250.0f, 191, 0.5f}, {1.25f, 2500.0f, 255, 0.0f},
        {2.5f, 5000.0f, 0, 0.0f},    {1.0f, 6000.0f, 0, 0.0f},
    };
    Headless::CScopedEngine engine;
    const QX::THolder<QX::IDrawable> drawable = CreateWaveEffect({}, kLeft, kTop, kRight, kBottom, 5000.0f, 7);
    EXPECT_EQ(drawable->GetLayer(), 7);
    EXPECT_EQ(drawable->GetBoundingRect().right, kRight);
    auto* effect = dynamic_cast<CWaveEffect*>(drawable.Get());
    ASSERT_NE(effect, nullptr);
    for (const Case& c : kCases) {
        engine->SetFrameDelta(c.deltaSeconds);
        engine->ClearCalls();
        drawable->Render();
        const std::vector<hgeQuad> quads = engine->Quads();
        ASSERT_EQ(quads.size(), 15u * 15u) << c.time;
        EXPECT_FLOAT_EQ(effect->GetTime(), c.time);
        for (int column = 0; column < CWaveEffect::kGridSize; ++column) {
            const DrawnNode node = NodeOf(quads, column);
            const float u = static_cast<float>(column) / 16.0f;
            const float phase = 0.005f * c.time;
            EXPECT_EQ(node.color >> 24, static_cast<std::uint32_t>(c.alpha)) << c.time;
            EXPECT_EQ(node.color & 0xFFFFFFu, 0xFFFFFFu);
            EXPECT_NEAR(node.x, kLeft + 10.0f * column + 7.0f * c.amplitude * std::sin(16.0f * u + phase), 1e-3)
                << c.time << " column " << column;
            EXPECT_NEAR(node.y, kTop + 7.0f * c.amplitude * std::sin(9.0f * u + phase), 1e-3)
                << c.time << " column " << column;
        }
    }
}

TEST(WaveEffectTest, AnInvisibleEffectNeitherDrawsNorAdvances) {
    Headless::CScopedEngine engine;
    const QX::THolder<QX::IDrawable> drawable = CreateWaveEffect({}, kLeft, kTop, kRight, kBottom, 6000.0f, 0);
    drawable->SetVisible(false);
    EXPECT_FALSE(drawable->IsVisible());
    engine->SetFrameDelta(1.0f);
    engine->ClearCalls();
    drawable->Render();
    EXPECT_TRUE(engine->Quads().empty());
    EXPECT_EQ(dynamic_cast<CWaveEffect*>(drawable.Get())->GetTime(), 0.0f);
    // Only the drawable and base interfaces are answered.
    void* out = &out;
    EXPECT_FALSE(drawable->QueryInterface(QX::IID_IAnimation, &out));
    EXPECT_EQ(out, nullptr);
}

}  // namespace
