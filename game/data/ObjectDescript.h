#pragma once
// The descriptions of every kind of thing a kitchen can hold, read once from
// the table "Binary\objects.obj" and looked up by name: the name, the kind,
// the display title, the working sound and the hit mask.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/Holder.h"

namespace QX {
class CFieldReader;
}

// Which pixels of an object's picture take a click: Width cells per row,
// Height rows; a cell of 0 is solid, any other value transparent.
class CMask : public QX::CRefCount {
public:
    // Four int32 (width, height, origin x, origin y) and the cells. Empty
    // when the data ends first or a size is negative.
    static QX::THolder<CMask> Load(QX::CFieldReader& reader);

    std::vector<std::uint8_t> Cells;
    int Width = 0;
    int Height = 0;
    // Subtracted from a point in the object's local frame before the lookup.
    int OriginX = 0;
    int OriginY = 0;
};

class CObjectDescript : public QX::CRefCount {
public:
    // One record from the name on; empty when the data ends inside it or its
    // mask is refused.
    static QX::THolder<CObjectDescript> Load(QX::CFieldReader& reader);

    QX::THolder<CMask> Mask;
    std::string Name;
    std::string SoundName;
    std::wstring Title;
    // 0 an ingredient, 1 a device the heroine works at, other values a device
    // that works by itself.
    int Kind = 0;
};

using TObjectDescripts = std::unordered_map<std::string, QX::THolder<CObjectDescript>>;

// The table, empty until the first load.
TObjectDescripts& ObjectDescripts();

// Reads the table unless it holds entries already. A missing file leaves it
// empty, so a later call tries again.
void LoadObjectDescripts();

// Empty when no description has that name; never loads.
QX::THolder<CObjectDescript> FindObjectDescript(const std::string& name);
