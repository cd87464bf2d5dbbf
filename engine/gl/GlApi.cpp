/*
 * Fills the table of OpenGL pointers by expanding one macro over the function list. Loading stops
 * at the first name that is not found, so after a failure the table is incomplete and must not be
 * used.
 */
#include "engine/gl/GlApi.h"

#include <SDL2/SDL_video.h>

namespace Engine {

bool SGlApi::Load(std::string& missing) {
#define QUENDOLIN_GL_LOAD(fn)                                                               \
    fn = reinterpret_cast<decltype(fn)>(SDL_GL_GetProcAddress("gl" #fn));                  \
    if (!fn) {                                                                             \
        missing = "gl" #fn;                                                                \
        return false;                                                                      \
    }
    QUENDOLIN_GL_FUNCTIONS(QUENDOLIN_GL_LOAD)
#undef QUENDOLIN_GL_LOAD
    return true;
}

}  // namespace Engine
