/*
 * Builds particle presets and turns them into the bytes of a preset file. The two preset functions
 * start from the default spec and override only what their effect needs, so a changed default in
 * the header reaches them too. The writer then emits the fields in file order, which differs from
 * the order of the struct.
 */
#include "tools/writers/GamePresetFile.h"

#include "tools/writers/GameTables.h"

namespace QX::Content {

GamePresetSpec SparkPreset(std::array<float, 4> colour, float rate, float speed, float radius) {
    GamePresetSpec s;
    s.blend = 1;
    // The default is an upward 200 pixels per second, which would carry the sparks away; with 0
    // only the spread moves them.
    s.velocityY = 0.0f;
    s.spreadX = speed;
    s.spreadY = speed;
    s.spreadShape = 1;
    s.spawnShape = 1;
    s.halfWidth = radius;
    s.halfHeight = radius;
    s.lifeMin = 0.4f;
    s.lifeMax = 0.9f;
    s.sizeA = 3.0f;
    s.sizeB = 6.0f;
    s.endSize = 1.0f;
    s.colourVariance = 30.0f;
    s.startColour = colour;
    // Same hue with alpha 0, so a spark fades out without shifting colour.
    s.endColour = {colour[0], colour[1], colour[2], 0.0f};
    s.rate = rate;
    return s;
}

GamePresetSpec PuffPreset(std::array<float, 4> colour, float rate, float width, float rise) {
    GamePresetSpec s;
    // Negative y is up. A rise of 100 gives a velocity of -100 and spreads of 30 across and 20
    // along it.
    s.velocityY = -rise;
    s.spreadX = rise * 0.3f;
    s.spreadY = rise * 0.2f;
    s.halfWidth = width;
    s.halfHeight = 4.0f;
    s.lifeMin = 0.8f;
    s.lifeMax = 1.6f;
    s.sizeA = 6.0f;
    s.sizeB = 10.0f;
    s.endSize = 18.0f;
    s.startColour = colour;
    s.endColour = {colour[0], colour[1], colour[2], 0.0f};
    s.rate = rate;
    return s;
}

// The fixed part is 40 fields of 4 bytes, 160 in all; adding, dropping or moving one shifts
// everything after it.
Bytes WriteGamePreset(const GamePresetSpec& s) {
    Bytes out;
    for (float m : s.velocityMatrix) PutFloatLE(out, m);
    PutInt32LE(out, s.blend);
    for (float v : {s.bounce, s.velocityX, s.velocityY, s.spreadX, s.spreadY, s.lifeMin, s.lifeMax, s.halfWidth,
                    s.halfHeight, s.sizeA, s.sizeB, s.endSize, s.colourVariance}) {
        PutFloatLE(out, v);
    }
    for (float c : s.startColour) PutFloatLE(out, c);
    for (float c : s.endColour) PutFloatLE(out, c);
    for (float v : {s.twinkle, s.jitterX, s.jitterY, s.sizeJitter, s.rate}) PutFloatLE(out, v);
    PutInt32LE(out, s.textureValue);
    PutFloatLE(out, s.spawnRotation);
    PutInt32LE(out, s.spawnShape);
    // The three counts sit inside the fixed block, ahead of spreadShape, while their data follows
    // the block in the same order.
    PutInt32LE(out, static_cast<std::int32_t>(s.emissionLines.size()));
    PutInt32LE(out, static_cast<std::int32_t>(s.collisionLines.size()));
    PutInt32LE(out, static_cast<std::int32_t>(s.waypoints.size()));
    PutInt32LE(out, s.spreadShape);
    for (const auto& line : s.emissionLines)
        for (float v : line) PutFloatLE(out, v);
    for (const auto& line : s.collisionLines)
        for (float v : line) PutFloatLE(out, v);
    for (const auto& point : s.waypoints)
        for (float v : point) PutFloatLE(out, v);
    return out;
}

}  // namespace QX::Content
