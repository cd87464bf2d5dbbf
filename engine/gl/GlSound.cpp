// The real engine's sound piece: the SDL2_mixer channel manager.
#include "engine/gl/Mixer.h"

namespace Engine {

std::unique_ptr<ISoundBackend> CreateSoundBackend(CResourceStore& files) { return std::make_unique<CMixer>(files); }

}  // namespace Engine
