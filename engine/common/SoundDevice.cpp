/*
 * Lends a file's bytes to the device for one call; a null or unreadable file arrives as null, size
 * 0.
 */
#include "engine/common/SoundDevice.h"

namespace QX::Engine {

HSTREAM LoadStreamFile(HGE& hge, ISoundDevice& device, const char* filename) {
    std::uint32_t size = 0;
    void* data = filename ? hge.Resource_Load(filename, &size) : nullptr;
    const HSTREAM stream = device.LoadStream(filename, data, data ? size : 0);
    if (data) hge.Resource_Free(data);
    return stream;
}

}  // namespace QX::Engine
