// Bitmap fonts: loading, measuring and the quads they draw.
#include <cmath>

#include "framework/media/Font.h"
#include "tests/framework/media/MediaFixture.h"
#include "tests/framework/media/TestFont.h"
#include "tools/writers/FontFile.h"
#include "tools/writers/PngFile.h"

namespace QX::Testing {
namespace {

// Each test gets its font through Load, which puts a description file and one page image into the
// pack and hands back a ready font. Drawing is then judged only by the quads recorded after that
// point, so the tests can index Quads() from zero.
class FontTest : public CMediaTest {
protected:
    // Null means the font refused the file, which is why callers assert on the holder before they
    // use it. The number picks the file names, so a test that needs two different fonts at once
    // must pass different numbers. Edit the description before calling: it is written out here,
    // and later changes to it do not reach the font.
    THolder<IFont> Load(const Content::FontFile& file, int number = 3) {
        AddFile(Content::FontFileName(number), Content::WriteFontFile(file));
        AddFile(Content::FontPageName(number, 0) + ".png", Content::WritePng(Content::CPicture(64, 32, 0xFFFFFFFF)));
        THolder<IFont> font(new HGENS::CFont());
        if (!font->Load(number)) return nullptr;
        // Quad counts in the tests start from zero here, whatever was recorded up to the end of
        // the load.
        ClearQuads();
        return font;
    }

    static CTransform At(float x, float y) {
        CTransform t;
        t.position = {x, y};
        return t;
    }
};

// One row of the alignment table, with the expected corner already in screen coordinates. For {2,
// 0x20, 2}: the pen is at x 100 - 22 = 78 and A's left offset of 1 gives 79; the baseline is at 50
// + 16 = 66 and A's top lies 15 above it, which gives 51. The last row, 0x30, lands where 0 does:
// the two flags together select neither shift.
struct AlignCase {
    int horizontal, vertical, lines;
    float x, y;  // top-left corner of the first glyph
};

// Drawn at (100, 50): the pen starts at x 0 / -11 / -22 (width 22) and y 0,
// height - ascent = 4, ascent = 16, or -(ascent + height * (lines - 2)) / 2.
const AlignCase kAlignments[] = {
    {0, 0, 1, 101, 35},     {1, 0, 1, 90, 35},      {2, 0, 1, 79, 35},      {0, 0x10, 1, 101, 39},
    {0, 0x20, 1, 101, 51},  {0, 0x40, 1, 101, 37},  {0, 0x40, 3, 101, 17},  {2, 0x20, 2, 79, 51},
    {0, 0x30, 1, 101, 35},
};

TEST_F(FontTest, RenderAlignsThroughTheTransform) {
    auto font = Load(TestFont());
    ASSERT_TRUE(font);
    for (const AlignCase& c : kAlignments) {
        // Recorded quads pile up between calls, so without this the indices 0 and 1 below would
        // keep pointing at the first case.
        ClearQuads();
        font->Render(At(100, 50), L"AB", c.horizontal, c.vertical, c.lines);
        ASSERT_EQ(Quads().size(), 2u);
        const hgeQuad& a = Quads()[0];
        SCOPED_TRACE(testing::Message() << "h " << c.horizontal << " v " << c.vertical << " lines " << c.lines);
        EXPECT_EQ(a.v[0].x, c.x);
        EXPECT_EQ(a.v[0].y, c.y);
        EXPECT_EQ(a.v[2].x, c.x + 8);  // the sprite's width and height
        EXPECT_EQ(a.v[2].y, c.y + 16);
        // c.x - 1 takes A's left offset back off to reach the pen, and 10 is A's advance: 101 - 1
        // + 10 = 110 in the first case. B therefore has no left offset of its own.
        EXPECT_EQ(Quads()[1].v[0].x, c.x - 1 + 10);  // 'B' after A's advance
    }
}

TEST_F(FontTest, RenderMapsCornersThroughScaleAndRotation) {
    auto font = Load(TestFont());
    ASSERT_TRUE(font);
    CTransform t = At(10, 20);
    // Unequal scales make the order of operations visible. Scaling first and turning second ends
    // at (55, 22); turning first would give (15, 1), then (30, 3), and end at (40, 23).
    t.scale = {2.0f, 3.0f};
    t.SetAngle(3.14159265f / 2);
    font->Render(t, L"A", 0, 0, 1);
    ASSERT_EQ(Quads().size(), 1u);
    // Local (1, -15) scaled to (2, -45), turned a quarter to (45, 2).
    EXPECT_NEAR(Quads()[0].v[0].x, 55.0f, 1e-4f);
    // A quarter turn takes (x, y) to (-y, x), and the position is added last: 10 + 45 = 55 and 20
    // + 2 = 22.
    EXPECT_NEAR(Quads()[0].v[0].y, 22.0f, 1e-4f);
}

TEST_F(FontTest, EachLineIsAlignedByItsOwnWidth) {
    auto font = Load(TestFont());
    ASSERT_TRUE(font);
    font->SetSpacing(5);
    // The line break is two characters in the text, a backslash and an n, not a newline character.
    // With right alignment the first line starts at -10 (one A) and the second at -22 (A and B),
    // and A's left offset of 1 is added to both.
    font->Render(At(0, 0), L"A\\nAB", 2, 0, 2);
    ASSERT_EQ(Quads().size(), 3u);
    EXPECT_EQ(Quads()[0].v[0].x, -10 + 1);
    EXPECT_EQ(Quads()[1].v[0].x, -22 + 1);
    EXPECT_EQ(Quads()[1].v[0].y, 25 - 15);  // height 20 + spacing 5
}

// The advance is a sum of three parts: A's own 10, the file's extra 1 and the tracking of 2.
TEST_F(FontTest, AdvanceAddsTrackingAndTheExtraAdvance) {
    Content::FontFile file = TestFont();
    file.value4 = 1;
    auto font = Load(file);
    ASSERT_TRUE(font);
    font->SetTracking(2);
    EXPECT_EQ(font->GetTextWidth(L"AA"), 26.0f);  // 13 per glyph
    // Only the first line is measured here: the four glyphs after the break would make 52.
    EXPECT_EQ(font->GetTextWidth(L"AA\\nAAAA"), 26.0f);
    EXPECT_EQ(font->GetTextWidth(L"A?A"), 26.0f);  // units without a glyph add nothing
    font->RenderAt(0, 0, L"AA", 0);
    ASSERT_EQ(Quads().size(), 2u);
    // Both glyphs are the same letter, so the left offset cancels out and the difference is the
    // bare advance.
    EXPECT_EQ(Quads()[1].v[0].x - Quads()[0].v[0].x, 13.0f);
}

TEST_F(FontTest, MaxLineWidthSeesLineBreaksOnlyWithABackslashGlyph) {
    auto plain = Load(TestFont());
    ASSERT_TRUE(plain);
    // Without a backslash glyph the break is not noticed and the text counts as one line: 10 + 10
    // + 12 = 32. The backslash and the n have no glyphs and add nothing.
    EXPECT_EQ(plain->GetMaxLineWidth(L"A\\nAB"), 32.0f);

    Content::FontFile file = TestFont();
    // The fourth value is the advance, here 6, so a backslash wrongly counted as text would show
    // up in the widths.
    file.glyphs.push_back({u'\\', 0, 0, 6, 15, 20, 0, 6, 16});
    // A number of its own keeps this file apart from that of the first font, which is still alive.
    auto withBackslash = Load(file, 4);
    ASSERT_TRUE(withBackslash);
    EXPECT_EQ(withBackslash->GetMaxLineWidth(L"A\\nAB"), 22.0f);
    // With the longer line first, the backslash's own 6 would turn 22 into 28 if it were added
    // before the break is recognised.
    EXPECT_EQ(withBackslash->GetMaxLineWidth(L"AB\\nA"), 22.0f);
}

TEST_F(FontTest, RenderAtRoundsOnlyAtScaleOne) {
    auto font = Load(TestFont());
    ASSERT_TRUE(font);
    // At scale one the position is rounded to (10, 20) before the glyph's offsets are applied: 10
    // + 1 = 11 and 20 - 15 = 5.
    font->RenderAt(10.25f, 20.25f, L"A", 0);
    font->SetScale(1.5f, 1.5f);
    font->RenderAt(10.25f, 20.25f, L"A", 0);
    ASSERT_EQ(Quads().size(), 2u);
    EXPECT_EQ(Quads()[0].v[0].x, 11.0f);
    EXPECT_EQ(Quads()[0].v[0].y, 5.0f);
    EXPECT_EQ(Quads()[1].v[0].x, 11.75f);  // 10.25 + 1 x 1.5
    EXPECT_EQ(Quads()[1].v[0].y, 5.25f);   // the top offset is not scaled
    // The glyph's width does scale: 8 x 1.5 = 12.
    EXPECT_EQ(Quads()[1].v[2].x - Quads()[1].v[0].x, 12.0f);
}

TEST_F(FontTest, ColourOpacityAndBlendModes) {
    auto font = Load(TestFont());
    ASSERT_TRUE(font);
    // The alpha of 0.25 is there to be ignored: the quad's alpha comes from the opacity, and 0.5 x
    // 255 cut to a whole number is 0x7F.
    font->SetColor(hgeColor(1.0f, 0.0f, 0.0f, 0.25f));
    font->SetOpacity(0.5f);
    font->SetBlendMode(1);
    font->SetBlendMode(7);  // changes nothing
    font->RenderAt(0, 0, L"A", 0);
    ASSERT_EQ(Quads().size(), 1u);
    EXPECT_EQ(Quads()[0].v[0].col, 0x7FFF0000u);  // the colour's own alpha is not used
    EXPECT_EQ(Quads()[0].blend, BLEND_COLORADD | BLEND_ALPHABLEND);

    // Mode 0 has to stay last, because the checks after the loop look at the colour it leaves
    // behind. The opacity of 0.5 survives that reset, so the drawn white still has an alpha of
    // 0x7F.
    struct {
        int mode, blend;
    } const modes[] = {{2, 2}, {3, 1}, {4, 0}, {0, 2}};
    for (const auto& m : modes) {
        font->SetBlendMode(m.mode);
        ClearQuads();
        font->RenderAt(0, 0, L"A", 0);
        EXPECT_EQ(Quads().at(0).blend, m.blend) << m.mode;
    }
    // Mode 0 also resets the colour to opaque white.
    EXPECT_EQ(font->GetColor().GetARGB(), 0xFFFFFFFFu);
    EXPECT_EQ(Quads()[0].v[0].col, 0x7FFFFFFFu);
}

TEST_F(FontTest, WrongMagicDoesNotLoad) {
    // The variants cover a different last character, a change of case, a name that is too short,
    // one that is too long, and an empty one, so neither a prefix comparison nor one that ignores
    // case would pass.
    for (const char* magic : {"HGEFN11", "hgefn10", "HGEFN1", "HGEFN100", ""}) {
        Content::FontFile file = TestFont();
        file.magic = magic;
        EXPECT_FALSE(Load(file)) << magic;
    }
    // No file is added for number 9. A font that is absent fails quietly, while a file that is
    // there but unusable leaves a log line, as number 3 does.
    EXPECT_FALSE(HGENS::CFont().Load(9));
    EXPECT_FALSE(Logged("Font\\9.fnt"));
    EXPECT_TRUE(Logged("Font\\3.fnt"));
}

TEST_F(FontTest, RecordsOutsideTheTablesAreSkippedAndLogged) {
    Content::FontFile file = TestFont();
    // Bad records go to the front so that they are numbered 0 and 1 in the log, and so that A and
    // B prove that loading continues after a skipped record.
    file.glyphs.insert(file.glyphs.begin(), {0xFFFF, 0, 0, 50, 0, 0, 0, 4, 4});
    file.glyphs.insert(file.glyphs.begin() + 1, {u'C', 5, 0, 50, 0, 0, 0, 4, 4});
    auto font = Load(file);
    ASSERT_TRUE(font);
    EXPECT_TRUE(Logged("Font\\3.fnt: glyph record 0 skipped: code 65535 is outside the glyph table"));
    EXPECT_TRUE(Logged("Font\\3.fnt: glyph record 1 skipped: page 5 is not among its 1 pages"));
    // A and B give 10 + 12 = 22; the skipped C would have added 50.
    EXPECT_EQ(font->GetTextWidth(L"ABC"), 22.0f);
}

// The page count is the file's word: the pages are looked for only while
// the pack holds them, so a count of thousands cannot stall the start.
TEST_F(FontTest, AFontClaimingThousandsOfPagesLooksOnlyForThePagesThePackHolds) {
    Content::FontFile file = TestFont();
    file.pageCount = 30000;
    // Page 29999 is the last one within the claimed count, so this record passes the check that
    // drops a page number outside the count.
    file.glyphs.push_back({u'C', 29999, 0, 7, 15, 0, 0, 4, 4});
    auto font = Load(file);
    ASSERT_TRUE(font);
    EXPECT_TRUE(
        Logged("Font\\3.fnt claims 30000 pages; page 1 is not in the pack, so the later ones are not looked for"));
    // A glyph on a page the pack lacks keeps its metrics.
    EXPECT_EQ(font->GetTextWidth(L"C"), 7.0f);
}

TEST_F(FontTest, TruncatedGlyphRecordsStopTheLoad) {
    Content::Bytes bytes = Content::WriteFontFile(TestFont());
    // Five bytes fewer leave the last record incomplete. The load still succeeds and keeps what
    // was read in full, so only A's advance of 10 counts below.
    bytes.resize(bytes.size() - 5);  // the second record is cut
    AddFile(Content::FontFileName(5), bytes);
    THolder<IFont> font(new HGENS::CFont());
    ASSERT_TRUE(font->Load(5));
    EXPECT_TRUE(Logged("Font\\5.fnt ends after 1 of 2 glyph records"));
    EXPECT_EQ(font->GetTextWidth(L"AB"), 10.0f);
}

TEST_F(FontTest, PrintfCutsAt255Units) {
    auto font = Load(TestFont());
    ASSERT_TRUE(font);
    font->Printf(0, 0, L"%ls%d", L"AB", 7);
    // The text is "AB7", but the digit has no glyph, so two quads are drawn.
    EXPECT_EQ(Quads().size(), 2u);
    ClearQuads();
    const std::wstring many(300, L'A');
    font->Printf(0, 0, L"%ls", many.c_str());
    // This is an upper limit only: a formatter that yields less, or nothing, when the text is too
    // long passes as well.
    EXPECT_LE(Quads().size(), 255u);
}

}  // namespace
}  // namespace QX::Testing
