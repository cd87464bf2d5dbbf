/*
 * Writes a particle description as one fixed run of little-endian 32-bit fields, with no counts or
 * names.
 */
#include "tools/writers/ParticleFile.h"

#include <bit>

namespace QX::Content {
namespace {

void PutUInt32LE(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// GameTables.h declares a function of the same name and parameters; including it here would make
// the calls in WriteParticleFile ambiguous.
void PutFloatLE(Bytes& out, float value) { PutUInt32LE(out, std::bit_cast<std::uint32_t>(value)); }

void PutColor(Bytes& out, const ParticleColor& c) {
    for (float channel : {c.r, c.g, c.b, c.a}) PutFloatLE(out, channel);
}

}  // namespace

// 2 + 5 + 1 + 14 + 8 + 2 = 32 fields of 4 bytes make up kParticleFileSize, 128; a new field would
// break that.
Bytes WriteParticleFile(const ParticleFile& f) {
    Bytes out;
    PutUInt32LE(out, 0);  // sprite slot
    PutUInt32LE(out, static_cast<std::uint32_t>(f.emission));
    for (float v : {f.lifetime, f.lifeMin, f.lifeMax, f.direction, f.spread}) PutFloatLE(out, v);
    PutUInt32LE(out, f.relative ? 1u : 0u);  // a byte and three of padding
    for (float v : {f.speedMin, f.speedMax, f.gravityMin, f.gravityMax, f.radialMin, f.radialMax, f.tangentialMin,
                    f.tangentialMax, f.sizeStart, f.sizeEnd, f.sizeVar, f.spinStart, f.spinEnd, f.spinVar})
        PutFloatLE(out, v);
    PutColor(out, f.colorStart);
    PutColor(out, f.colorEnd);
    PutFloatLE(out, f.colorVar);
    PutFloatLE(out, f.alphaVar);
    return out;
}

}  // namespace QX::Content
