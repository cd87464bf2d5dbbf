#pragma once
// The OpenGL functions the engine calls, loaded through SDL_GL_GetProcAddress
// so that the program links no GL library. Declared from SDL's GL headers
// for their types only.

#define GL_GLEXT_PROTOTYPES 1
#include <SDL2/SDL_opengl.h>

#include <string>

namespace Engine {

#define QUENDOLIN_GL_FUNCTIONS(X)                                                                          \
    X(GetError) X(GetString) X(GetIntegerv) X(Enable) X(Disable) X(Viewport) X(Scissor) X(ClearColor)   \
    X(Clear) X(BlendFunc) X(CullFace) X(FrontFace) X(DrawArrays) X(DrawElements) X(GenTextures)         \
    X(DeleteTextures) X(BindTexture) X(TexImage2D) X(TexSubImage2D) X(TexParameteri) X(PixelStorei)     \
    X(ReadPixels) X(GetTexImage) X(Finish) X(ActiveTexture) X(GenBuffers) X(DeleteBuffers)              \
    X(BindBuffer) X(BufferData) X(BufferSubData) X(CreateShader) X(ShaderSource) X(CompileShader)      \
    X(GetShaderiv) X(GetShaderInfoLog) X(DeleteShader) X(CreateProgram) X(AttachShader)                \
    X(BindAttribLocation) X(LinkProgram) X(GetProgramiv) X(GetProgramInfoLog) X(DeleteProgram)         \
    X(UseProgram) X(GetUniformLocation) X(Uniform1i) X(Uniform4f) X(EnableVertexAttribArray)           \
    X(VertexAttribPointer) X(GenVertexArrays) X(BindVertexArray) X(DeleteVertexArrays)                 \
    X(GenFramebuffers) X(DeleteFramebuffers) X(BindFramebuffer) X(FramebufferTexture2D)                \
    X(CheckFramebufferStatus) X(BlitFramebuffer) X(GenSamplers) X(DeleteSamplers) X(BindSampler)       \
    X(SamplerParameteri) X(MapBufferRange) X(UnmapBuffer) X(DrawElementsBaseVertex)                   \
    X(VertexAttribIPointer) X(DetachShader)

// Drawing owns the texture units below this one; uploads and read-backs
// bind here so that they never disturb what drawing has bound. Every GL 3.3
// context has at least 48 units in all.
constexpr GLenum kWorkTextureUnit = GL_TEXTURE0 + 47;

struct SGlApi {
#define QUENDOLIN_GL_MEMBER(name) decltype(&::gl##name) name = nullptr;
    QUENDOLIN_GL_FUNCTIONS(QUENDOLIN_GL_MEMBER)
#undef QUENDOLIN_GL_MEMBER

    // Needs a current context. False with the missing function's name.
    bool Load(std::string& missing);
};

}  // namespace Engine
