#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <string>

namespace Engine {

namespace {

constexpr size_t kMaxBatchQuads = 4096;
constexpr size_t kMaxBatchVertices = kMaxBatchQuads * 4;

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
// Without a texture the quad shows its vertex colour in either mode.
const char* const kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vTexCoord;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uColorAdd;
out vec4 fragColor;
void main() {
    vec4 texel = uTextured != 0 ? texture(uTexture, vTexCoord)
                                : (uColorAdd != 0 ? vec4(0.0, 0.0, 0.0, 1.0) : vec4(1.0));
    vec3 rgb = uColorAdd != 0 ? texel.rgb + vColor.rgb : texel.rgb * vColor.rgb;
    fragColor = vec4(rgb, texel.a * vColor.a);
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

void STransform::Apply(float& px, float& py) const {
    if (identity) return;
    float tx = (px - x) * hscale;
    float ty = (py - y) * vscale;
    if (rot != 0) {
        const float c = std::cos(rot);
        const float s = std::sin(rot);
        const float rx = tx * c - ty * s;
        ty = tx * s + ty * c;
        tx = rx;
    }
    px = tx + x + dx;
    py = ty + y + dy;
}

bool CGlRenderer::Create(std::string& error) {
    const GLuint vertex = Compile(m_gl, GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return false;
    const GLuint fragment = Compile(m_gl, GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fragment) {
        m_gl.DeleteShader(vertex);
        return false;
    }
    m_program = m_gl.CreateProgram();
    m_gl.AttachShader(m_program, vertex);
    m_gl.AttachShader(m_program, fragment);
    m_gl.LinkProgram(m_program);
    m_gl.DeleteShader(vertex);
    m_gl.DeleteShader(fragment);
    GLint linked = 0;
    m_gl.GetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        m_gl.GetProgramInfoLog(m_program, sizeof log, nullptr, log);
        error = std::string("shader program does not link: ") + log;
        return false;
    }
    m_gl.UseProgram(m_program);
    m_scaleUniform = m_gl.GetUniformLocation(m_program, "uScale");
    m_texturedUniform = m_gl.GetUniformLocation(m_program, "uTextured");
    m_colorAddUniform = m_gl.GetUniformLocation(m_program, "uColorAdd");
    m_gl.Uniform1i(m_gl.GetUniformLocation(m_program, "uTexture"), 0);

    m_gl.GenVertexArrays(1, &m_vertexArray);
    m_gl.BindVertexArray(m_vertexArray);
    m_gl.GenBuffers(1, &m_vertexBuffer);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, kMaxBatchVertices * sizeof(SVertex), nullptr, GL_STREAM_DRAW);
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
    if (m_program) m_gl.DeleteProgram(m_program);
    m_samplers[0] = m_samplers[1] = m_indexBuffer = m_vertexBuffer = m_vertexArray = m_program = 0;
}

void CGlRenderer::BindFramebuffer(GLuint framebuffer, int width, int height) {
    Flush();
    m_width = width;
    m_height = height;
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_gl.Viewport(0, 0, width, height);
    m_gl.UseProgram(m_program);
    m_gl.BindVertexArray(m_vertexArray);
    m_gl.Uniform2f(m_scaleUniform, 2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height));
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
    for (int i = 0; i < count; ++i) {
        const hgePointSprite& p = points[i];
        const float h = p.size / 2;
        hgeQuad quad{};
        quad.v[0] = {p.x - h, p.y - h, 0.5f, p.col, 0, 0};
        quad.v[1] = {p.x + h, p.y - h, 0.5f, p.col, 1, 0};
        quad.v[2] = {p.x + h, p.y + h, 0.5f, p.col, 1, 1};
        quad.v[3] = {p.x - h, p.y + h, 0.5f, p.col, 0, 1};
        quad.blend = blend;
        AddQuad(quad, texture);
    }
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

void CGlRenderer::Flush() {
    if (m_vertices.empty()) return;
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Orphaning the buffer lets the driver keep drawing from the old one.
    m_gl.BufferData(GL_ARRAY_BUFFER, kMaxBatchVertices * sizeof(SVertex), nullptr, GL_STREAM_DRAW);
    m_gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(SVertex)),
                       m_vertices.data());
    m_gl.Uniform1i(m_texturedUniform, m_texture != 0 ? 1 : 0);
    m_gl.Uniform1i(m_colorAddUniform, (m_blend & BLEND_COLORADD) ? 1 : 0);
    if (m_texture) m_gl.BindTexture(GL_TEXTURE_2D, m_texture);
    // The same factors serve alpha, so a target's own alpha blends like its colour.
    m_gl.BlendFunc(GL_SRC_ALPHA, (m_blend & BLEND_ALPHABLEND) ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    const auto count = static_cast<GLsizei>(m_vertices.size());
    if (m_primitive == EPrimitive::Lines) {
        m_gl.DrawArrays(GL_LINES, 0, count);
    } else {
        m_gl.DrawElements(GL_TRIANGLES, count / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
    }
    ++m_drawCalls;
    m_vertices.clear();
}

int CGlRenderer::TakeDrawCalls() {
    const int calls = m_drawCalls;
    m_drawCalls = 0;
    return calls;
}

}  // namespace Engine
