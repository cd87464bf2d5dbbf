/*
 * Reads the object table into a map kept by a service and answers lookups by name from it. Loading
 * walks the records one by one, each description reading its own mask, and stops at the first bad
 * record, since the start of the next one is then unknown. Lookups do not load, so the load has to
 * run first.
 */
#include "game/data/ObjectDescript.h"

#include "framework/core/EngineRef.h"
#include "framework/core/FieldReader.h"
#include "framework/core/Service.h"
#include "game/data/DataFiles.h"

QX::THolder<CMask> CMask::Load(QX::CFieldReader& reader) {
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    if (!reader.Int32LE(width) || !reader.Int32LE(height) || !reader.Int32LE(originX) || !reader.Int32LE(originY))
        return {};
    // The size is checked against the bytes left before anything is allocated.
    const long long cells = static_cast<long long>(width) * height;
    // The signs are tested apart from the product, because two negative sizes give a positive one:
    // -2 by -3 is 6 cells. The product is taken in 64 bits, since 65536 by 65536 does not fit an
    // int.
    if (width < 0 || height < 0 || cells > reader.Remaining()) return {};
    QX::THolder<CMask> mask(new CMask());
    mask->Width = width;
    mask->Height = height;
    mask->OriginX = originX;
    mask->OriginY = originY;
    mask->Cells.resize(static_cast<std::size_t>(cells));
    if (!reader.Bytes(mask->Cells.data(), static_cast<unsigned>(cells))) return {};
    return mask;
}

QX::THolder<CObjectDescript> CObjectDescript::Load(QX::CFieldReader& reader) {
    QX::THolder<CObjectDescript> descript(new CObjectDescript());
    if (!reader.String(descript->Name) || !reader.Int8(descript->Kind) || !reader.WString(descript->Title) ||
        !reader.String(descript->SoundName))
        return {};
    descript->Mask = CMask::Load(reader);
    if (!descript->Mask) return {};
    return descript;
}

namespace {
// A service, so that the descriptions go with the other program-wide state, in order.
struct CObjectDescriptTable : QX::CRefCount {
    TObjectDescripts table;
};
}  // namespace

TObjectDescripts& ObjectDescripts() { return QX::TService<CObjectDescriptTable>::Get()->table; }

void LoadObjectDescripts() {
    TObjectDescripts& table = ObjectDescripts();
    // Entries kept from a table that was cut short count as loaded too, so a later call does not
    // read the file again.
    if (!table.empty()) return;
    std::string path;
    const QX::THolder<QX::IDataInputStream> blob = OpenTableFile("objects.obj", path);
    if (!blob) return;

    QX::CEngineRef engine;
    QX::CFieldReader reader(*blob);
    int count = 0;
    if (!reader.Int32LE(count)) {
        engine->System_Log("%s: no record count; no objects are described", path.c_str());
        return;
    }
    for (int i = 0; i < count; ++i) {
        int reserved = 0;
        QX::THolder<CObjectDescript> descript;
        // Each record is preceded by four bytes that are read only to step over them.
        if (reader.Int32LE(reserved)) descript = CObjectDescript::Load(reader);
        if (!descript) {
            engine->System_Log("%s: record %d of %d is cut short or has a bad mask size; the %d before it are kept",
                               path.c_str(), i + 1, count, i);
            return;
        }
        // A later record of the same name replaces the earlier one.
        const std::string name = descript->Name;
        table[name] = std::move(descript);
    }
}

QX::THolder<CObjectDescript> FindObjectDescript(const std::string& name) {
    const TObjectDescripts& table = ObjectDescripts();
    // Uses find, because operator[] would add an empty holder for an unknown name and make the
    // table look loaded.
    const auto it = table.find(name);
    return it == table.end() ? QX::THolder<CObjectDescript>() : it->second;
}
