#pragma once
// Drawing: quads, lines and point sprites collected into one vertex batch.
// A batch holds the textures of several texture units and each vertex names
// its unit, so textures may change freely within it; it is sent when the
// blending factors or the primitive change or its units are full. Anything
// else that changes how the batch would draw (clipping, culling, addressing,
// the framebuffer) sends it first.
//
// A driver compiles a shader again for every new combination of the state
// it draws with, on the thread that draws, which a software rasterizer takes
// tenths of a second for; what a texture unit holds (whether each side of its
// texture is a power of two) is part of that state. Where units are indexed
// (llvmpipe), each unit therefore only ever holds textures of one such size
// class, and the few combinations left can be drawn ahead (WarmUpStep).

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

    // Needs a current context; false with `error` set. Without
    // `allowIndexing` the portable unit selection is used on every driver.
    bool Create(std::string& error, bool allowIndexing = true);
    void Destroy();

    // Makes `framebuffer` of this size the one drawn into. Clipping stays
    // as the caller sets it. The window's own framebuffer (0) has its row 0
    // at the bottom, so drawing into it turns the picture over.
    void BindFramebuffer(GLuint framebuffer, int width, int height);

    void Clear(std::uint32_t color);
    // `texture` is a GL texture name or 0, of the size given.
    void AddQuad(const hgeQuad& quad, GLuint texture, int width = 1, int height = 1);
    void AddLine(float x1, float y1, float x2, float y2, std::uint32_t color);
    void AddPoints(GLuint texture, int width, int height, int blend, const hgePointSprite* points, int count);

    void SetClipping(int x, int y, int w, int h);
    void SetTransform(const STransform& transform) { m_transform = transform; }
    const STransform& Transform() const { return m_transform; }
    void SetCullMode(int mode);
    int CullMode() const { return m_cullMode; }
    void SetTextureClamp(bool clamp);
    bool TextureClamp() const { return m_clamp; }

    // Sends what is batched.
    void Flush();
    // Sends what is batched before a texture is deleted, and lets the units
    // that hold it go.
    void ForgetTexture(GLuint texture);
    // Draws one more combination of program and state not drawn yet into a
    // small framebuffer of its own, so that the driver compiles it now rather
    // than in the frame that first needs it; false once every one is drawn.
    // The framebuffer, clipping, culling, addressing and transform are as
    // they were before.
    bool WarmUpStep();
    // The first combinations it draws are those most drawn: blended, with
    // the colour multiplied, each kind of texturing.
    static constexpr int kFirstWarmUpSteps = 6;
    // Draw calls sent since the counter was last read (for measuring).
    int TakeDrawCalls();
    // Texture units one batch may hold, and whether the shaders index them
    // by the vertex's unit rather than testing each unit in turn.
    int TextureUnits() const { return m_units; }
    bool IndexesUnits() const { return m_indexing; }

    static constexpr int kMaxUnits = 32;
    // Whether each side of a texture is a power of two: 0 both, 1 neither,
    // 2 only the width, 3 only the height.
    static constexpr int kSizeClasses = 4;
    static int SizeClass(int width, int height);

private:
    struct SVertex {
        float x, y;
        std::uint32_t color;
        float u, v;
        std::uint32_t unit;  // texture unit, or kNoUnit
    };
    static constexpr std::uint32_t kNoUnit = 0xFF;
    enum class EPrimitive { Triangles, Lines };

    // Programs by colour mode and by the number of units they sample from,
    // so a batch of few textures does not pay per pixel for many.
    struct SProgram {
        GLuint id = 0;
        GLint placeUniform = -1;
        float place[4] = {};  // the last framebuffer placement it was given
    };
    static constexpr int kMaxSteps = 7;  // 0, 1, 2, 4 ... kMaxUnits units

    bool CreateProgram(SProgram& program, GLuint vertex, int units, bool colorAdd, std::string& error);
    bool CreatePrograms(std::string& error);
    void DestroyPrograms();
    // The unit a vertex drawn with `texture` (0 for none) names; sends the
    // batch first when its state differs or it has no unit left.
    std::uint32_t Prepare(EPrimitive primitive, GLuint texture, int sizeClass, int blend, size_t vertices);
    void BindUnit(int unit, GLuint texture);
    // The units of the size classes and the textures they hold while none
    // of theirs is drawn.
    void PlanUnits();
    void CreatePlaceholders();
    void ApplyClipping();
    // Draws the batch's first `count` vertices.
    void Send(size_t count);
    // Draws what came before the current run and keeps the run as the batch.
    void SendBeforeRun();

    SGlApi& m_gl;
    SProgram m_programs[2][kMaxSteps];  // colour multiplied, colour added
    int m_steps[kMaxSteps] = {};        // slots of each program size
    int m_stepCount = 0;
    // A batch's textures lie in slots; slot i is texture unit i + m_slotBase.
    // Indexed, unit 0 serves batches of one texture (their program samples
    // it alone) and the slots are split among the size classes.
    int m_slotBase = 0;
    int m_slots = 0;
    int m_classCount = 1;
    int m_classFirst[kSizeClasses + 1] = {};  // the first slot of each class, then the end
    GLuint m_placeholders[kSizeClasses] = {};
    GLuint m_currentProgram = 0;
    int m_units = 0;
    bool m_indexing = false;
    float m_place[4] = {1, 1, -1, -1};  // position scale x, y and offset x, y
    bool m_upsideDown = false;          // drawing into the window's framebuffer
    GLuint m_vertexArray = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    GLuint m_samplers[2] = {};  // wrap, clamp

    // The batch: its vertices, its blending and the textures of its units.
    std::vector<SVertex> m_vertices;
    EPrimitive m_primitive = EPrimitive::Triangles;
    bool m_alphaBlend = true;
    bool m_colorAdd = false;
    GLuint m_batchTextures[kMaxUnits] = {};  // by slot
    int m_classUsed[kSizeClasses] = {};      // slots taken in each class
    int m_batchCount = 0;                    // textures in the batch
    GLuint m_lastTexture = 0;  // the last texture added, its class and slot
    int m_lastClass = 0;
    std::uint32_t m_lastUnit = kNoUnit;
    size_t m_runStart = 0;  // where the run of the last texture began
    int m_runQuads = 0;

    GLuint m_framebuffer = 0;
    int m_width = 0;
    int m_height = 0;
    // The warm-up's own framebuffer and the combinations drawn so far.
    GLuint m_warmTexture = 0;
    GLuint m_warmFramebuffer = 0;
    int m_warmDone = 0;
    int m_clip[4] = {};  // x, y, w, h; w 0 means no clipping
    int m_cullMode = 1;
    bool m_clamp = false;
    STransform m_transform;
    int m_drawCalls = 0;

    // What the context is known to hold, so that equal state is not sent again.
    size_t m_streamOffset = 0;
    GLuint m_boundTextures[kMaxUnits] = {};
    bool m_blendAlpha = false;
    bool m_blendSet = false;
};

}  // namespace Engine
