#pragma once
// Ogg Vorbis files from mono float samples (-1 to 1), through libvorbis's
// encoder: the sounds of the demo pack and of the sound tests.

#include <vector>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

// Quality from -0.1 (smallest) to 1.0; empty on an encoder failure.
Bytes WriteOggVorbis(const std::vector<float>& samples, int rate, float quality = 0.1f);

}  // namespace QX::Content
