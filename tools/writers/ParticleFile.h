#pragma once
// The particle-system description "Particle\<n>.psi": 128 bytes,
// little-endian. The first four bytes are a sprite slot the game ignores.

#include <cstdint>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

inline constexpr std::size_t kParticleFileSize = 128;

struct ParticleColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

struct ParticleFile {
    std::int32_t emission = 0;  // per second
    float lifetime = -1.0f;     // seconds; -1 endless
    float lifeMin = 1.0f, lifeMax = 1.0f;
    float direction = 0.0f, spread = 0.0f;  // radians; 0 is up
    bool relative = false;
    float speedMin = 0.0f, speedMax = 0.0f;  // pixels per step
    float gravityMin = 0.0f, gravityMax = 0.0f;
    float radialMin = 0.0f, radialMax = 0.0f;
    float tangentialMin = 0.0f, tangentialMax = 0.0f;
    float sizeStart = 1.0f, sizeEnd = 1.0f, sizeVar = 0.0f;
    float spinStart = 0.0f, spinEnd = 0.0f, spinVar = 0.0f;
    ParticleColor colorStart, colorEnd;
    float colorVar = 0.0f, alphaVar = 0.0f;
};

Bytes WriteParticleFile(const ParticleFile& file);

}  // namespace QX::Content
