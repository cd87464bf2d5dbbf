/*
 * Loads a bitmap font from its binary file into a flat glyph table and draws text from it, one
 * sprite per glyph. Load fills the line metrics, the page textures and the glyphs; measuring and
 * drawing then look up each unit and move a pen by the same step, which keeps widths and drawn
 * positions in agreement. Render places text through the caller's transform, while RenderAt uses
 * the scale and rotation stored in the font and also serves Printf. Colour, opacity and blend mode
 * are put on a glyph's sprite just before it is drawn, so changing them needs no reload.
 */
#include "framework/media/Font.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <string>

#include "framework/core/EngineRef.h"
#include "framework/core/FieldReader.h"
#include "framework/media/BlobReader.h"

namespace QX::HGENS {
namespace {

constexpr const char* kMagic = "HGEFN10";
constexpr unsigned kGlyphRecordBytes = 18;
constexpr std::size_t kPrintfUnits = 256;

// p[1] is read only after p[0] has proved to be a backslash, so at the end of a text the test
// looks no further than the terminator.
bool IsLineBreak(const wchar_t* p) { return p[0] == L'\\' && p[1] == L'n'; }

// Fields of a file that ends early read as zero.
int ReadUInt16BE(CFieldReader& reader) {
    int value = 0;
    reader.UInt16BE(value);
    return value;
}

int ReadInt16BE(CFieldReader& reader) {
    int value = 0;
    reader.Int16BE(value);
    return value;
}

// More pages than a font of the game has; a bound on a prefetch's walk.
constexpr int kMaxPrefetchedPages = 64;

// Formats that use fewer numbers ignore the rest. A name over 127 characters is cut, not written
// past the buffer. Example: font 7, page 2 gives "Font\7\7_002".
std::string FormatName(const char* format, int a, int b = 0, int c = 0) {
    char name[128];
    std::snprintf(name, sizeof name, format, a, b, c);
    return name;
}

}  // namespace

// The distance counts, not its sign: left -1 and advanceTo 9 give 10, and so do 9 and -1.
float tagChar::Advance() const { return static_cast<float>(std::abs(advanceTo - left)); }

CFont::CFont() : m_glyphs(kGlyphCount) {}

// Null both for a unit past the table and for one the font file gave no glyph, so callers need a
// single test.
const tagChar* CFont::Glyph(wchar_t unit) const {
    const auto index = static_cast<std::uint32_t>(unit);
    return index < kGlyphCount ? m_glyphs[index].Get() : nullptr;
}

// Measuring and drawing both go through here; a change made in only one of them would break the
// alignment. Advance 10, tracking 2 and extra advance 1 give 13. The tracking is added after the
// last glyph of a line too.
float CFont::Step(const tagChar& glyph) const {
    return glyph.Advance() + static_cast<float>(m_tracking) + static_cast<float>(m_extraAdvance);
}

// For a width of 100, right gives -100, centre -50, and any other value 0, as for left.
float CFont::AlignX(int horizontal, float width) {
    if (horizontal == kAlignRight) return -width;
    if (horizontal == kAlignCenter) return -width * 0.5f;
    return 0.0f;
}

float CFont::GetHeight() { return static_cast<float>(std::abs(m_topLine - m_bottomLine)); }

int CFont::GetAscent() { return std::abs(m_topLine - m_baseline); }

// Modes 0 and 2 blend alike, but 0 also resets the colour to white. The opacity is kept in every
// mode, and an unknown mode changes nothing.
void CFont::SetBlendMode(int mode) {
    switch (mode) {
        case 0:
            m_blend = BLEND_COLORMUL | BLEND_ALPHABLEND;
            m_color = hgeColor(1.0f, 1.0f, 1.0f, 1.0f);
            break;
        case 1: m_blend = BLEND_COLORADD | BLEND_ALPHABLEND; break;
        case 2: m_blend = BLEND_COLORMUL | BLEND_ALPHABLEND; break;
        case 3: m_blend = BLEND_COLORADD | BLEND_ALPHAADD; break;
        case 4: m_blend = BLEND_COLORMUL | BLEND_ALPHAADD; break;
        default: break;
    }
}

void CFont::SetRotation(float radians) {
    m_rotation = radians;
    m_sine = std::sin(radians);
    m_cosine = std::cos(radians);
}

// Measures one line only, up to the first break or the end, so the drawing methods can pass the
// start of any line. Units without a glyph add nothing. The text must not be null.
float CFont::GetTextWidth(const wchar_t* text) {
    float width = 0.0f;
    for (const wchar_t* p = text; *p && !IsLineBreak(p); ++p)
        if (const tagChar* glyph = Glyph(*p)) width += Step(*glyph);
    return width;
}

float CFont::GetMaxLineWidth(const wchar_t* text) {
    // Only units with a glyph are looked at, so a line break is seen only
    // when the backslash has a glyph.
    float widest = 0.0f, line = 0.0f;
    for (const wchar_t* p = text; *p; ++p) {
        const tagChar* glyph = Glyph(*p);
        if (!glyph) continue;
        if (IsLineBreak(p)) {
            widest = std::max(widest, line);
            line = 0.0f;
            // Steps over the 'n'; the loop's own increment then leaves the pair behind.
            ++p;
            continue;
        }
        line += Step(*glyph);
    }
    // The last line has no break after it, so it is compared here.
    return std::max(widest, line);
}

// The alpha comes from the opacity alone; the alpha of the font's colour is dropped. Both drawing
// methods call this for each glyph, since sprites keep whatever colour they were given last.
void CFont::PrepareSprite(CHGESprite& sprite) const {
    const hgeColor color(m_color.r, m_color.g, m_color.b, m_opacity);
    sprite.SetColor(color.GetARGB());
    sprite.SetBlendMode(m_blend);
}

void CFont::Render(const CTransform& transform, const wchar_t* text, int horizontal, int vertical, int lines) {
    if (!text) return;
    // The offset of the first line. With height 20 and ascent 16, 0x10 gives 4 and 0x20 gives 16;
    // 0x40 gives 2 for one line and -18 for three. Any other value leaves 0.
    float y = 0.0f;
    if (vertical == 0x10)
        y = GetHeight() - static_cast<float>(GetAscent());
    else if (vertical == 0x20)
        y = static_cast<float>(GetAscent());
    else if (vertical == 0x40)
        y = (static_cast<float>(GetAscent()) + GetHeight() * static_cast<float>(lines - 2)) * -0.5f;
    float x = std::floor(AlignX(horizontal, GetTextWidth(text)));
    y = std::floor(y);

    // Scales first, then rotates about the transform's position. With scale 2, position (100, 50),
    // sine 1 and cosine 0, the point (10, 0) lands on (100, 70). The pen itself stays in unscaled
    // units, so the rounding below acts before the transform.
    const auto map = [&transform](float u, float v, float& outX, float& outY) {
        const float su = transform.scale.x * u, sv = transform.scale.y * v;
        outX = transform.position.x + transform.cosine * su - transform.sine * sv;
        outY = transform.position.y + transform.sine * su + transform.cosine * sv;
    };
    for (const wchar_t* p = text; *p; ++p) {
        if (IsLineBreak(p)) {
            y = std::floor(y + GetHeight() + static_cast<float>(m_spacing));
            // Each line is aligned by its own width, measured from just past the two characters of
            // the break.
            x = std::floor(AlignX(horizontal, GetTextWidth(p + 2)));
            ++p;
            continue;
        }
        const tagChar* glyph = Glyph(*p);
        if (!glyph) continue;
        if (CHGESprite* sprite = glyph->sprite.Get()) {
            const float left = x - std::floor(static_cast<float>(glyph->left));
            const float right = left + std::floor(sprite->GetWidth());
            const float top = y - std::floor(static_cast<float>(glyph->top));
            const float bottom = top + std::floor(sprite->GetHeight());
            PrepareSprite(*sprite);
            // Corners run from top left by way of top right and bottom right to bottom left, the
            // order in which Render4V takes them.
            float c[8];
            map(left, top, c[0], c[1]);
            map(right, top, c[2], c[3]);
            map(right, bottom, c[4], c[5]);
            map(left, bottom, c[6], c[7]);
            sprite->Render4V(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        }
        x += Step(*glyph);
    }
}

void CFont::RenderAt(float x, float y, const wchar_t* text, int horizontal) {
    if (!text) return;
    // Glyph widths are unscaled, so every horizontal distance is multiplied by the scale before it
    // joins the pen.
    float penX = x + AlignX(horizontal, GetTextWidth(text)) * m_scaleX;
    float penY = y;
    for (const wchar_t* p = text; *p; ++p) {
        if (IsLineBreak(p)) {
            penY += (GetHeight() + static_cast<float>(m_spacing)) * m_scaleY;
            penX = x + AlignX(horizontal, GetTextWidth(p + 2)) * m_scaleX;
            ++p;
            continue;
        }
        const tagChar* glyph = Glyph(*p);
        if (!glyph) continue;
        if (CHGESprite* sprite = glyph->sprite.Get()) {
            float gx = penX - static_cast<float>(glyph->left) * m_scaleX;
            float gy = penY - static_cast<float>(glyph->top);
            // At scale 1 the glyph is put on whole pixels. Other scales keep the fraction, since
            // the glyph sizes are fractional there as well.
            if (m_scaleX == 1.0f) gx = std::trunc(gx);
            if (m_scaleY == 1.0f) gy = std::trunc(gy);
            // Turns the glyph's place about (x, y), the point the text was asked for, and RenderEx
            // turns the picture by the same angle, so the line rotates as one piece.
            if (m_rotation != 0.0f) {
                const float dx = gx - x, dy = gy - y;
                gx = x + dx * m_cosine - dy * m_sine;
                gy = y + dx * m_sine + dy * m_cosine;
            }
            PrepareSprite(*sprite);
            sprite->RenderEx(gx, gy, m_rotation, m_scaleX, m_scaleY);
        }
        penX += Step(*glyph) * m_scaleX;
    }
}

void CFont::Printf(float x, float y, const wchar_t* format, ...) {
    wchar_t buffer[kPrintfUnits];
    va_list args;
    va_start(args, format);
    // A result that does not fit is cut: the buffer keeps what was written.
    std::vswprintf(buffer, kPrintfUnits, format, args);
    va_end(args);
    // Guarantees an end for RenderAt even when the result did not fit; at most 255 units are
    // drawn.
    buffer[kPrintfUnits - 1] = L'\0';
    RenderAt(x, y, buffer, kAlignLeft);
}

int CFont::PrefetchPages(int number) {
    // The page count is in the font file; the pages are numbered from 0 on.
    int page = 0;
    // The bound is tested first, so no page beyond it is tried. The walk ends at the first page
    // that fails, whose number equals the count of pages found.
    while (page < kMaxPrefetchedPages &&
           CTexture(std::string(), FormatName("Font\\%d\\%d_%03d", number, number, page)).Prefetch())
        ++page;
    return page;
}

bool CFont::Load(int number) {
    const std::string fileName = FormatName("Font\\%d.fnt", number);
    CBlobReader blob;
    if (!blob.Open(fileName.c_str())) return false;
    CEngineRef hge;
    hge->System_Log("%s", fileName.c_str());
    CFieldReader reader(blob, EMissingBytes::Zero);

    std::string magic;
    reader.String(magic);
    // Up to here nothing in the font has changed, so a missing file or a wrong mark leaves it as
    // it was. From here on the result is true, even when glyph records are cut short or skipped.
    if (magic != kMagic) return false;

    m_bottomLine = ReadInt16BE(reader);
    m_baseline = ReadInt16BE(reader);
    m_topLine = ReadInt16BE(reader);
    m_extraAdvance = ReadInt16BE(reader);
    // A negative count gives no pages, and then every glyph record is skipped for naming a page
    // outside the list.
    const int pageCount = ReadInt16BE(reader);
    m_pages.clear();
    // The count comes from the file: the pages are looked for only as far as
    // the pack holds them, so a count of thousands costs one miss. The pages
    // after it stay empty; their glyphs keep their metrics.
    bool looking = true;
    for (int page = 0; page < pageCount; ++page) {
        const std::string pageName = FormatName("Font\\%d\\%d_%03d", number, number, page);
        THolder<CTexture> texture(new CTexture(pageName, pageName));
        if (looking) texture->Load();
        if (looking && texture->GetHandle() == 0) {
            looking = false;
            if (page + 1 < pageCount)
                hge->System_Log("%s claims %d pages; page %d is not in the pack, so the later ones are not looked for",
                                fileName.c_str(), pageCount, page);
        }
        // Textures that were not loaded are stored too, so that a page number in a glyph record
        // stays the index into this list.
        m_pages.push_back(texture);
    }

    const unsigned glyphCount = ReadUInt16BE(reader);
    for (unsigned i = 0; i < glyphCount; ++i) {
        // A record is nine 16-bit fields, 18 bytes. Missing bytes would read as zero, so without
        // this test a cut record would become a glyph made partly of zeros.
        if (reader.Remaining() < kGlyphRecordBytes) {
            hge->System_Log("%s ends after %u of %u glyph records", fileName.c_str(), i, glyphCount);
            break;
        }
        const auto code = static_cast<std::uint16_t>(ReadUInt16BE(reader));
        const auto page = static_cast<std::uint16_t>(ReadUInt16BE(reader));
        THolder<tagChar> glyph(new tagChar());
        glyph->left = ReadInt16BE(reader);
        glyph->advanceTo = ReadInt16BE(reader);
        glyph->top = ReadInt16BE(reader);
        // Separate declarators are evaluated in order, so x is read before y. The whole record is
        // read before any check can skip it, which leaves the reader at the start of the next one.
        const float x = ReadInt16BE(reader), y = ReadInt16BE(reader);
        const float w = ReadInt16BE(reader), h = ReadInt16BE(reader);
        // A code of 0xFFFF lies past the glyph table, and a page past the
        // page list names no texture: such records come only from damaged files.
        if (code >= kGlyphCount) {
            hge->System_Log("%s: glyph record %u skipped: code %u is outside the glyph table", fileName.c_str(), i,
                            code);
            continue;
        }
        if (page >= m_pages.size()) {
            hge->System_Log("%s: glyph record %u skipped: page %u is not among its %zu pages", fileName.c_str(), i, page,
                            m_pages.size());
            continue;
        }
        glyph->sprite = new CHGESprite(m_pages[page]->GetHandle(), x, y, w, h);
        // When a code comes twice, the later record replaces the earlier glyph.
        m_glyphs[code] = glyph;
    }
    return true;
}

}  // namespace QX::HGENS
