#pragma once
// The game's binary tables and level files: "Binary\objects.obj",
// "Binary\recepts.bin" and "Binary\level_<n>.bin" / "Binary\bonus_<n>.bin".
// Integers and floats are little-endian; narrow strings are a count and the
// bytes, wide strings a count and UTF-16 units, each high byte first.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

inline void PutInt8(Bytes& out, int value) { out.push_back(static_cast<std::uint8_t>(value & 0xFF)); }
void PutInt16LE(Bytes& out, int value);
void PutInt32LE(Bytes& out, std::int32_t value);
void PutFloatLE(Bytes& out, float value);

struct ObjectSpec {
    std::string name;
    int kind = 0;  // 0 an ingredient, 1 a device the heroine works at, other values a device alone
    std::u16string title;
    std::string soundName;
    int maskWidth = 0;
    int maskHeight = 0;
    int originX = 0;
    int originY = 0;
    std::vector<std::uint8_t> cells;  // maskWidth * maskHeight; 0 is solid
};

struct ReceptItemSpec {
    std::string objectName;
    std::string effect;
    std::u16string title;
    int workTime = 0;  // ms; 0 a plain ingredient
};

struct ReceptSpec {
    std::string id;
    std::u16string name;
    int specialPrice = 0;
    std::vector<ReceptItemSpec> items;
};

struct LevelZacazSpec {
    std::string recept;
    int patienceOpen = 0;
    int patienceClosed = 0;
    int portrait = 0;
    int kind = 0;
};

struct LevelObjectSpec {
    std::string name;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    int layer = 0;
    float opacity = 1;
};

struct LevelSpec {
    std::string background;
    float levelTime = 0;
    int goals[3] = {};
    float floorQuad[8] = {};
    std::uint8_t floorGrid[256] = {};
    std::vector<LevelZacazSpec> zacazes;
    std::vector<LevelObjectSpec> objects;
};

Bytes WriteObjectTable(const std::vector<ObjectSpec>& objects);
Bytes WriteReceptTable(const std::vector<ReceptSpec>& recepts);
Bytes WriteLevelFile(const LevelSpec& level);

}  // namespace QX::Content
