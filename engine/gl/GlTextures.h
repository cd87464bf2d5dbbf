#pragma once
// Textures and render targets as GL objects behind the engine's handles.
// Every framebuffer here is drawn with its row 0 at the top of the picture,
// so a target's texture is sampled the same way as a loaded one and draws
// upright; only the final copy to the window turns the picture over.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/gl/GlApi.h"
#include "framework/core/Hge.h"

namespace Engine {

struct SGlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    HTARGET owner = 0;  // the render target this texture belongs to, or 0
    // While locked: the whole texture's texels and the rectangle handed out.
    std::vector<std::uint32_t> lockBuffer;
    bool locked = false;
    bool lockReadOnly = true;
    int lockLeft = 0, lockTop = 0, lockWidth = 0, lockHeight = 0;
};

struct SGlTarget {
    GLuint framebuffer = 0;
    HTEXTURE texture = 0;
    int width = 0;
    int height = 0;
};

class CGlTextures {
public:
    explicit CGlTextures(SGlApi& gl) : m_gl(gl) {}
    CGlTextures(const CGlTextures&) = delete;
    CGlTextures& operator=(const CGlTextures&) = delete;

    // Texels top row first, or null for a cleared texture. 0 on failure.
    HTEXTURE Create(int width, int height, const std::uint32_t* texels);
    void Free(HTEXTURE texture);
    const SGlTexture* Find(HTEXTURE texture) const;
    std::uint32_t* Lock(HTEXTURE texture, bool readOnly, int left, int top, int width, int height);
    void Unlock(HTEXTURE texture);

    HTARGET CreateTarget(int width, int height);
    void FreeTarget(HTARGET target);
    const SGlTarget* FindTarget(HTARGET target) const;

    // Copies a framebuffer's top-left corner, top row first, into rows of
    // `width` words.
    void ReadFramebuffer(GLuint framebuffer, int fbWidth, int fbHeight, std::uint32_t* pixels, int width,
                         int height);

    void FreeAll();

private:
    SGlApi& m_gl;
    std::map<HTEXTURE, SGlTexture> m_textures;
    std::map<HTARGET, SGlTarget> m_targets;
    std::uint32_t m_nextTexture = 1;
    std::uint32_t m_nextTarget = 1;
};

// No picture of the game comes near this; larger requests fail.
constexpr int kMaxTextureSide = 8192;

}  // namespace Engine
