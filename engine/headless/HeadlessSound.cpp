// The headless engine's sound piece: every call recorded, nothing heard.
#include "engine/headless/SoundRecorder.h"

namespace Engine {

std::unique_ptr<ISoundBackend> CreateSoundBackend(CResourceStore& files) {
    return std::make_unique<CSoundRecorder>(files);
}

}  // namespace Engine
