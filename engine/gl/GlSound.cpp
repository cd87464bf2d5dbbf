// The real engine's sound piece. Silent until the SDL2_mixer one replaces it.
#include "engine/common/SoundBackend.h"

namespace Engine {

std::unique_ptr<ISoundBackend> CreateSoundBackend(CResourceStore&) { return std::make_unique<CSilentSound>(); }

}  // namespace Engine
