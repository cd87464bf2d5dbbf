/*
 * Serialises the object table, the recept table and the level files by appending fields to a byte
 * buffer. Each writer walks its spec once, putting a count before each list of records, and the
 * small little-endian helpers at the top do the number encoding. Nothing is tagged or padded, so
 * the order and width of the calls are the format itself.
 */
#include "tools/writers/GameTables.h"

#include <cstring>

namespace QX::Content {

// Keeps the low 16 bits only: 300 becomes 2C 01, and -2 becomes FE FF.
void PutInt16LE(Bytes& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutInt32LE(Bytes& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void PutFloatLE(Bytes& out, float value) {
    std::int32_t bits = 0;
    // Copies the bit pattern instead of converting the number, so 1.0f comes out as 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    PutInt32LE(out, bits);
}

Bytes WriteObjectTable(const std::vector<ObjectSpec>& objects) {
    Bytes out;
    PutInt32LE(out, static_cast<std::int32_t>(objects.size()));
    for (const ObjectSpec& o : objects) {
        PutInt32LE(out, 0);  // reserved
        PutString(out, o.name);
        PutInt8(out, o.kind);
        PutWString(out, o.title);
        PutString(out, o.soundName);
        PutInt32LE(out, o.maskWidth);
        PutInt32LE(out, o.maskHeight);
        PutInt32LE(out, o.originX);
        PutInt32LE(out, o.originY);
        // No length goes before the cells; only maskWidth and maskHeight tell it. The vector must
        // hold exactly their product, or every later record is read from the wrong place.
        out.insert(out.end(), o.cells.begin(), o.cells.end());
    }
    return out;
}

Bytes WriteReceptTable(const std::vector<ReceptSpec>& recepts) {
    Bytes out;
    // This count takes 16 bits, unlike the 32-bit one of the object table.
    PutInt16LE(out, static_cast<int>(recepts.size()));
    for (const ReceptSpec& r : recepts) {
        PutString(out, r.id);
        PutWString(out, r.name);
        PutWString(out, u"");
        PutWString(out, u"");
        PutInt32LE(out, r.specialPrice);
        PutInt32LE(out, 0);
        PutInt32LE(out, 0);
        PutInt16LE(out, static_cast<int>(r.items.size()));
        for (const ReceptItemSpec& item : r.items) {
            PutString(out, item.objectName);
            PutString(out, item.effect);
            PutWString(out, item.title);
            PutInt32LE(out, item.workTime);
        }
    }
    return out;
}

// After the background name comes a fixed run of 4 + 12 + 32 + 1 + 256 = 305 bytes, then the two
// counted lists.
Bytes WriteLevelFile(const LevelSpec& level) {
    Bytes out;
    PutString(out, level.background);
    PutFloatLE(out, level.levelTime);
    for (const int goal : level.goals) PutInt32LE(out, goal);
    for (const float corner : level.floorQuad) PutFloatLE(out, corner);
    out.push_back(0);  // the byte between the quad and the grid
    // The grid has a fixed size of 256 bytes, so it carries no count.
    out.insert(out.end(), std::begin(level.floorGrid), std::end(level.floorGrid));
    PutInt16LE(out, static_cast<int>(level.zacazes.size()));
    for (const LevelZacazSpec& z : level.zacazes) {
        PutString(out, z.recept);
        PutInt32LE(out, z.patienceOpen);
        PutInt32LE(out, z.patienceClosed);
        PutInt32LE(out, z.portrait);
        PutInt32LE(out, z.kind);
    }
    PutInt16LE(out, static_cast<int>(level.objects.size()));
    for (const LevelObjectSpec& o : level.objects) {
        PutString(out, o.name);
        PutFloatLE(out, o.x);
        PutFloatLE(out, o.y);
        PutFloatLE(out, o.rotation);
        PutFloatLE(out, o.scaleX);
        PutFloatLE(out, o.scaleY);
        PutInt32LE(out, o.layer);
        PutFloatLE(out, o.opacity);
    }
    return out;
}

}  // namespace QX::Content
