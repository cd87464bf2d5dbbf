#pragma once
// Drawing: quads, lines and point sprites collected into one vertex batch
// and sent with one draw call per run of equal state (primitive, texture,
// blend mode). Anything that changes how the batch would draw (clipping,
// culling, addressing, the framebuffer) sends it first.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/common/DrawGeometry.h"
#include "engine/gl/GlApi.h"
#include "framework/core/Hge.h"

namespace Engine {

// Where the logical picture lies inside a window or drawable of some size.
struct SLetterbox {
    float x = 0;
    float y = 0;
    float scale = 1;
    float width = 0;   // scaled picture size
    float height = 0;

    static SLetterbox Fit(int logicalWidth, int logicalHeight, int outerWidth, int outerHeight);
};

class CGlRenderer {
public:
    explicit CGlRenderer(SGlApi& gl) : m_gl(gl) {}
    CGlRenderer(const CGlRenderer&) = delete;
    CGlRenderer& operator=(const CGlRenderer&) = delete;

    // Needs a current context; false with `error` set.
    bool Create(std::string& error);
    void Destroy();

    // Makes `framebuffer` of this size the one drawn into. Clipping stays
    // as the caller sets it.
    void BindFramebuffer(GLuint framebuffer, int width, int height);

    void Clear(std::uint32_t color);
    // `texture` is a GL texture name or 0.
    void AddQuad(const hgeQuad& quad, GLuint texture);
    void AddLine(float x1, float y1, float x2, float y2, std::uint32_t color);
    void AddPoints(GLuint texture, int blend, const hgePointSprite* points, int count);

    void SetClipping(int x, int y, int w, int h);
    void SetTransform(const STransform& transform) { m_transform = transform; }
    const STransform& Transform() const { return m_transform; }
    void SetCullMode(int mode);
    void SetTextureClamp(bool clamp);

    // Sends what is batched.
    void Flush();
    // Sends what is batched before textures are deleted.
    void ForgetTextures();
    // Draw calls sent since the counter was last read (for measuring).
    int TakeDrawCalls();

private:
    struct SVertex {
        float x, y;
        std::uint32_t color;
        float u, v;
    };
    enum class EPrimitive { Triangles, Lines };

    struct SProgram {
        GLuint id = 0;
        GLint scaleUniform = -1;
        float scaleX = 0, scaleY = 0;  // the last framebuffer scale it was given
    };
    static constexpr int kTextured = 1;
    static constexpr int kColorAdd = 2;
    static constexpr int kVariants = 4;

    bool CreateProgram(int variant, std::string& error);
    void Prepare(EPrimitive primitive, GLuint texture, int blend, size_t vertices);
    void ApplyClipping();

    SGlApi& m_gl;
    SProgram m_programs[kVariants];
    int m_currentProgram = -1;
    float m_scaleX = 1, m_scaleY = 1;
    GLuint m_vertexArray = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    GLuint m_samplers[2] = {};  // wrap, clamp

    std::vector<SVertex> m_vertices;
    EPrimitive m_primitive = EPrimitive::Triangles;
    GLuint m_texture = 0;
    int m_blend = BLEND_DEFAULT;

    int m_width = 0;
    int m_height = 0;
    int m_clip[4] = {};  // x, y, w, h; w 0 means no clipping
    int m_cullMode = 1;
    bool m_clamp = false;
    STransform m_transform;
    int m_drawCalls = 0;

    // What the context is known to hold, so that equal state is not sent again.
    size_t m_streamOffset = 0;
    GLuint m_boundTexture = 0;
    bool m_blendAlpha = false;
    bool m_blendSet = false;
};

}  // namespace Engine
