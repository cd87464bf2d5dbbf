#pragma once
// One paper sheet of the recipe book: two captured page pictures, the front
// and the back, drawn on a 16 x 16 mesh bent by a page curl. Progress 0 lies
// flat on the right-hand half with the front up; progress 1 lies turned over
// about its left edge on the left-hand half with the back up. A page picture
// is rendered into a render target, read back and written into a 512 x 512
// texture whose alpha comes from a mask texture, so that the sheet has the
// page's outline.

#include <memory>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/PlainDrawable.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"

class hgeDistortionMesh;

class CPaperEffect : public QX::CPlainDrawable {
public:
    static constexpr int kGridSize = 16;
    static constexpr int kTextureSize = 512;

    CPaperEffect(float rotation, float startAngle, float endAngle, QX::TRect<int> rect);
    ~CPaperEffect() override;
    CPaperEffect(const CPaperEffect&) = delete;
    CPaperEffect& operator=(const CPaperEffect&) = delete;

    // Captures the pages (an empty holder leaves that side as it was) and
    // prepares the mesh; the masks are texture ids of the resource cache.
    // False, logged, when a texture, the render target or a copy fails.
    bool CaptureTextures(QX::AnimationHolder front, QX::AnimationHolder back, int frontMask, int backMask);
    // Lays the mesh out for a progress; the owner stores the same value with
    // SetProgress, which Draw reads.
    bool SetCurl(float p);
    void SetProgress(float p) { m_progress = p; }
    float GetProgress() const { return m_progress; }
    void SetLayer(int layer) { m_layer = layer; }

    // The front pass where the sheet keeps its winding, the back pass where
    // it is turned over; nothing while not visible or not ready.
    void Draw() override;

    // Renders the page into a target and writes its colours, with the mask's
    // alpha, into the texture; only the part inside both the mask and the
    // texture is written. False when nothing could be written.
    bool WritePageTexture(HTEXTURE mask, HTEXTURE texture, const QX::AnimationHolder& page);

    bool IsReady() const { return m_ready; }
    HTEXTURE GetFrontTexture() const { return m_frontTexture; }
    HTEXTURE GetBackTexture() const { return m_backTexture; }
    const hgeDistortionMesh& GetMesh() const { return *m_mesh; }
    int GetPageWidth() const { return m_pageWidth; }
    int GetPageHeight() const { return m_pageHeight; }

private:
    // One side: creates its texture when needed and writes the page into it.
    bool CaptureSide(const QX::AnimationHolder& page, int maskId, HTEXTURE& texture, int side);
    void MeasurePage(const QX::AnimationHolder& page);
    // Draws the animation's drawables in list order, and what they host.
    static void RenderAnimation(const QX::AnimationHolder& animation);
    // A zero-length line: the engine submits what it has batched, so a cull
    // mode applies only to what is drawn after it.
    void Flush();

    float m_rotation;
    float m_sinRotation, m_cosRotation;
    float m_progress = 0.0f;
    float m_sinStart, m_cosStart;
    float m_sinEnd, m_cosEnd;
    HGE* m_engine;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    HTEXTURE m_frontTexture = 0;
    HTEXTURE m_backTexture = 0;
    std::unique_ptr<hgeDistortionMesh> m_mesh;
    int m_rows = kGridSize;
    int m_columns = kGridSize;
    bool m_ready = false;
    // The page read back from its target; kept between captures, as every
    // page has the same size and a page turn captures two.
    std::vector<std::uint32_t> m_pixels;
};

using PaperEffectHolder = QX::THolder<CPaperEffect>;

PaperEffectHolder CreatePaperEffect(float rotation, float startAngle, float endAngle, QX::TRect<int> rect);
