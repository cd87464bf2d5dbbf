#pragma once
// Textures and framebuffers as GL objects; the engine base keeps the tables
// of handles. Every framebuffer here is drawn with its row 0 at the top of
// the picture, so a target's texture is sampled the same way as a loaded one
// and draws upright; only the window, drawn into or copied to, holds it the
// other way up.

#include <cstdint>

#include "engine/gl/GlApi.h"

namespace Engine {

class CGlTextures {
public:
    explicit CGlTextures(SGlApi& gl) : m_gl(gl) {}
    CGlTextures(const CGlTextures&) = delete;
    CGlTextures& operator=(const CGlTextures&) = delete;

    // Texels top row first, or null for a cleared texture. 0 on failure.
    GLuint Create(int width, int height, const std::uint32_t* texels);
    void Delete(GLuint texture);
    // The whole texture, rows of its width.
    void Read(GLuint texture, std::uint32_t* texels);
    // One rectangle out of texels laid out as the whole texture (rows of `stride`).
    void Write(GLuint texture, int stride, const std::uint32_t* texels, int left, int top, int width, int height);

    // A framebuffer drawing into the texture; 0 when it cannot be completed.
    // Leaves no framebuffer bound.
    GLuint CreateFramebuffer(GLuint texture);
    void DeleteFramebuffer(GLuint framebuffer);

    // Copies a framebuffer's top-left corner, top row first, into rows of
    // `width` words.
    void ReadFramebuffer(GLuint framebuffer, int fbWidth, int fbHeight, std::uint32_t* pixels, int width,
                         int height);

private:
    SGlApi& m_gl;
};

}  // namespace Engine
