#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace Engine {

namespace {

constexpr size_t kMaxBatchQuads = 4096;
constexpr size_t kMaxBatchVertices = kMaxBatchQuads * 4;
// Batches are appended to one large buffer, which is renewed only when full,
// so that a run of one quad costs no buffer allocation.
constexpr size_t kStreamVertices = kMaxBatchVertices * 16;

// Framebuffers keep the picture's top row at row 0, so y maps to window y
// unchanged and winding reads the same as on the screen.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;
uniform vec2 uScale;
out vec4 vColor;
out vec2 vTexCoord;
void main() {
    gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0);
    vColor = aColor;
    vTexCoord = aTexCoord;
}
)";

// BLEND_COLORADD adds the vertex colour to the texel; alpha always multiplies.
// Without a texture the quad shows its vertex colour in either mode. One
// program per case keeps the per-pixel work free of branches.
const char* const kFragmentShader = R"(
in vec4 vColor;
in vec2 vTexCoord;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 texel = texture(uTexture, vTexCoord);
#elif COLOR_ADD
    vec4 texel = vec4(0.0, 0.0, 0.0, 1.0);
#else
    vec4 texel = vec4(1.0);
#endif
#if COLOR_ADD
    fragColor = vec4(texel.rgb + vColor.rgb, texel.a * vColor.a);
#else
    fragColor = texel * vColor;
#endif
}
)";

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

bool CGlRenderer::CreateProgram(int variant, std::string& error) {
    const GLuint vertex = Compile(m_gl, GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return false;
    const std::string fragmentSource = std::string("#version 330 core\n#define TEXTURED ") +
                                       ((variant & kTextured) ? "1" : "0") + "\n#define COLOR_ADD " +
                                       ((variant & kColorAdd) ? "1" : "0") + "\n" + kFragmentShader;
    const GLuint fragment = Compile(m_gl, GL_FRAGMENT_SHADER, fragmentSource.c_str(), error);
    if (!fragment) {
        m_gl.DeleteShader(vertex);
        return false;
    }
    SProgram& program = m_programs[variant];
    program.id = m_gl.CreateProgram();
    m_gl.AttachShader(program.id, vertex);
    m_gl.AttachShader(program.id, fragment);
    m_gl.LinkProgram(program.id);
    m_gl.DeleteShader(vertex);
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
    program.scaleUniform = m_gl.GetUniformLocation(program.id, "uScale");
    m_gl.Uniform1i(m_gl.GetUniformLocation(program.id, "uTexture"), 0);
    return true;
}

bool CGlRenderer::Create(std::string& error) {
    for (int variant = 0; variant < kVariants; ++variant) {
        if (!CreateProgram(variant, error)) return false;
    }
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
    m_gl.ActiveTexture(GL_TEXTURE0);
    m_gl.BindSampler(0, m_samplers[m_clamp ? 1 : 0]);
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
    if (m_samplers[0]) m_gl.DeleteSamplers(2, m_samplers);
    if (m_indexBuffer) m_gl.DeleteBuffers(1, &m_indexBuffer);
    if (m_vertexBuffer) m_gl.DeleteBuffers(1, &m_vertexBuffer);
    if (m_vertexArray) m_gl.DeleteVertexArrays(1, &m_vertexArray);
    for (SProgram& program : m_programs) {
        if (program.id) m_gl.DeleteProgram(program.id);
        program = SProgram{};
    }
    m_currentProgram = -1;
    m_samplers[0] = m_samplers[1] = m_indexBuffer = m_vertexBuffer = m_vertexArray = 0;
}

void CGlRenderer::BindFramebuffer(GLuint framebuffer, int width, int height) {
    Flush();
    m_width = width;
    m_height = height;
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_gl.Viewport(0, 0, width, height);
    m_gl.BindVertexArray(m_vertexArray);
    m_scaleX = 2.0f / static_cast<float>(width);
    m_scaleY = 2.0f / static_cast<float>(height);
    ApplyClipping();
}

void CGlRenderer::Clear(std::uint32_t color) {
    Flush();
    m_gl.ClearColor(static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
                    static_cast<float>(color & 0xFF) / 255.0f, static_cast<float>(color >> 24) / 255.0f);
    m_gl.Clear(GL_COLOR_BUFFER_BIT);
}

void CGlRenderer::Prepare(EPrimitive primitive, GLuint texture, int blend, size_t vertices) {
    if (!m_vertices.empty() && (primitive != m_primitive || texture != m_texture || blend != m_blend ||
                                m_vertices.size() + vertices > kMaxBatchVertices)) {
        Flush();
    }
    m_primitive = primitive;
    m_texture = texture;
    m_blend = blend;
}

void CGlRenderer::AddQuad(const hgeQuad& quad, GLuint texture) {
    Prepare(EPrimitive::Triangles, texture, quad.blend, 4);
    for (const hgeVertex& v : quad.v) {
        SVertex out{v.x, v.y, v.col, v.tx, v.ty};
        m_transform.Apply(out.x, out.y);
        m_vertices.push_back(out);
    }
}

void CGlRenderer::AddLine(float x1, float y1, float x2, float y2, std::uint32_t color) {
    Prepare(EPrimitive::Lines, 0, BLEND_DEFAULT, 2);
    // Through the pixel centres, so a line on row y fills row y.
    SVertex a{x1 + 0.5f, y1 + 0.5f, color, 0, 0};
    SVertex b{x2 + 0.5f, y2 + 0.5f, color, 0, 0};
    m_transform.Apply(a.x, a.y);
    m_transform.Apply(b.x, b.y);
    m_vertices.push_back(a);
    m_vertices.push_back(b);
}

void CGlRenderer::AddPoints(GLuint texture, int blend, const hgePointSprite* points, int count) {
    if (!points) return;
    for (int i = 0; i < count; ++i) AddQuad(PointSpriteQuad(points[i], 0, blend), texture);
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
    else m_gl.Scissor(m_clip[0], m_clip[1], m_clip[2], m_clip[3]);
}

void CGlRenderer::SetCullMode(int mode) {
    if (mode == m_cullMode) return;
    Flush();
    m_cullMode = mode;
    if (mode == 2 || mode == 3) {
        m_gl.Enable(GL_CULL_FACE);
        // Screen-clockwise (y down) is counter-clockwise to GL here: the front face.
        m_gl.CullFace(mode == 2 ? GL_FRONT : GL_BACK);
    } else {
        m_gl.Disable(GL_CULL_FACE);
    }
}

void CGlRenderer::SetTextureClamp(bool clamp) {
    if (clamp == m_clamp) return;
    Flush();
    m_clamp = clamp;
    m_gl.BindSampler(0, m_samplers[clamp ? 1 : 0]);
}

void CGlRenderer::ForgetTextures() {
    Flush();
    // A deleted texture's name may come back for a new one.
    m_boundTexture = 0;
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
}

void CGlRenderer::Flush() {
    if (m_vertices.empty()) return;
    const size_t count = m_vertices.size();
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
    if (!target) {
        m_vertices.clear();
        return;
    }
    std::memcpy(target, m_vertices.data(), count * sizeof(SVertex));
    m_gl.UnmapBuffer(GL_ARRAY_BUFFER);

    const int variant = (m_texture != 0 ? kTextured : 0) | ((m_blend & BLEND_COLORADD) ? kColorAdd : 0);
    SProgram& program = m_programs[variant];
    if (variant != m_currentProgram) {
        m_gl.UseProgram(program.id);
        m_currentProgram = variant;
    }
    if (program.scaleX != m_scaleX || program.scaleY != m_scaleY) {
        m_gl.Uniform2f(program.scaleUniform, m_scaleX, m_scaleY);
        program.scaleX = m_scaleX;
        program.scaleY = m_scaleY;
    }
    if (m_texture && m_texture != m_boundTexture) m_gl.BindTexture(GL_TEXTURE_2D, m_boundTexture = m_texture);
    // The same factors serve alpha, so a target's own alpha blends like its colour.
    const bool alphaBlend = (m_blend & BLEND_ALPHABLEND) != 0;
    if (alphaBlend != m_blendAlpha || !m_blendSet) {
        m_gl.BlendFunc(GL_SRC_ALPHA, alphaBlend ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
        m_blendAlpha = alphaBlend;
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
    m_vertices.clear();
}

int CGlRenderer::TakeDrawCalls() {
    const int calls = m_drawCalls;
    m_drawCalls = 0;
    return calls;
}

}  // namespace Engine
