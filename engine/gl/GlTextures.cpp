/*
 * Makes, fills, reads back and deletes GL textures and the framebuffers that draw into them. No
 * name is remembered here, so the caller owns what it is given and hands it back for deletion.
 * Texel transfers bind through a scoped switch of texture unit, and set the pixel-store state they
 * need, since that state belongs to the whole context.
 */
#include "engine/gl/GlTextures.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
// Uploads and read-backs bind on a unit of their own: the units below it
// belong to drawing, which keeps track of what is bound there.
class CWorkUnit {
public:
    explicit CWorkUnit(SGlApi& gl) : m_gl(gl) { m_gl.ActiveTexture(kWorkTextureUnit); }
    // Unit 0 becomes active whichever was before; the texture stays bound on the work unit.
    ~CWorkUnit() { m_gl.ActiveTexture(GL_TEXTURE0); }

private:
    SGlApi& m_gl;
};
}  // namespace

GLuint CGlTextures::Create(int width, int height, const std::uint32_t* texels) {
    std::vector<std::uint32_t> cleared;
    if (!texels) {
        // Zeroes are uploaded because a null pointer would leave the texels undefined.
        cleared.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        texels = cleared.data();
    }
    // An error left from earlier must not fail this texture.
    for (int i = 0; i < 8 && m_gl.GetError() != GL_NO_ERROR; ++i) {
    }
    GLuint id = 0;
    m_gl.GenTextures(1, &id);
    if (!id) return 0;
    CWorkUnit unit(m_gl);
    m_gl.BindTexture(GL_TEXTURE_2D, id);
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Only level 0 exists; without this cap a mipmapping filter, GL's default, would find the
    // texture incomplete.
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
    // A refused upload gives its name back, so 0 leaves the caller nothing to delete.
    if (m_gl.GetError() != GL_NO_ERROR) {
        m_gl.DeleteTextures(1, &id);
        return 0;
    }
    return id;
}

void CGlTextures::Delete(GLuint texture) {
    if (texture) m_gl.DeleteTextures(1, &texture);
}

void CGlTextures::Read(GLuint texture, std::uint32_t* texels) {
    CWorkUnit unit(m_gl);
    m_gl.BindTexture(GL_TEXTURE_2D, texture);
    m_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_PACK_ROW_LENGTH, 0);
    m_gl.GetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
}

void CGlTextures::Write(GLuint texture, int stride, const std::uint32_t* texels, int left, int top, int width,
                        int height) {
    CWorkUnit unit(m_gl);
    m_gl.BindTexture(GL_TEXTURE_2D, texture);
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    // With stride 100, left 5 and top 2 the first texel is 205; the row length then steps 100
    // texels per row, though only `width` are taken.
    const std::uint32_t* start =
        texels + static_cast<size_t>(top) * static_cast<size_t>(stride) + static_cast<size_t>(left);
    m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, GL_BGRA, GL_UNSIGNED_BYTE, start);
    // Uploads that expect tightly packed rows would otherwise skip texels.
    m_gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

GLuint CGlTextures::CreateFramebuffer(GLuint texture) {
    GLuint framebuffer = 0;
    m_gl.GenFramebuffers(1, &framebuffer);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The check asks about the bound framebuffer, so it precedes the unbinding.
    const bool complete = m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        m_gl.DeleteFramebuffers(1, &framebuffer);
        return 0;
    }
    return framebuffer;
}

void CGlTextures::DeleteFramebuffer(GLuint framebuffer) {
    if (framebuffer) m_gl.DeleteFramebuffers(1, &framebuffer);
}

void CGlTextures::ReadFramebuffer(GLuint framebuffer, int fbWidth, int fbHeight, std::uint32_t* pixels, int width,
                                  int height) {
    // A request 800 wide from a framebuffer of 640 fills 640 words per row and leaves the other
    // 160 untouched.
    const int w = std::min(width, fbWidth);
    const int h = std::min(height, fbHeight);
    if (w <= 0 || h <= 0) return;
    // Only the read binding changes and is put back, so drawing keeps its target.
    GLint previous = 0;
    m_gl.GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    m_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    // Rows are spaced by the caller's width, not the clamped `w`.
    m_gl.PixelStorei(GL_PACK_ROW_LENGTH, width);
    m_gl.ReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    m_gl.PixelStorei(GL_PACK_ROW_LENGTH, 0);
    m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace Engine
