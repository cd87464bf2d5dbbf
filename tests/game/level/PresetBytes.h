#pragma once
// Writes preset files (".fgp") byte by byte, little-endian, in the layout
// the particle manager reads: the 160-byte block, then the emission lines,
// the collision lines and the waypoints.

#include <cstdint>
#include <cstring>
#include <vector>

namespace QX::Testing {

class CPresetBytes {
public:
    CPresetBytes() : bytes(160, 0) {
        // The identity velocity matrix and a plain alpha-blended look.
        Float(0, 1);
        Float(16, 1);
        Int(24, 2);
        Float(28, 2);  // bounce factor
    }

    CPresetBytes& Float(std::size_t offset, float value) {
        std::uint32_t word;
        std::memcpy(&word, &value, 4);
        return Word(offset, word);
    }
    CPresetBytes& Int(std::size_t offset, std::int32_t value) { return Word(offset, static_cast<std::uint32_t>(value)); }
    // Appends records of floats after everything written so far.
    CPresetBytes& Append(std::initializer_list<float> values) {
        for (float value : values) {
            const std::size_t at = bytes.size();
            bytes.resize(at + 4);
            Float(at, value);
        }
        return *this;
    }

    std::vector<std::uint8_t> bytes;

private:
    CPresetBytes& Word(std::size_t offset, std::uint32_t word) {
        if (bytes.size() < offset + 4) bytes.resize(offset + 4);
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(word >> (8 * i));
        return *this;
    }
};

// Offsets of the block's fields.
namespace Preset {
constexpr std::size_t kBlend = 24, kBounce = 28, kVelocity = 32, kSpread = 40, kLife = 48, kHalfSize = 56,
                      kSize = 64, kEndSize = 72, kStartColour = 80, kEndColour = 96, kTwinkle = 112, kRate = 128,
                      kTexture = 132, kShape = 140, kEmissionCount = 144, kCollisionCount = 148,
                      kWaypointCount = 152;
}

}  // namespace QX::Testing
