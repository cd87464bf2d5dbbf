/*
 * Turns a level file into a record in the order the bytes are stored: header, order count, orders,
 * object count, objects. The loader opens the file and passes a reader down; reading stops at the
 * first failure, and the name of the part cut short comes back for the log. Groups of orders are
 * shuffled while they are read, so two loads of one file can differ. The home cell is set last,
 * because it depends on the background and on an order kind met on the way.
 */
#include "game/data/LevelDescript.h"

#include "framework/core/EngineRef.h"
#include "framework/core/FieldReader.h"
#include "game/data/DataFiles.h"
#include "game/data/GameRandom.h"

CLevelParams CurrentLevelParams;

namespace {

constexpr const char* kBasementBackground = "back_5.background";

bool ReadHeader(QX::CFieldReader& reader, CLevelDescript& record) {
    bool ok = reader.String(record.Background) && reader.FloatLE(record.LevelTime);
    for (int& goal : record.Goals) ok = ok && reader.Int32LE(goal);
    for (float& corner : record.FloorQuad) ok = ok && reader.FloatLE(corner);
    // One byte between the quad and the grid means nothing.
    return ok && reader.Skip(1) && reader.Bytes(record.FloorGrid, sizeof record.FloorGrid);
}

bool ReadZacaz(QX::CFieldReader& reader, CLevelZacazEntry& entry) {
    // The file holds the open patience before the closed one, the reverse of the struct's order.
    return reader.String(entry.Name) && reader.Int32LE(entry.PatienceOpen) && reader.Int32LE(entry.PatienceClosed) &&
           reader.Int32LE(entry.Portrait) && reader.Int32LE(entry.Kind);
}

constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);

void ShuffleFrom(std::vector<CLevelZacazEntry>& list, std::size_t start) {
    ShuffleWithGameRandom(list.begin() + static_cast<std::ptrdiff_t>(start), list.end());
}

// Orders of kinds 1 and 2 mark a group that comes in a random order.
bool ReadZacazes(QX::CFieldReader& reader, CLevelDescript& record, int count) {
    std::vector<CLevelZacazEntry>& list = record.Zacazes;
    // An index rather than an iterator, because push_back may move the list's storage. With the
    // start at 2 and five orders listed at the group end, orders 2 to 4 are shuffled and the first
    // two stay in place.
    std::size_t groupStart = kNoGroup;
    bool whole = true;
    for (int i = 0; i < count; ++i) {
        CLevelZacazEntry entry;
        if (!ReadZacaz(reader, entry)) {
            whole = false;
            break;
        }
        switch (entry.Kind) {
            case kZacazOrdinary: list.push_back(std::move(entry)); break;
            case kZacazGroupStart: groupStart = list.size(); break;
            case kZacazGroupEnd:
                if (groupStart != kNoGroup) ShuffleFrom(list, groupStart);
                groupStart = kNoGroup;
                break;
            case kZacazSilver:
            case kZacazGold:
                entry.Special = true;
                list.push_back(std::move(entry));
                break;
            case kZacazSpecialGold:
                record.SpecialOrderFlag = true;
                list.push_back(std::move(entry));
                break;
            default: break;
        }
    }
    // A group still open when the orders run out, or when the file is cut short, reaches to the
    // end of the list.
    if (groupStart != kNoGroup) ShuffleFrom(list, groupStart);
    return whole;
}

bool ReadObject(QX::CFieldReader& reader, CLevelObjectEntry& entry) {
    return reader.String(entry.Name) && reader.FloatLE(entry.X) && reader.FloatLE(entry.Y) &&
           reader.FloatLE(entry.Rotation) && reader.FloatLE(entry.ScaleX) && reader.FloatLE(entry.ScaleY) &&
           reader.Int32LE(entry.Layer) && reader.FloatLE(entry.Opacity);
}

void SetHomeCell(CLevelDescript& record) {
    record.HomeCell = {8, record.SpecialOrderFlag ? 10 : 9};
    // Tested last, so the basement's cell wins even when the level holds an order of kind 100.
    if (record.Background == kBasementBackground) record.HomeCell = {8, 12};
}

// Reads what the file holds; the name of the part that was cut short, or
// null when the file was whole.
const char* ReadLevel(QX::CFieldReader& reader, CLevelDescript& record) {
    if (!ReadHeader(reader, record)) return "the header";
    int zacazCount = 0;
    const bool counted = reader.Int16LE(zacazCount);
    // Cleared before the count is checked, so a file that ends here leaves no orders of an earlier
    // level behind. A negative count reads as no orders.
    record.Zacazes.clear();
    if (!counted) return "the order count";
    if (!ReadZacazes(reader, record, zacazCount)) return "the orders";
    int objectCount = 0;
    if (!reader.UInt16LE(objectCount)) return "the object count";
    for (int i = 0; i < objectCount; ++i) {
        CLevelObjectEntry entry;
        if (!ReadObject(reader, entry)) return "the objects";
        record.Objects.push_back(std::move(entry));
    }
    return nullptr;
}

}  // namespace

bool LoadLevelFile(const std::string& fileName, CLevelDescript& record) {
    const QX::THolder<QX::IDataInputStream> blob = OpenDataFile(fileName);
    const bool opened = static_cast<bool>(blob);
    if (opened) {
        // Cleared before the header is read, so a file cut short there leaves no objects of an
        // earlier level.
        record.Objects.clear();
        QX::CFieldReader reader(*blob);
        if (const char* cut = ReadLevel(reader, record)) {
            QX::CEngineRef engine;
            engine->System_Log("Level file %s ends inside %s; %u orders and %u objects are kept", fileName.c_str(), cut,
                               static_cast<unsigned>(record.Zacazes.size()),
                               static_cast<unsigned>(record.Objects.size()));
        }
    }
    SetHomeCell(record);
    return opened;
}
