// The text-sprite element with a font of height 20 and ascent 16 in which
// "AB" is 22 pixels wide: its bounds per alignment, its text, its style by
// the low 16 bits of the resource id, and its blend and colour.
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/media/TextTable.h"
#include "tests/framework/media/SceneFixture.h"
#include "tests/framework/media/TestFont.h"
#include "tools/writers/FontFile.h"

namespace QX::Testing {
namespace {

class TextSpriteObjectTest : public CSceneMediaTest {
protected:
    void SetUp() override {
        CSceneMediaTest::SetUp();
        AddFile(Content::FontFileName(0), Content::WriteFontFile(TestFont()));
        AddFile(Content::FontPageName(0, 0) + ".png", Content::WritePng(Content::CPicture(64, 32, 0xFFFFFFFF)));
    }

    // Style 0 with the alignment and the text, style 1 top-left with "A";
    // the element "t" plays `tracks`.
    void Load(int alignment, const std::wstring& text, const std::string& tracks) {
        const int own = HGENS::AddText("text_sprite_test.own", text);
        const int other = HGENS::AddText("text_sprite_test.other", L"A");
        LoadFresh("r.AddFont(\"f\"); r.AddTextInfo(\"s0\", 0, 0, 0, " + std::to_string(alignment) + ", " +
                  std::to_string(own) + "); r.AddTextInfo(\"s1\", 0, 0, 0, 0x20, " + std::to_string(other) +
                  R"();
            r.CreateModule("m"); r.CreateAnimationData("a"); r.AddNamedPart("all", 0, 1000, 1);
            r.CreateTextSpriteObjectData("t");)" +
                  tracks);
    }
    static TSmartIPtr<ITextSprite, IID_ITextSprite> TextOf(IAnimation& animation) {
        return Element<ITextSprite, IID_ITextSprite>(animation, "t");
    }
};

struct BoundsCase {
    int alignment;
    const wchar_t* text;
    TRect<int> bounds;
};

// At (100, 50), scale 1: W 22, H 20, A 16.
const BoundsCase kBounds[] = {
    {0x00, L"AB", {100, 46, 122, 66}},
    {0x01, L"AB", {89, 46, 111, 66}},
    {0x02, L"AB", {78, 46, 100, 66}},
    {0x10, L"AB", {100, 54, 122, 74}},
    {0x20, L"AB", {100, 34, 122, 54}},
    {0x40, L"AB", {100, 48, 122, 68}},
    {0x00, L"AB\\nA\\nB", {100, 46, 122, 106}},
    {0x10, L"AB\\nA\\nB", {100, 54, 122, 114}},
    {0x22, L"AB\\nA\\nB", {78, 34, 100, 94}},
    {0x40, L"AB\\nA\\nB", {100, 8, 122, 68}},
};

TEST_F(TextSpriteObjectTest, BoundsFollowTheStylesAlignment) {
    for (const BoundsCase& c : kBounds) {
        SCOPED_TRACE(c.alignment);
        Load(c.alignment, c.text, "r.AddTextSpriteIDResource(0, 1000);");
        AnimationHolder animation = Play();
        Frame();
        EXPECT_EQ(BoundsOf(*animation, "t"), c.bounds);
        scene->Clear();
        ReleaseRegistry();
    }
}

TEST_F(TextSpriteObjectTest, ASetTextOutlastsAChangeOfStyle) {
    // 65537 names style 1 by its low 16 bits.
    Load(0x20, L"AB", "r.AddTextSpriteIDResource(0, 500); r.AddTextSpriteIDResource(65537, 500);");
    AnimationHolder animation = Play();
    Frame();
    auto text = TextOf(*animation);
    EXPECT_EQ(text->GetText(), L"AB");
    EXPECT_STREQ(text->GetTextDescription()->GetName(), "s0");
    text->SetNumber(-1234);
    EXPECT_EQ(text->GetText(), L"-1234");
    text->SetText(L"B");
    Frame(600.0f);
    EXPECT_STREQ(text->GetTextDescription()->GetName(), "s1");
    EXPECT_EQ(text->GetText(), L"B");
    ASSERT_TRUE(text->GetFont());
    EXPECT_EQ(BoundsOf(*animation, "t"), (TRect<int>{100, 34, 112, 54}));

    // An empty text shows the style's own again.
    text->SetText(L"");
    EXPECT_EQ(text->GetText(), L"A");
}

struct ColorCase {
    int blend;
    std::uint32_t setColor;  // 0: none set
    int engineBlend;
    std::uint32_t color;
};

const ColorCase kColors[] = {
    // Blend 0 draws white whatever the colour track says.
    {0, 0, BLEND_COLORMUL | BLEND_ALPHABLEND, 0xFFFFFFFF},
    {1, 0, BLEND_COLORADD | BLEND_ALPHABLEND, 0xFFFF0000},
    {2, 0, BLEND_COLORMUL | BLEND_ALPHABLEND, 0xFFFF0000},
    // A set colour draws with blend 2 and wins over the colour track.
    {3, 0xFF0000FF, BLEND_COLORMUL | BLEND_ALPHABLEND, 0xFF0000FF},
    {0, 0xFF0000FF, BLEND_COLORMUL | BLEND_ALPHABLEND, 0xFF0000FF},
};

TEST_F(TextSpriteObjectTest, BlendAndColourOfTheDrawnText) {
    for (const ColorCase& c : kColors) {
        SCOPED_TRACE(c.blend);
        Load(0x20, L"A",
             "r.AddTextSpriteIDResource(0, 1000); r.AddBlendMode(" + std::to_string(c.blend) +
                 ", 1000); r.AddColor(255, 255, 0, 0, 0, 1000);");
        AnimationHolder animation = Play();
        Frame();
        if (c.setColor) TextOf(*animation)->SetColor(c.setColor);
        const auto& quads = Frame();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].blend, c.engineBlend);
        EXPECT_EQ(quads[0].v[0].col, c.color);
        scene->Clear();
        ReleaseRegistry();
    }
}

TEST_F(TextSpriteObjectTest, AMissingStyleDrawsNothing) {
    Load(0x20, L"AB", "r.AddTextSpriteIDResource(7, 1000);");
    AnimationHolder animation = Play();
    EXPECT_TRUE(Frame().empty());
    auto text = TextOf(*animation);
    EXPECT_FALSE(text->GetTextDescription());
    EXPECT_FALSE(text->GetFont());
    text->SetText(L"AB");
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
}  // namespace QX::Testing
