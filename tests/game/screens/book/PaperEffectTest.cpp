// One paper sheet of the recipe book: the page captured with the mask's
// alpha, inside both the mask and the texture; the captures that fail; the
// curl at rest, half-way and turned over; the two drawing passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/media/HgeDistortionMesh.h"
#include "framework/media/Scene.h"
#include "game/screens/book/CookingBookScreen.h"
#include "game/screens/effects/PaperEffect.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/PngFile.h"

namespace {

using QX::Content::CPicture;
using QX::Content::WritePng;

constexpr std::uint32_t kRed = 0xFFFF0000u;

// The page picture (64 x 32, red) and three masks: the page's size with two
// alphas, a small one and a wide one.
constexpr const char* kScript = R"(
    r.AddTexture("t.page"); r.AddTexture("t.mask"); r.AddTexture("t.small"); r.AddTexture("t.wide");
    r.AddHGESpriteInfo("t.page", 0, 0, 0, 64, 32);
    r.CreateModule("t");
    r.CreateAnimationData("page"); r.AddNamedPart("all", 0, 100, 0);
    r.CreateSpriteObjectData("paper"); r.AddSpriteIDResource(0, 100); r.AddLayer(1, 100);
)";
constexpr int kMask = 1, kSmallMask = 2, kWideMask = 3, kMissingMask = 9;

std::vector<std::uint8_t> Png(int width, int height, std::uint32_t left, std::uint32_t right, int split) {
    CPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.At(x, y) = x < split ? left : right;
    return WritePng(picture);
}

class PaperEffectTest : public QX::Testing::CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        ASSERT_TRUE(hge->System_Initiate());
        engine->SetDrawPixels(true);
        AddFile("Texture\\0.png", Png(64, 32, kRed, kRed, 64));
        AddFile("Texture\\1.png", Png(512, 512, 0xFFFFFFFFu, 0x40FFFFFFu, 32));
        AddFile("Texture\\2.png", Png(16, 16, 0xFFFFFFFFu, 0xFFFFFFFFu, 16));
        AddFile("Texture\\3.png", Png(1024, 8, 0x80FFFFFFu, 0x80FFFFFFu, 1024));
        LoadScript(kScript);
        scene = new QX::HGENS::CScene();
        sheet = CreatePaperEffect(kBookSheetRotation, kBookFoldStart, kBookFoldEnd, kBookSheetRect);
    }
    void TearDown() override {
        sheet.Reset();
        scene->Clear();
        scene.Reset();
        CMediaTest::TearDown();
    }
    QX::AnimationHolder Page() {
        QX::AnimationHolder page = scene->CreateAnimation("t.page");
        page->PlayPart("all", 0, false);
        page->Update(0.0f);
        return page;
    }
    // The texel at (x, y) of a 512 x 512 texture.
    std::uint32_t Texel(HTEXTURE texture, int x, int y) {
        const std::uint32_t* texels = hge->Texture_Lock(texture, true);
        const std::uint32_t value = texels ? texels[y * hge->Texture_GetWidth(texture) + x] : 0xDEADBEEFu;
        hge->Texture_Unlock(texture);
        return value;
    }

    QX::THolder<QX::HGENS::CScene> scene;
    PaperEffectHolder sheet;
};

TEST_F(PaperEffectTest, ACaptureKeepsThePageColoursUnderTheMaskAlpha) {
    ASSERT_TRUE(sheet->CaptureTextures(Page(), {}, kMask, kMask));
    EXPECT_TRUE(sheet->IsReady());
    EXPECT_EQ(sheet->GetPageWidth(), 64);
    EXPECT_EQ(sheet->GetPageHeight(), 32);
    const HTEXTURE front = sheet->GetFrontTexture();
    ASSERT_NE(front, 0u);
    EXPECT_EQ(sheet->GetBackTexture(), 0u);
    EXPECT_EQ(hge->Texture_GetWidth(front), 512);
    EXPECT_EQ(Texel(front, 10, 10), 0xFFFF0000u);
    EXPECT_EQ(Texel(front, 40, 10), 0x40FF0000u);
    // Outside the page the target is clear; the mask still gives the alpha.
    EXPECT_EQ(Texel(front, 100, 100), 0x40000000u);
    EXPECT_EQ(sheet->GetMesh().GetTexture(), front);
    EXPECT_TRUE(Logged("CPaperEffect:texture 1 create"));
    EXPECT_TRUE(Logged("CPaperEffect:end writing texture 1"));
}

TEST_F(PaperEffectTest, TheMaskCopyStaysInsideTheMaskAndTheTexture) {
    struct Case {
        const char* what;
        int mask;
        int inX, inY;    // written
        int outX, outY;  // left clear
        std::uint32_t written;
    };
    const Case kCases[] = {
        {"a mask smaller than the texture writes only its own rows and columns", kSmallMask, 15, 15, 16, 3,
         0xFFFF0000u},
        {"a mask wider than the texture is cut at the texture's edge", kWideMask, 511, 7, 5, 8, 0x80000000u},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        sheet = CreatePaperEffect(kBookSheetRotation, kBookFoldStart, kBookFoldEnd, kBookSheetRect);
        ASSERT_TRUE(sheet->CaptureTextures(Page(), {}, c.mask, c.mask));
        const HTEXTURE front = sheet->GetFrontTexture();
        EXPECT_EQ(Texel(front, c.inX, c.inY), c.written);
        EXPECT_EQ(Texel(front, c.outX, c.outY), 0u);
    }
}

TEST_F(PaperEffectTest, CapturesThatWriteNothingFail) {
    // A mask that does not load: nothing is written, the sheet is not ready.
    EXPECT_FALSE(sheet->CaptureTextures(Page(), {}, kMissingMask, kMissingMask));
    EXPECT_FALSE(sheet->IsReady());
    EXPECT_TRUE(Logged("CPaperEffect:[ERR]texture or(and) not mask Texture_Lock"));
    const auto& lines = engine->LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "writing texture error"), 1);
    EXPECT_FALSE(Logged("[ERR]writing texture error"));
    // The back side's failure is marked as an error.
    const PaperEffectHolder backOnly = CreatePaperEffect(0.0f, kBookFoldStart, kBookFoldEnd, kBookSheetRect);
    EXPECT_FALSE(backOnly->CaptureTextures({}, Page(), kMissingMask, kMissingMask));
    EXPECT_TRUE(Logged("[ERR]writing texture error"));

    // No page at all on a sheet without textures.
    const PaperEffectHolder fresh = CreatePaperEffect(0.0f, kBookFoldStart, kBookFoldEnd, kBookSheetRect);
    EXPECT_FALSE(fresh->CaptureTextures({}, {}, kMask, kMask));
    EXPECT_TRUE(Logged("CPaperEffect:[ERR]not texture loading"));

    // With textures, no page leaves them as they are and is ready again. The
    // failed capture made the front texture, which the mesh then takes.
    ASSERT_TRUE(sheet->CaptureTextures({}, Page(), kMask, kMask));
    const HTEXTURE back = sheet->GetBackTexture();
    EXPECT_EQ(sheet->GetMesh().GetTexture(), sheet->GetFrontTexture());
    ClearLog();
    EXPECT_TRUE(sheet->CaptureTextures({}, {}, kMask, kMask));
    EXPECT_TRUE(sheet->IsReady());
    EXPECT_EQ(sheet->GetBackTexture(), back);
    EXPECT_EQ(Texel(back, 10, 10), 0xFFFF0000u);
    EXPECT_EQ(CountLogged("CPaperEffect:ctart writing"), 0);
}

struct Node {
    float x, y;
    std::uint32_t color;
};

class PaperCurlTest : public PaperEffectTest {
protected:
    Node At(int i, int j) {
        Node node{};
        sheet->GetMesh().GetDisplacement(i, j, &node.x, &node.y, HGEDISP_TOPLEFT);
        node.color = sheet->GetMesh().GetColor(i, j);
        return node;
    }
    // Back into the page's own frame: undo the sheet's rotation.
    static void Unrotate(Node& node) {
        const float c = std::cos(kBookSheetRotation), s = std::sin(kBookSheetRotation);
        const float x = node.x * c + node.y * s;
        const float y = -node.x * s + node.y * c;
        node.x = x, node.y = y;
    }
    static constexpr float kW = 298.0f, kH = 485.0f;
};

TEST_F(PaperCurlTest, AtRestAndTurnedOverTheSheetIsFlatAndWhite) {
    for (const float p : {0.0f, 1.0f}) {
        SCOPED_TRACE(p);
        // Laid down from the middle of a turn, no shading of it stays.
        ASSERT_TRUE(sheet->SetCurl(0.5f));
        ASSERT_TRUE(sheet->SetCurl(p));
        for (int i = 0; i < 16; ++i) {
            for (int j = 0; j < 16; ++j) {
                Node node = At(i, j);
                Unrotate(node);
                const float gridX = static_cast<float>(i) / 15.0f * kW - kW / 2;
                const float gridY = static_cast<float>(j) / 15.0f * kH - kH / 2;
                // Turned over, every node is mirrored about the left edge.
                EXPECT_NEAR(node.x, p == 0.0f ? gridX : -kW - gridX, 0.01f) << i << "," << j;
                EXPECT_NEAR(node.y, gridY, 0.01f) << i << "," << j;
                EXPECT_EQ(node.color, 0xFFFFFFFFu);
            }
        }
    }
}

TEST_F(PaperCurlTest, HalfWayTheCornerRollsOnTheCurlAndIsShaded) {
    ASSERT_TRUE(sheet->SetCurl(0.5f));
    // The fold direction and the curl length of the book's geometry.
    const float nx = 0.860f, ny = 0.510f, curl = 169.9f;
    const float px = kW / 2 - 0.5f * kW * nx, py = kH / 2 - 0.5f * kW * ny;
    // The far corner is 149 px past the fold line, on the curl: it rises to
    // R k / pi from the line, shaded to 1 - 0.99 k^2.
    const float k = std::sin(3.14159265f * 149.0f / curl) * std::sqrt(0.5f);
    Node corner = At(15, 15);
    Unrotate(corner);
    EXPECT_NEAR(nx * (corner.x - px) + ny * (corner.y - py), curl * k / 3.14159265f, 0.3f);
    const int grey = static_cast<int>((1.0f - 0.99f * k * k) * 255.0f);
    EXPECT_NEAR(static_cast<int>(corner.color & 0xFF), grey, 1);
    EXPECT_EQ(corner.color >> 24, 0xFFu);
    // The opposite corner stays where it lay, untouched.
    Node flat = At(0, 0);
    Unrotate(flat);
    EXPECT_NEAR(flat.x, -kW / 2, 0.01f);
    EXPECT_NEAR(flat.y, -kH / 2, 0.01f);
    EXPECT_EQ(flat.color, 0xFFFFFFFFu);
}

TEST_F(PaperCurlTest, DrawingUsesOnePassPerVisibleSideAndRestoresTheCullMode) {
    // Not ready: nothing is drawn and no state changes.
    engine->ClearCalls();
    sheet->Draw();
    EXPECT_TRUE(engine->Calls().empty());

    ASSERT_TRUE(sheet->CaptureTextures(Page(), Page(), kMask, kMask));
    struct Case {
        float p;
        std::vector<int> cullModes;
        int quads;
    };
    const Case kCases[] = {{0.0f, {3, 1}, 225}, {1.0f, {2, 1}, 225}, {0.5f, {3, 2, 1}, 450}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.p);
        sheet->SetProgress(c.p);
        sheet->SetCurl(c.p);
        ASSERT_TRUE(hge->Gfx_BeginScene());
        engine->ClearCalls();
        sheet->Draw();
        hge->Gfx_EndScene();
        std::vector<int> modes;
        for (const auto& call : engine->CallsOf(Headless::ECall::CullMode)) modes.push_back(call.cullMode);
        EXPECT_EQ(modes, c.cullModes);
        EXPECT_EQ(static_cast<int>(engine->Quads().size()), c.quads);
        // A zero-length line before the passes and after each.
        const auto lines = engine->CallsOf(Headless::ECall::Line);
        EXPECT_EQ(lines.size(), c.cullModes.size());
        for (const auto& line : lines) EXPECT_TRUE(line.x1 == line.x2 && line.y1 == line.y2);
    }
    sheet->SetVisible(false);
    engine->ClearCalls();
    sheet->Draw();
    EXPECT_TRUE(engine->Calls().empty());
}

}  // namespace
