#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace Engine {

namespace {

// 16-bit indices reach 65,536 vertices: 16,384 quads.
constexpr size_t kMaxBatchQuads = 16384;
constexpr size_t kMaxBatchVertices = kMaxBatchQuads * 4;
// Batches are appended to one large buffer, which is renewed only when full,
// so that a short batch costs no buffer allocation.
constexpr size_t kStreamVertices = kMaxBatchVertices * 4;
// A run of this many quads of one texture is drawn by itself.
constexpr int kLongRun = 64;
// The placeholders' sides, by size class: the smallest of each class.
constexpr int kPlaceholderSides[4][2] = {{1, 1}, {3, 3}, {1, 3}, {3, 1}};
// The warm-up draws: every kind of texturing (none, one texture of each
// size class, several) in every addressing, colour mode and blending, then
// the lines. Drawn again, a combination costs next to nothing.
constexpr int kWarmKinds = CGlRenderer::kFirstWarmUpSteps;
constexpr int kWarmCases = 2 * 2 * 2 * kWarmKinds + 1;
constexpr int kWarmSide = 4;

// Framebuffers keep the picture's top row at row 0, so y maps to window y
// unchanged and winding reads the same as on the screen; uPlace turns the
// picture over for the window's own framebuffer. Positions are flat (w is
// 1), so interpolation without perspective gives the same values for less.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in uint aUnit;
uniform vec4 uPlace;
noperspective out vec4 vColor;
noperspective out vec2 vTexCoord;
flat out uint vUnit;
void main() {
    gl_Position = vec4(aPosition * uPlace.xy + uPlace.zw, 0.0, 1.0);
    vColor = aColor;
    vTexCoord = aTexCoord;
    vUnit = aUnit;
}
)";

// BLEND_COLORADD adds the vertex colour to the texel; alpha always multiplies.
// Without a texture the quad shows its vertex colour in either mode.
//
// GLSL 3.30 indexes sampler arrays by constants only, so the portable form
// tests the units in turn; the unit is the same over a primitive, so its
// pixels all take one branch. Where each shader invocation covers pixels of
// one primitive only, the unit is uniform within it and `indexing` uses it
// as the index: a software rasterizer runs every branch of the tests, but
// fetches only once when indexed.
std::string FragmentShader(int units, bool colorAdd, bool indexing) {
    std::string source = "#version 330 core\n";
    if (indexing) source += "#extension GL_ARB_gpu_shader5 : require\n";
    source += R"(noperspective in vec4 vColor;
noperspective in vec2 vTexCoord;
flat in uint vUnit;
out vec4 fragColor;
)";
    const std::string count = std::to_string(units);
    if (units > 0) source += "uniform sampler2D uTextures[" + count + "];\n";
    source += "void main() {\n";
    source += colorAdd ? "    const vec4 blank = vec4(0.0, 0.0, 0.0, 1.0);\n" : "    const vec4 blank = vec4(1.0);\n";
    if (units == 0) {
        source += "    vec4 texel = blank;\n";
    } else if (indexing && units == 1) {
        // Batches of one texture: it is bound to the unit sampled, whatever slot the vertices name.
        source += "    vec4 texel = vUnit != 255u ? texture(uTextures[0], vTexCoord) : blank;\n";
    } else if (indexing && units > 1) {
        source += "    vec4 texel = texture(uTextures[min(vUnit, " + count + "u - 1u)], vTexCoord);\n";
        source += "    if (vUnit >= " + count + "u) texel = blank;\n";
    } else {
        source += "    vec4 texel = blank;\n";
        for (int i = 0; i < units; ++i) {
            const std::string n = std::to_string(i);
            source += std::string(i == 0 ? "    if" : "    else if") + " (vUnit == " + n +
                      "u) texel = texture(uTextures[" + n + "], vTexCoord);\n";
        }
    }
    source += colorAdd ? "    fragColor = vec4(texel.rgb + vColor.rgb, texel.a * vColor.a);\n"
                       : "    fragColor = texel * vColor;\n";
    source += "}\n";
    return source;
}

GLuint Compile(SGlApi& gl, GLenum kind, const char* source, std::string& error) {
    const GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

int CGlRenderer::SizeClass(int width, int height) {
    const bool wide = width > 0 && (width & (width - 1)) == 0;
    const bool high = height > 0 && (height & (height - 1)) == 0;
    if (wide == high) return wide ? 0 : 1;
    return wide ? 2 : 3;
}

void CGlRenderer::PlanUnits() {
    m_slotBase = m_indexing ? 1 : 0;
    m_slots = m_units - m_slotBase;
    m_classCount = m_indexing ? kSizeClasses : 1;
    // Most pictures are of powers of two, render targets of the screen's size.
    const int shares[kSizeClasses] = {m_slots / 2, m_slots - m_slots / 2 - 2 * (m_slots / 8), m_slots / 8, m_slots / 8};
    m_classFirst[0] = 0;
    for (int c = 0; c < m_classCount; ++c) m_classFirst[c + 1] = m_classFirst[c] + (m_indexing ? shares[c] : m_slots);
}

void CGlRenderer::CreatePlaceholders() {
    const std::uint32_t white[9] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                    0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    m_gl.GenTextures(kSizeClasses, m_placeholders);
    m_gl.ActiveTexture(kWorkTextureUnit);
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (int c = 0; c < kSizeClasses; ++c) {
        m_gl.BindTexture(GL_TEXTURE_2D, m_placeholders[c]);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPlaceholderSides[c][0], kPlaceholderSides[c][1], 0, GL_BGRA,
                        GL_UNSIGNED_BYTE, white);
    }
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
    if (!m_indexing) return;
    // Every unit holds a texture of its class from the start.
    BindUnit(0, m_placeholders[0]);
    for (int c = 0; c < m_classCount; ++c) {
        for (int slot = m_classFirst[c]; slot < m_classFirst[c + 1]; ++slot)
            BindUnit(slot + m_slotBase, m_placeholders[c]);
    }
    // Textures bound outside drawing land on the work unit, not on these.
    m_gl.ActiveTexture(kWorkTextureUnit);
}

SLetterbox SLetterbox::Fit(int logicalWidth, int logicalHeight, int outerWidth, int outerHeight) {
    SLetterbox box;
    if (logicalWidth <= 0 || logicalHeight <= 0 || outerWidth <= 0 || outerHeight <= 0) return box;
    box.scale = std::min(static_cast<float>(outerWidth) / static_cast<float>(logicalWidth),
                         static_cast<float>(outerHeight) / static_cast<float>(logicalHeight));
    box.width = static_cast<float>(logicalWidth) * box.scale;
    box.height = static_cast<float>(logicalHeight) * box.scale;
    box.x = (static_cast<float>(outerWidth) - box.width) / 2;
    box.y = (static_cast<float>(outerHeight) - box.height) / 2;
    return box;
}

bool CGlRenderer::CreateProgram(SProgram& program, GLuint vertex, int units, bool colorAdd, std::string& error) {
    const std::string fragmentSource = FragmentShader(units, colorAdd, m_indexing);
    const GLuint fragment = Compile(m_gl, GL_FRAGMENT_SHADER, fragmentSource.c_str(), error);
    if (!fragment) return false;
    program.id = m_gl.CreateProgram();
    m_gl.AttachShader(program.id, vertex);
    m_gl.AttachShader(program.id, fragment);
    m_gl.LinkProgram(program.id);
    m_gl.DetachShader(program.id, vertex);
    m_gl.DeleteShader(fragment);
    GLint linked = 0;
    m_gl.GetProgramiv(program.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        m_gl.GetProgramInfoLog(program.id, sizeof log, nullptr, log);
        error = std::string("shader program does not link: ") + log;
        return false;
    }
    m_gl.UseProgram(program.id);
    m_currentProgram = program.id;
    program.placeUniform = m_gl.GetUniformLocation(program.id, "uPlace");
    // One texture is drawn from unit 0; several from their slots' units.
    const int base = units > 1 ? m_slotBase : 0;
    for (int slot = 0; slot < units; ++slot) {
        const std::string name = "uTextures[" + std::to_string(slot) + "]";
        m_gl.Uniform1i(m_gl.GetUniformLocation(program.id, name.c_str()), slot + base);
    }
    return true;
}

bool CGlRenderer::CreatePrograms(std::string& error) {
    PlanUnits();
    // Indexing needs but one program beyond the single texture; testing
    // units in turn wants the shortest chain that serves the batch.
    m_stepCount = 0;
    for (int slots = 0;; slots = slots == 0 ? 1 : (m_indexing ? m_slots : slots * 2)) {
        m_steps[m_stepCount++] = std::min(slots, m_slots);
        if (slots >= m_slots) break;
    }
    const GLuint vertex = Compile(m_gl, GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return false;
    bool made = true;
    for (int add = 0; add < 2 && made; ++add) {
        for (int step = 0; step < m_stepCount && made; ++step) {
            made = CreateProgram(m_programs[add][step], vertex, m_steps[step], add == 1, error);
        }
    }
    m_gl.DeleteShader(vertex);
    return made;
}

void CGlRenderer::DestroyPrograms() {
    for (auto& programs : m_programs) {
        for (SProgram& program : programs) {
            if (program.id) m_gl.DeleteProgram(program.id);
            program = SProgram{};
        }
    }
    m_stepCount = 0;
    m_currentProgram = 0;
}

bool CGlRenderer::Create(std::string& error, bool allowIndexing) {
    GLint offered = 0;
    m_gl.GetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &offered);
    m_units = std::clamp(static_cast<int>(offered), 1, kMaxUnits);
    // llvmpipe shades the pixels of one triangle at a time.
    const auto* renderer = reinterpret_cast<const char*>(m_gl.GetString(GL_RENDERER));
    // Indexing splits the units among the size classes: each needs some.
    constexpr int kLeastIndexedUnits = 16;
    m_indexing =
        allowIndexing && renderer && std::strncmp(renderer, "llvmpipe", 8) == 0 && m_units >= kLeastIndexedUnits;
    if (m_indexing && !CreatePrograms(error)) {
        DestroyPrograms();
        m_indexing = false;
    }
    if (!m_indexing && !CreatePrograms(error)) return false;
    error.clear();
    m_gl.GenVertexArrays(1, &m_vertexArray);
    m_gl.BindVertexArray(m_vertexArray);
    m_gl.GenBuffers(1, &m_vertexBuffer);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, kStreamVertices * sizeof(SVertex), nullptr, GL_STREAM_DRAW);
    m_streamOffset = 0;
    const auto stride = static_cast<GLsizei>(sizeof(SVertex));
    m_gl.EnableVertexAttribArray(0);
    m_gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SVertex, x)));
    // ARGB words are bytes B, G, R, A: GL_BGRA reads them as red, green, blue, alpha.
    m_gl.EnableVertexAttribArray(1);
    m_gl.VertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                             reinterpret_cast<void*>(offsetof(SVertex, color)));
    m_gl.EnableVertexAttribArray(2);
    m_gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SVertex, u)));
    m_gl.EnableVertexAttribArray(3);
    m_gl.VertexAttribIPointer(3, 1, GL_UNSIGNED_INT, stride, reinterpret_cast<void*>(offsetof(SVertex, unit)));

    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxBatchQuads * 6);
    for (size_t q = 0; q < kMaxBatchQuads; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        for (int k : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<std::uint16_t>(base + k));
    }
    m_gl.GenBuffers(1, &m_indexBuffer);
    m_gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    m_gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                    indices.data(), GL_STATIC_DRAW);

    m_gl.GenSamplers(2, m_samplers);
    for (int i = 0; i < 2; ++i) {
        const GLint wrap = i == 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        m_gl.SamplerParameteri(m_samplers[i], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        m_gl.SamplerParameteri(m_samplers[i], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        m_gl.SamplerParameteri(m_samplers[i], GL_TEXTURE_WRAP_S, wrap);
        m_gl.SamplerParameteri(m_samplers[i], GL_TEXTURE_WRAP_T, wrap);
    }
    for (int unit = 0; unit < m_units; ++unit) {
        m_gl.BindSampler(static_cast<GLuint>(unit), m_samplers[m_clamp ? 1 : 0]);
    }
    CreatePlaceholders();
    m_gl.Enable(GL_BLEND);
    m_gl.FrontFace(GL_CCW);
    m_gl.Disable(GL_DEPTH_TEST);
    m_vertices.reserve(kMaxBatchVertices);
    if (m_gl.GetError() != GL_NO_ERROR) {
        error = "drawing resources cannot be made";
        return false;
    }
    return true;
}

void CGlRenderer::Destroy() {
    m_vertices.clear();
    m_batchCount = 0;
    std::fill(std::begin(m_classUsed), std::end(m_classUsed), 0);
    m_lastTexture = 0;
    m_lastUnit = kNoUnit;
    if (m_warmFramebuffer) m_gl.DeleteFramebuffers(1, &m_warmFramebuffer);
    if (m_warmTexture) m_gl.DeleteTextures(1, &m_warmTexture);
    m_warmFramebuffer = m_warmTexture = 0;
    if (m_placeholders[0]) m_gl.DeleteTextures(kSizeClasses, m_placeholders);
    std::fill(std::begin(m_placeholders), std::end(m_placeholders), 0u);
    if (m_samplers[0]) m_gl.DeleteSamplers(2, m_samplers);
    if (m_indexBuffer) m_gl.DeleteBuffers(1, &m_indexBuffer);
    if (m_vertexBuffer) m_gl.DeleteBuffers(1, &m_vertexBuffer);
    if (m_vertexArray) m_gl.DeleteVertexArrays(1, &m_vertexArray);
    DestroyPrograms();
    std::fill(std::begin(m_boundTextures), std::end(m_boundTextures), 0u);
    m_samplers[0] = m_samplers[1] = m_indexBuffer = m_vertexBuffer = m_vertexArray = 0;
}

void CGlRenderer::BindFramebuffer(GLuint framebuffer, int width, int height) {
    Flush();
    m_framebuffer = framebuffer;
    m_width = width;
    m_height = height;
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_gl.Viewport(0, 0, width, height);
    m_gl.BindVertexArray(m_vertexArray);
    const bool upsideDown = framebuffer == 0;
    if (upsideDown != m_upsideDown) {
        // Turning the picture over turns its winding too.
        m_gl.FrontFace(upsideDown ? GL_CW : GL_CCW);
        m_upsideDown = upsideDown;
    }
    m_place[0] = 2.0f / static_cast<float>(width);
    m_place[1] = (upsideDown ? -2.0f : 2.0f) / static_cast<float>(height);
    m_place[2] = -1;
    m_place[3] = upsideDown ? 1.0f : -1.0f;
    ApplyClipping();
}

void CGlRenderer::Clear(std::uint32_t color) {
    Flush();
    m_gl.ClearColor(static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
                    static_cast<float>(color & 0xFF) / 255.0f, static_cast<float>(color >> 24) / 255.0f);
    m_gl.Clear(GL_COLOR_BUFFER_BIT);
}

std::uint32_t CGlRenderer::Prepare(EPrimitive primitive, GLuint texture, int sizeClass, int blend, size_t vertices) {
    const bool alphaBlend = (blend & BLEND_ALPHABLEND) != 0;
    const bool colorAdd = (blend & BLEND_COLORADD) != 0;
    if (!m_vertices.empty() && (primitive != m_primitive || alphaBlend != m_alphaBlend || colorAdd != m_colorAdd ||
                                m_vertices.size() + vertices > kMaxBatchVertices)) {
        Flush();
    }
    m_primitive = primitive;
    m_alphaBlend = alphaBlend;
    m_colorAdd = colorAdd;
    if (texture == 0) return kNoUnit;
    if (texture == m_lastTexture) {
        if (++m_runQuads == kLongRun && m_batchCount > 1) SendBeforeRun();
        return m_lastUnit;
    }
    // A long run of one texture is drawn by itself: choosing among several
    // units costs some work per pixel that one texture does not need.
    if (m_batchCount == 1 && m_runQuads >= kLongRun) Flush();
    const int c = m_classCount > 1 ? sizeClass : 0;
    const int first = m_classFirst[c];
    int slot = first;
    while (slot < first + m_classUsed[c] && m_batchTextures[slot] != texture) ++slot;
    if (slot == first + m_classUsed[c]) {
        if (slot == m_classFirst[c + 1]) {
            Flush();
            slot = first;
        }
        m_batchTextures[slot] = texture;
        ++m_classUsed[c];
        ++m_batchCount;
    }
    m_lastTexture = texture;
    m_lastClass = c;
    m_lastUnit = static_cast<std::uint32_t>(slot);
    m_runStart = m_vertices.size();
    m_runQuads = 1;
    return m_lastUnit;
}

void CGlRenderer::AddQuad(const hgeQuad& quad, GLuint texture, int width, int height) {
    const std::uint32_t unit = Prepare(EPrimitive::Triangles, texture, SizeClass(width, height), quad.blend, 4);
    for (const hgeVertex& v : quad.v) {
        SVertex out{v.x, v.y, v.col, v.tx, v.ty, unit};
        m_transform.Apply(out.x, out.y);
        m_vertices.push_back(out);
    }
}

void CGlRenderer::AddLine(float x1, float y1, float x2, float y2, std::uint32_t color) {
    const std::uint32_t unit = Prepare(EPrimitive::Lines, 0, 0, BLEND_DEFAULT, 2);
    // Through the pixel centres, so a line on row y fills row y.
    SVertex a{x1 + 0.5f, y1 + 0.5f, color, 0, 0, unit};
    SVertex b{x2 + 0.5f, y2 + 0.5f, color, 0, 0, unit};
    m_transform.Apply(a.x, a.y);
    m_transform.Apply(b.x, b.y);
    m_vertices.push_back(a);
    m_vertices.push_back(b);
}

void CGlRenderer::AddPoints(GLuint texture, int width, int height, int blend, const hgePointSprite* points,
                            int count) {
    if (!points) return;
    for (int i = 0; i < count; ++i) AddQuad(PointSpriteQuad(points[i], 0, blend), texture, width, height);
}

void CGlRenderer::SetClipping(int x, int y, int w, int h) {
    Flush();
    if (x == 0 && y == 0 && w == 0 && h == 0) {
        m_clip[0] = m_clip[1] = m_clip[2] = m_clip[3] = 0;
    } else {
        // Cut to the framebuffer; an empty result draws nothing.
        const int left = std::clamp(x, 0, m_width);
        const int top = std::clamp(y, 0, m_height);
        const int right = std::clamp(x + std::max(w, 0), 0, m_width);
        const int bottom = std::clamp(y + std::max(h, 0), 0, m_height);
        m_clip[0] = left;
        m_clip[1] = top;
        m_clip[2] = std::max(right - left, 0);
        m_clip[3] = std::max(bottom - top, 0);
        if (m_clip[2] == 0 || m_clip[3] == 0) m_clip[2] = m_clip[3] = -1;
    }
    ApplyClipping();
}

void CGlRenderer::ApplyClipping() {
    if (m_clip[2] == 0) {
        m_gl.Disable(GL_SCISSOR_TEST);
        return;
    }
    m_gl.Enable(GL_SCISSOR_TEST);
    if (m_clip[2] < 0) m_gl.Scissor(0, 0, 0, 0);
    else if (m_upsideDown) m_gl.Scissor(m_clip[0], m_height - m_clip[1] - m_clip[3], m_clip[2], m_clip[3]);
    else m_gl.Scissor(m_clip[0], m_clip[1], m_clip[2], m_clip[3]);
}

void CGlRenderer::SetCullMode(int mode) {
    if (mode == m_cullMode) return;
    Flush();
    m_cullMode = mode;
    if (mode == 2 || mode == 3) {
        m_gl.Enable(GL_CULL_FACE);
        // Screen-clockwise (y down) is GL's front face here.
        m_gl.CullFace(mode == 2 ? GL_FRONT : GL_BACK);
    } else {
        m_gl.Disable(GL_CULL_FACE);
    }
}

void CGlRenderer::SetTextureClamp(bool clamp) {
    if (clamp == m_clamp) return;
    Flush();
    m_clamp = clamp;
    for (int unit = 0; unit < m_units; ++unit) m_gl.BindSampler(static_cast<GLuint>(unit), m_samplers[clamp ? 1 : 0]);
}

void CGlRenderer::ForgetTexture(GLuint texture) {
    Flush();
    // A deleted texture's name may come back for a new one; an indexed unit
    // takes its placeholder back, so it never goes without a texture.
    for (int unit = 0; unit < m_units; ++unit) {
        if (m_boundTextures[unit] != texture) continue;
        if (!m_indexing) {
            m_boundTextures[unit] = 0;
            continue;
        }
        const int slot = unit - m_slotBase;
        int c = 0;
        while (unit > 0 && c + 1 < m_classCount && slot >= m_classFirst[c + 1]) ++c;
        BindUnit(unit, m_placeholders[c]);
    }
}

void CGlRenderer::Flush() {
    if (!m_vertices.empty()) Send(m_vertices.size());
    m_vertices.clear();
    m_batchCount = 0;
    std::fill(std::begin(m_classUsed), std::end(m_classUsed), 0);
    m_lastTexture = 0;
    m_lastUnit = kNoUnit;
    m_runQuads = 0;
}

void CGlRenderer::SendBeforeRun() {
    Send(m_runStart);
    m_vertices.erase(m_vertices.begin(), m_vertices.begin() + static_cast<std::ptrdiff_t>(m_runStart));
    // The run's texture alone is the batch now, in the first slot of its class.
    const int slot = m_classFirst[m_lastClass];
    for (SVertex& vertex : m_vertices) {
        if (vertex.unit != kNoUnit) vertex.unit = static_cast<std::uint32_t>(slot);
    }
    std::fill(std::begin(m_classUsed), std::end(m_classUsed), 0);
    m_classUsed[m_lastClass] = 1;
    m_batchTextures[slot] = m_lastTexture;
    m_batchCount = 1;
    m_lastUnit = static_cast<std::uint32_t>(slot);
    m_runStart = 0;
}

bool CGlRenderer::WarmUpStep() {
    if (m_warmDone >= kWarmCases || !m_placeholders[0]) return false;
    Flush();
    if (!m_warmFramebuffer) {
        m_gl.GenTextures(1, &m_warmTexture);
        m_gl.ActiveTexture(kWorkTextureUnit);
        m_gl.BindTexture(GL_TEXTURE_2D, m_warmTexture);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWarmSide, kWarmSide, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        m_gl.BindTexture(GL_TEXTURE_2D, 0);
        m_gl.GenFramebuffers(1, &m_warmFramebuffer);
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_warmFramebuffer);
        m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_warmTexture, 0);
        const bool complete = m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        if (!complete) m_warmDone = kWarmCases;
    }
    const int index = m_warmDone++;
    const GLuint framebuffer = m_framebuffer;
    const int width = m_width, height = m_height, cullMode = m_cullMode;
    const bool clamp = m_clamp;
    const STransform transform = m_transform;
    int clip[4];
    std::copy(std::begin(m_clip), std::end(m_clip), clip);
    if (index < kWarmCases) {
        std::fill(std::begin(m_clip), std::end(m_clip), 0);
        BindFramebuffer(m_warmFramebuffer, kWarmSide, kWarmSide);
        SetCullMode(1);
        m_transform = STransform{};
        if (index == kWarmCases - 1) {
            AddLine(0, 0, kWarmSide, kWarmSide, 0xFFFFFFFFu);
        } else {
            const int kind = index % kWarmKinds;
            SetTextureClamp(index / kWarmKinds / 4 != 0);
            hgeQuad quad{};
            constexpr float kCorners[4][2] = {{0, 0}, {kWarmSide, 0}, {kWarmSide, kWarmSide}, {0, kWarmSide}};
            for (int i = 0; i < 4; ++i)
                quad.v[i] = {kCorners[i][0], kCorners[i][1], 0.5f, 0xFFFFFFFFu, kCorners[i][0] / kWarmSide,
                             kCorners[i][1] / kWarmSide};
            quad.blend = (index / kWarmKinds % 2 == 0 ? BLEND_ALPHABLEND : 0) |
                         (index / kWarmKinds / 2 % 2 ? BLEND_COLORADD : 0);
            for (int c = 0; c < kSizeClasses; ++c) {
                if (kind == 0 && c == 0) AddQuad(quad, 0);
                if (kind == c + 1 || kind == kWarmKinds - 1)
                    AddQuad(quad, m_placeholders[c], kPlaceholderSides[c][0], kPlaceholderSides[c][1]);
            }
        }
        Flush();
        SetTextureClamp(clamp);
        SetCullMode(cullMode);
        std::copy(std::begin(clip), std::end(clip), m_clip);
        BindFramebuffer(framebuffer, width, height);
        m_transform = transform;
    }
    if (m_warmDone < kWarmCases) return true;
    m_gl.DeleteFramebuffers(1, &m_warmFramebuffer);
    m_gl.DeleteTextures(1, &m_warmTexture);
    m_warmFramebuffer = m_warmTexture = 0;
    return false;
}

void CGlRenderer::BindUnit(int unit, GLuint texture) {
    if (m_boundTextures[unit] == texture) return;
    m_gl.ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    m_gl.BindTexture(GL_TEXTURE_2D, m_boundTextures[unit] = texture);
}

void CGlRenderer::Send(size_t count) {
    if (count == 0) return;
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    if (m_streamOffset + count > kStreamVertices) {
        // Orphaning lets the driver keep drawing from the old storage.
        m_gl.BufferData(GL_ARRAY_BUFFER, kStreamVertices * sizeof(SVertex), nullptr, GL_STREAM_DRAW);
        m_streamOffset = 0;
    }
    // The range was never written since the buffer was renewed, so no draw
    // still reads it and the map need not wait.
    void* target = m_gl.MapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(m_streamOffset * sizeof(SVertex)),
                                       static_cast<GLsizeiptr>(count * sizeof(SVertex)),
                                       GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (!target) return;
    std::memcpy(target, m_vertices.data(), count * sizeof(SVertex));
    m_gl.UnmapBuffer(GL_ARRAY_BUFFER);

    // The smallest program that samples every slot the batch uses: indexed,
    // one texture or several; else the slots are taken in order.
    int step = 0;
    if (m_indexing) step = std::min(m_batchCount, 2);
    else
        while (m_steps[step] < m_batchCount) ++step;
    SProgram& program = m_programs[m_colorAdd ? 1 : 0][step];
    if (program.id != m_currentProgram) {
        m_gl.UseProgram(program.id);
        m_currentProgram = program.id;
    }
    if (!std::equal(std::begin(m_place), std::end(m_place), std::begin(program.place))) {
        m_gl.Uniform4f(program.placeUniform, m_place[0], m_place[1], m_place[2], m_place[3]);
        std::copy(std::begin(m_place), std::end(m_place), std::begin(program.place));
    }
    if (m_indexing && m_batchCount == 1) {
        BindUnit(0, m_batchTextures[m_classFirst[m_lastClass]]);
    } else {
        for (int c = 0; c < m_classCount; ++c) {
            for (int slot = m_classFirst[c]; slot < m_classFirst[c] + m_classUsed[c]; ++slot)
                BindUnit(slot + m_slotBase, m_batchTextures[slot]);
        }
    }
    // The same factors serve alpha, so a target's own alpha blends like its colour.
    if (m_alphaBlend != m_blendAlpha || !m_blendSet) {
        m_gl.BlendFunc(GL_SRC_ALPHA, m_alphaBlend ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
        m_blendAlpha = m_alphaBlend;
        m_blendSet = true;
    }
    const auto first = static_cast<GLint>(m_streamOffset);
    if (m_primitive == EPrimitive::Lines) {
        m_gl.DrawArrays(GL_LINES, first, static_cast<GLsizei>(count));
    } else {
        m_gl.DrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_SHORT, nullptr,
                                    first);
    }
    m_streamOffset += count;
    ++m_drawCalls;
}

int CGlRenderer::TakeDrawCalls() {
    const int calls = m_drawCalls;
    m_drawCalls = 0;
    return calls;
}

}  // namespace Engine
