#include "engine/gl/GlTextures.h"

#include <algorithm>

namespace Engine {

namespace {
// Uploads and read-backs bind on a unit of their own: the units below it
// belong to drawing, which keeps track of what is bound there.
class CWorkUnit {
public:
    explicit CWorkUnit(SGlApi& gl) : m_gl(gl) { m_gl.ActiveTexture(kWorkTextureUnit); }
    ~CWorkUnit() { m_gl.ActiveTexture(GL_TEXTURE0); }

private:
    SGlApi& m_gl;
};
}  // namespace

HTEXTURE CGlTextures::Create(int width, int height, const std::uint32_t* texels) {
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return 0;
    std::vector<std::uint32_t> cleared;
    if (!texels) {
        cleared.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        texels = cleared.data();
    }
    // An error left from earlier must not fail this texture.
    for (int i = 0; i < 8 && m_gl.GetError() != GL_NO_ERROR; ++i) {
    }
    SGlTexture texture;
    texture.width = texture.imageWidth = width;
    texture.height = texture.imageHeight = height;
    m_gl.GenTextures(1, &texture.id);
    if (!texture.id) return 0;
    CWorkUnit unit(m_gl);
    m_gl.BindTexture(GL_TEXTURE_2D, texture.id);
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
    if (m_gl.GetError() != GL_NO_ERROR) {
        m_gl.DeleteTextures(1, &texture.id);
        return 0;
    }
    const HTEXTURE handle = m_nextTexture++;
    m_textures.emplace(handle, std::move(texture));
    return handle;
}

void CGlTextures::Free(HTEXTURE handle) {
    const auto it = m_textures.find(handle);
    // A target's texture lives and dies with its target.
    if (it == m_textures.end() || it->second.owner != 0) return;
    m_gl.DeleteTextures(1, &it->second.id);
    m_textures.erase(it);
}

const SGlTexture* CGlTextures::Find(HTEXTURE handle) const {
    const auto it = m_textures.find(handle);
    return it == m_textures.end() ? nullptr : &it->second;
}

std::uint32_t* CGlTextures::Lock(HTEXTURE handle, bool readOnly, int left, int top, int width, int height) {
    const auto it = m_textures.find(handle);
    if (it == m_textures.end() || it->second.locked) return nullptr;
    SGlTexture& texture = it->second;
    if (width <= 0 || height <= 0) {
        left = top = 0;
        width = texture.width;
        height = texture.height;
    }
    if (left < 0 || top < 0 || left >= texture.width || top >= texture.height) return nullptr;
    width = std::min(width, texture.width - left);
    height = std::min(height, texture.height - top);
    texture.lockBuffer.assign(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height), 0);
    CWorkUnit unit(m_gl);
    m_gl.BindTexture(GL_TEXTURE_2D, texture.id);
    m_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_PACK_ROW_LENGTH, 0);
    m_gl.GetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, texture.lockBuffer.data());
    texture.locked = true;
    texture.lockReadOnly = readOnly;
    texture.lockLeft = left;
    texture.lockTop = top;
    texture.lockWidth = width;
    texture.lockHeight = height;
    return texture.lockBuffer.data() + static_cast<size_t>(top) * static_cast<size_t>(texture.width) +
           static_cast<size_t>(left);
}

void CGlTextures::Unlock(HTEXTURE handle) {
    const auto it = m_textures.find(handle);
    if (it == m_textures.end() || !it->second.locked) return;
    SGlTexture& texture = it->second;
    if (!texture.lockReadOnly) {
        CWorkUnit unit(m_gl);
        m_gl.BindTexture(GL_TEXTURE_2D, texture.id);
        m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        m_gl.PixelStorei(GL_UNPACK_ROW_LENGTH, texture.width);
        const std::uint32_t* start = texture.lockBuffer.data() +
                                     static_cast<size_t>(texture.lockTop) * static_cast<size_t>(texture.width) +
                                     static_cast<size_t>(texture.lockLeft);
        m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, texture.lockLeft, texture.lockTop, texture.lockWidth,
                           texture.lockHeight, GL_BGRA, GL_UNSIGNED_BYTE, start);
        m_gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    texture.locked = false;
    texture.lockBuffer.clear();
    texture.lockBuffer.shrink_to_fit();
}

HTARGET CGlTextures::CreateTarget(int width, int height) {
    const HTEXTURE textureHandle = Create(width, height, nullptr);
    if (!textureHandle) return 0;
    SGlTexture& texture = m_textures.at(textureHandle);
    SGlTarget target;
    target.texture = textureHandle;
    target.width = width;
    target.height = height;
    m_gl.GenFramebuffers(1, &target.framebuffer);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
    const bool complete = m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        m_gl.DeleteFramebuffers(1, &target.framebuffer);
        Free(textureHandle);
        return 0;
    }
    const HTARGET handle = m_nextTarget++;
    texture.owner = handle;
    m_targets.emplace(handle, target);
    return handle;
}

void CGlTextures::FreeTarget(HTARGET handle) {
    const auto it = m_targets.find(handle);
    if (it == m_targets.end()) return;
    m_gl.DeleteFramebuffers(1, &it->second.framebuffer);
    const auto texture = m_textures.find(it->second.texture);
    if (texture != m_textures.end()) {
        m_gl.DeleteTextures(1, &texture->second.id);
        m_textures.erase(texture);
    }
    m_targets.erase(it);
}

const SGlTarget* CGlTextures::FindTarget(HTARGET handle) const {
    const auto it = m_targets.find(handle);
    return it == m_targets.end() ? nullptr : &it->second;
}

void CGlTextures::ReadFramebuffer(GLuint framebuffer, int fbWidth, int fbHeight, std::uint32_t* pixels, int width,
                                  int height) {
    const int w = std::min(width, fbWidth);
    const int h = std::min(height, fbHeight);
    if (w <= 0 || h <= 0) return;
    GLint previous = 0;
    m_gl.GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    m_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_PACK_ROW_LENGTH, width);
    m_gl.ReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    m_gl.PixelStorei(GL_PACK_ROW_LENGTH, 0);
    m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void CGlTextures::FreeAll() {
    for (auto& [handle, target] : m_targets) m_gl.DeleteFramebuffers(1, &target.framebuffer);
    for (auto& [handle, texture] : m_textures) m_gl.DeleteTextures(1, &texture.id);
    m_targets.clear();
    m_textures.clear();
}

}  // namespace Engine
