/*
 * Turns a book page by bending a textured mesh. CaptureTextures draws each side's animation into a
 * render target and stores the result in a texture, with the alpha taken from a mask; SetCurl then
 * places and shades the mesh nodes for a given stage of the turn. Draw renders that one mesh twice
 * with opposite culling, so that each face shows its own texture. Nothing is drawn until a capture
 * has succeeded, and because a capture flattens the mesh, SetCurl has to be called again after it.
 */
#include "game/screens/effects/PaperEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "framework/core/HgeColor.h"
#include "framework/media/HgeDistortionMesh.h"
#include "framework/media/ResourceCache.h"

namespace {

// A curl never rolls up more than 100 pi pixels.
constexpr float kMaxCurl = 314.15927f;
// Where a new sheet lies until the book sets its layer.
constexpr int kSheetLayer = 5;
constexpr int kCullNone = 1;
constexpr int kCullClockwise = 2;
constexpr int kCullCounterClockwise = 3;

// The texel's colour from a read-back pixel at the screen's depth; false for
// a depth the book does not draw in.
bool PixelColour(std::uint32_t pixel, int depth, std::uint32_t& rgb) {
    if (depth == 32) {
        rgb = pixel & 0xFFFFFFu;
        return true;
    }
    if (depth == 16) {
        // A 16-bit screen keeps 5, 6 and 5 bits of red, green and blue.
        rgb = pixel & 0xF8FCF8u;
        return true;
    }
    return false;
}

}  // namespace

// The angles are kept only as sines and cosines, as SetCurl needs them for many nodes. hgeCreate
// takes a reference to the engine, which the destructor has to give back.
CPaperEffect::CPaperEffect(float rotation, float startAngle, float endAngle, QX::TRect<int> rect)
    : CPlainDrawable(kSheetLayer, rect),
      m_rotation(rotation),
      m_sinRotation(std::sin(rotation)),
      m_cosRotation(std::cos(rotation)),
      m_sinStart(std::sin(startAngle)),
      m_cosStart(std::cos(startAngle)),
      m_sinEnd(std::sin(endAngle)),
      m_cosEnd(std::cos(endAngle)),
      m_engine(hgeCreate(HGE_VERSION)),
      m_mesh(std::make_unique<hgeDistortionMesh>(kGridSize, kGridSize)) {}

// Textures and mesh go first, while the engine reference is still held; Release comes last.
CPaperEffect::~CPaperEffect() {
    if (m_engine) {
        if (m_frontTexture) m_engine->Texture_Free(m_frontTexture);
        if (m_backTexture) m_engine->Texture_Free(m_backTexture);
    }
    m_mesh.reset();
    if (m_engine) m_engine->Release();
}

// The texture is created on the first capture of a side and written over by later ones. The side
// number serves only the log.
bool CPaperEffect::CaptureSide(const QX::AnimationHolder& page, int maskId, HTEXTURE& texture, int side) {
    if (!texture) {
        texture = m_engine->Texture_Create(kTextureSize, kTextureSize);
        if (!texture) {
            m_engine->System_Log("CPaperEffect:[ERR]texture %d not created", side);
            return false;
        }
        m_engine->System_Log("CPaperEffect:texture %d create", side);
    }
    const HTEXTURE mask = QX::HGENS::CResourceCache::GetInstance()->GetTexture(maskId);
    // This overwrites the size from an earlier side, so when both are captured the back page's
    // size sets the mesh's texture rectangle.
    MeasurePage(page);
    // Brings the page's drawables up to date without advancing its animation, since
    // RenderAnimation only draws them.
    page->Update(0.0f);
    m_engine->System_Log("CPaperEffect:ctart writing texture %d", side);
    if (!WritePageTexture(mask, texture, page)) {
        m_engine->System_Log(side == 1 ? "writing texture error" : "[ERR]writing texture error");
        return false;
    }
    m_engine->System_Log("CPaperEffect:end writing texture %d", side);
    return true;
}

bool CPaperEffect::CaptureTextures(QX::AnimationHolder front, QX::AnimationHolder back, int frontMask,
                                   int backMask) {
    // Cleared first, so any failure below leaves the sheet undrawn instead of showing half-updated
    // sides.
    m_ready = false;
    if (!m_engine) return false;
    // An empty holder skips its side and keeps whatever texture that side had; a front that fails
    // ends the capture before the back is tried.
    if (front && !CaptureSide(front, frontMask, m_frontTexture, 1)) return false;
    if (back && !CaptureSide(back, backMask, m_backTexture, 2)) return false;
    if (!m_frontTexture && !m_backTexture) {
        m_engine->System_Log("CPaperEffect:[ERR]not texture loading");
        return false;
    }
    m_mesh->SetTexture(m_frontTexture ? m_frontTexture : m_backTexture);
    m_mesh->SetTextureRect(0.0f, 0.0f, static_cast<float>(m_pageWidth), static_cast<float>(m_pageHeight));
    m_mesh->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE);
    // Resets every node to white, to depth 0.5 and to its flat grid position, which discards the
    // shape of the last SetCurl.
    m_mesh->Clear(0xFFFFFFFFu, 0.5f);
    m_ready = true;
    return true;
}

void CPaperEffect::MeasurePage(const QX::AnimationHolder& page) {
    const QX::TRect<int> bounds = page->GetBoundingRect();
    m_pageWidth = bounds.right - bounds.left;
    m_pageHeight = bounds.bottom - bounds.top;
}

// Renders the page into a temporary target, reads the pixels back and joins their colour with the
// mask's alpha. Once the target exists every path runs to the end, where it is freed, so no early
// return may be added in between.
bool CPaperEffect::WritePageTexture(HTEXTURE mask, HTEXTURE texture, const QX::AnimationHolder& page) {
    if (!m_engine) return false;
    const int width = m_engine->Texture_GetWidth(texture);
    const int height = m_engine->Texture_GetHeight(texture);
    const int maskWidth = m_engine->Texture_GetWidth(mask);
    const int maskHeight = m_engine->Texture_GetHeight(mask);
    if (width <= 0 || height <= 0) {
        m_engine->System_Log("CPaperEffect:[ERR]texture is null size");
        return false;
    }
    const HTARGET target = m_engine->Target_Create(kTextureSize, kTextureSize, false);
    if (!target) {
        m_engine->System_Log("CPaperEffect:[ERR]render target not created");
        return false;
    }
    m_engine->System_Log("render target create");
    // The page is drawn between frames, outside the frame's own scene.
    const bool drawn = m_engine->Gfx_BeginScene(target);
    if (drawn) {
        m_engine->Gfx_Clear(0);
        if (page) RenderAnimation(page);
        m_engine->Gfx_EndScene();
    }
    bool ok = false;
    // The buffer is a member so that its memory is reused by the next capture.
    m_pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::vector<std::uint32_t>& pixels = m_pixels;
    if (!drawn) {
        // A sheet without its page would turn blank.
        m_engine->System_Log("CPaperEffect:[ERR]render target scene not begun");
    } else if (!m_engine->Target_GetTexture(target)) {
        m_engine->System_Log("CPaperEffect:[ERR]render target texture not created");
    } else if (!m_engine->Target_ReadPixels(target, pixels.data(), width, height)) {
        m_engine->System_Log("CPaperEffect:[ERR]not copy rect");
    } else {
        const std::uint32_t* maskTexels = m_engine->Texture_Lock(mask, true);
        std::uint32_t* texels = maskTexels ? m_engine->Texture_Lock(texture, false) : nullptr;
        if (!maskTexels || !texels) {
            // The mask may already be locked when the texture's lock fails, so it is released
            // here.
            if (maskTexels) m_engine->Texture_Unlock(mask);
            m_engine->System_Log("CPaperEffect:[ERR]texture or(and) not mask Texture_Lock");
        } else {
            // Only inside both: a mask larger than the texture is cut, a
            // smaller one leaves the rest of the texture as it was.
            const int rows = std::min(maskHeight, height);
            const int columns = std::min(maskWidth, width);
            const int depth = m_engine->System_GetStateInt(HGE_SCREENBPP);
            long written = 0;
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < columns; ++x) {
                    std::uint32_t rgb = 0;
                    // Texture and mask can differ in width, so each has its own row step: column 3
                    // of row 2 is texel 515 in a mask 256 wide.
                    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x);
                    if (!PixelColour(pixels[at], depth, rgb)) continue;
                    const std::uint32_t alpha =
                        maskTexels[static_cast<std::size_t>(y) * static_cast<std::size_t>(maskWidth) +
                                   static_cast<std::size_t>(x)] &
                        0xFF000000u;
                    // The mask decides the page's outline and the page its colour: mask texel
                    // 0x80FFFFFF over page colour 0x12345F gives 0x8012345F.
                    texels[at] = alpha | rgb;
                    ++written;
                }
            }
            m_engine->Texture_Unlock(texture);
            m_engine->Texture_Unlock(mask);
            // A page written nowhere would turn as an invisible sheet.
            if (written == 0) {
                m_engine->System_Log("CPaperEffect:[ERR]no texel written (mask %dx%d, screen depth %d)", maskWidth,
                                     maskHeight, depth);
            }
            ok = written > 0;
        }
    }
    m_engine->Target_Free(target);
    return ok;
}

// Draws an animation and, depth first, everything hosted inside it. A host is drawn before its
// guests, so they appear on top of it; the inner loop ends at the first index without one.
void CPaperEffect::RenderAnimation(const QX::AnimationHolder& animation) {
    const int count = animation->GetDrawableCount();
    for (int i = 0; i < count; ++i) {
        const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> drawable = animation->GetDrawable(i);
        if (!drawable) continue;
        drawable->Render();
        const QX::HostHolder host(drawable);
        if (!host) continue;
        for (int j = 0; QX::AnimationHolder hosted = host->GetSubstituted(j); ++j) RenderAnimation(hosted);
    }
}

// Rolls the sheet up for stage p, from 0 lying flat to 1 turned over. Nodes behind the fold line
// stay put, those just past it bulge into the curl, and those beyond the curl lie mirrored. Node
// positions come from m_rect, not from the captured page's size. It does not write m_progress,
// which Draw relies on.
bool CPaperEffect::SetCurl(float p) {
    const float w = static_cast<float>(m_rect.right - m_rect.left);
    const float h = static_cast<float>(m_rect.bottom - m_rect.top);
    // The turning direction is a blend of the start and end directions, each built as (sin, cos),
    // so an angle of 0 points down the y axis.
    float dx = (1.0f - p) * m_sinStart + p * m_sinEnd;
    float dy = (1.0f - p) * m_cosStart + p * m_cosEnd;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Opposite start and end directions can cancel out midway; the x axis is then used, avoiding a
    // division by zero.
    const float nx = length > 0.0f ? dx / length : 1.0f;
    const float ny = length > 0.0f ? dy / length : 0.0f;
    const float cx = nx >= 0.0f ? w / 2 : -w / 2;
    const float cy = ny >= 0.0f ? h / 2 : -h / 2;
    // The fold starts at the edge or corner the direction points to and moves across the sheet
    // with p. For w = 200 and direction (1, 0), px goes from 100 at p = 0 through 0 at p = 0.5 to
    // -100 at p = 1.
    const float px = cx - p * w * nx;
    const float py = cy - p * w * ny;
    const float curl = std::min(w / 2 + px, kMaxCurl);
    // Flattens the bulge as the turn ends; the max keeps the root valid for p above 1.
    const float s = std::sqrt(std::max(1.0f - p, 0.0f));
    const float fold = nx * px + ny * py;
    for (int i = 0; i < m_columns; ++i) {
        for (int j = 0; j < m_rows; ++j) {
            // Nodes are spread evenly with the sheet's centre as origin, so the first column is at
            // -w/2 and the last at w/2.
            float qx = static_cast<float>(i) / static_cast<float>(m_columns - 1) * w - w / 2;
            float qy = static_cast<float>(j) / static_cast<float>(m_rows - 1) * h - h / 2;
            const float d = nx * qx + ny * qy - fold;
            // A flat node is unshaded: a sheet that lies down again after a
            // backward turn keeps no shading of its last curl.
            if (d < 0.0f) m_mesh->SetColor(i, j, 0xFFFFFFFFu);
            if (d >= 0.0f) {
                // Splits the node into its distance d from the fold and its position t along it;
                // (fx, fy) is its foot on the fold line.
                const float t = (qx - px) * -ny + (qy - py) * nx;
                const float fx = px - ny * t;
                const float fy = py + nx * t;
                // As d is not negative here, passing this test means curl is above zero, so the
                // division is sound. With w = 200, direction (1, 0) and p = 0.5, curl is 100; a
                // node at qx = 50 has k of about 0.71, is shaded to about 0.5 grey and moves to
                // about 22.5.
                if (d < curl) {
                    const float k = std::sin(std::numbers::pi_v<float> * d / curl) * s;
                    const float grey = 1.0f - 0.99f * k * k;
                    m_mesh->SetColor(i, j, hgeColor(grey, grey, grey, 1.0f).GetARGB());
                    qx = fx + nx * (curl * k / std::numbers::pi_v<float>);
                    qy = fy + ny * (curl * k / std::numbers::pi_v<float>);
                } else {
                    m_mesh->SetColor(i, j, 0xFFFFFFFFu);
                    // Past the curl the paper lies back over the sheet. At p = 1 the curl is 0, so
                    // with the same sizes the right edge at 100 lands at -300, mirrored about the
                    // left edge.
                    qx = fx - nx * (d - curl);
                    qy = fy - ny * (d - curl);
                }
            }
            const float x = qx * m_cosRotation - qy * m_sinRotation;
            const float y = qx * m_sinRotation + qy * m_cosRotation;
            // The position is taken from the mesh's origin, not from the node's own place, so the
            // sheet is centred on the point Draw passes to Render.
            m_mesh->SetDisplacement(i, j, x, y, HGEDISP_TOPLEFT);
        }
    }
    return true;
}

// HGE batches primitives and sends them when the type changes. A line of no length forces out the
// waiting quads, which would otherwise be drawn under a cull mode set later.
void CPaperEffect::Flush() { m_engine->Gfx_RenderLine(0.0f, 0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, 0.5f); }

// Where the sheet has folded over, its quads wind the other way, so the cull mode picks which face
// a pass draws. At progress 0 only the front pass runs, at 1 only the back pass.
void CPaperEffect::Draw() {
    if (!m_visible || !m_ready || !m_engine) return;
    const float x = static_cast<float>((m_rect.left + m_rect.right) / 2);
    const float y = static_cast<float>((m_rect.top + m_rect.bottom) / 2);
    Flush();
    if (m_progress != 1.0f) {
        m_engine->Gfx_SetCullMode(kCullCounterClockwise);
        m_mesh->SetTexture(m_frontTexture);
        m_mesh->Render(x, y);
        Flush();
    }
    if (m_progress != 0.0f) {
        m_engine->Gfx_SetCullMode(kCullClockwise);
        m_mesh->SetTexture(m_backTexture);
        m_mesh->Render(x, y);
        Flush();
    }
    // Culling is switched off again so that whatever is drawn next is not affected.
    m_engine->Gfx_SetCullMode(kCullNone);
}

PaperEffectHolder CreatePaperEffect(float rotation, float startAngle, float endAngle, QX::TRect<int> rect) {
    return PaperEffectHolder(new CPaperEffect(rotation, startAngle, endAngle, rect));
}
