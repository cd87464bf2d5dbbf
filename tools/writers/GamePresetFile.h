#pragma once
// The game's particle presets, "Particle\<name>.fgp": a 160-byte block of
// little-endian fields, then the emission lines and the collision lines (six
// floats each) and the waypoints (five floats each).

#include <array>
#include <cstdint>
#include <vector>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

struct GamePresetSpec {
    std::array<float, 6> velocityMatrix{1, 0, 0, 0, 1, 0};  // applied every 0.1 s
    int blend = 2;  // 1 colour added, 2 alpha blended
    float bounce = 2.0f;
    float velocityX = 0.0f, velocityY = -200.0f;  // pixels per second
    float spreadX = 0.0f, spreadY = 100.0f;
    float lifeMin = 1.0f, lifeMax = 6.0f;
    float halfWidth = 0.0f, halfHeight = 0.0f;
    float sizeA = 32.0f, sizeB = 32.0f, endSize = 0.0f;
    float colourVariance = 0.0f;
    std::array<float, 4> startColour{0, 0, 0, 0};  // red, green, blue, alpha 0..255
    std::array<float, 4> endColour{0, 0, 0, 0};
    float twinkle = 0.0f;
    float jitterX = 0.0f, jitterY = 0.0f, sizeJitter = 0.0f;
    float rate = 10.0f;  // per second
    int textureValue = 0;  // texture id + 8; below 8 none
    float spawnRotation = 0.0f;
    int spawnShape = 0;   // 0 box, 1 disc, 2 ring, 3 lines
    int spreadShape = 0;  // 0 box, 1 disc, 2 ring
    std::vector<std::array<float, 6>> emissionLines;
    std::vector<std::array<float, 6>> collisionLines;
    std::vector<std::array<float, 5>> waypoints;
};

Bytes WriteGamePreset(const GamePresetSpec& preset);

// Short-lived additive sparks thrown out of a disc of the radius.
GamePresetSpec SparkPreset(std::array<float, 4> colour, float rate, float speed, float radius);
// Rising puffs that spread and fade, from a line `width` wide each side:
// steam, fog and fire.
GamePresetSpec PuffPreset(std::array<float, 4> colour, float rate, float width, float rise);

}  // namespace QX::Content
