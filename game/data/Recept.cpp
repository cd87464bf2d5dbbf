/*
 * Builds recipes from the binary table or from lists of object names and keeps them in one
 * program-wide map by id. A lookup loads the file on first need; recipes made at run time join the
 * same map through AddRecept. A map that holds anything counts as loaded, so the file has to be
 * read before the first recipe is added.
 */
#include "game/data/Recept.h"

#include "framework/core/EngineRef.h"
#include "framework/core/FieldReader.h"
#include "framework/core/Service.h"
#include "game/data/DataFiles.h"
#include "game/data/ObjectDescript.h"

namespace {
constexpr int kBasePrice = 10;
constexpr int kDeviceStepPrice = 8;
constexpr int kPlainItemPrice = 6;
}  // namespace

QX::THolder<CRecept> CRecept::Load(QX::CFieldReader& reader) {
    QX::THolder<CRecept> recept(new CRecept());
    int itemCount = 0;
    if (!reader.String(recept->Id) || !reader.WString(recept->Name) || !reader.WString(recept->SecondText) ||
        !reader.WString(recept->ThirdText) || !reader.Int32LE(recept->SpecialPrice) ||
        !reader.Int32LE(recept->SecondValue) || !reader.Int32LE(recept->ThirdValue) || !reader.Int16LE(itemCount))
        return {};
    recept->Price = kBasePrice;
    for (int i = 0; i < itemCount; ++i) {
        CReceptItem item;
        if (!reader.String(item.ObjectName) || !reader.String(item.Effect) || !reader.WString(item.Title) ||
            !reader.Int32LE(item.WorkTime))
            return {};
        // Two plain items and one device step give 10 + 6 + 6 + 8 = 30; this price is worked out
        // here, not read from the file.
        recept->Price += item.WorkTime != 0 ? kDeviceStepPrice : kPlainItemPrice;
        recept->Items.push_back(std::move(item));
    }
    return recept;
}

int CRecept::CountPlainItems() const {
    int count = 0;
    for (const CReceptItem& item : Items) count += item.WorkTime == 0 ? 1 : 0;
    return count;
}

namespace {
// A service, so that the recipes go with the other program-wide state, in order.
struct CReceptTable : QX::CRefCount {
    TRecepts table;
};
}  // namespace

TRecepts& Recepts() { return QX::TService<CReceptTable>::Get()->table; }

bool LoadRecepts() {
    TRecepts& table = Recepts();
    if (!table.empty()) return true;
    std::string path;
    const QX::THolder<QX::IDataInputStream> blob = OpenTableFile("recepts.bin", path);
    if (!blob) return false;

    QX::CEngineRef engine;
    QX::CFieldReader reader(*blob);
    int count = 0;
    // The file did open, so the result is true although the table stays empty; the next FindRecept
    // tries the file again.
    if (!reader.Int16LE(count)) {
        engine->System_Log("%s: no record count; no recipes are known", path.c_str());
        return true;
    }
    for (int i = 0; i < count; ++i) {
        QX::THolder<CRecept> recept = CRecept::Load(reader);
        // Records carry no length to skip by, so reading stops at the first broken one. With i = 3
        // of 10 the log names record 4 and says that 3 are kept.
        if (!recept) {
            engine->System_Log("%s: record %d of %d is cut short; the %d before it are kept", path.c_str(), i + 1,
                               count, i);
            break;
        }
        // The key is copied before the holder is moved from. A later record with the same id
        // replaces the earlier one.
        const std::string id = recept->Id;
        table[id] = std::move(recept);
    }
    return true;
}

QX::THolder<CRecept> FindRecept(const std::string& id) {
    TRecepts& table = Recepts();
    if (table.empty()) LoadRecepts();
    const auto it = table.find(id);
    return it == table.end() ? QX::THolder<CRecept>() : it->second;
}

void AddRecept(const QX::THolder<CRecept>& recept) {
    if (recept) Recepts()[recept->Id] = recept;
}

QX::THolder<CRecept> CreateRecept(const std::string& id, const std::wstring& name,
                                  const std::vector<std::string>& objectNames) {
    QX::THolder<CRecept> recept(new CRecept());
    recept->Id = id;
    recept->Name = name;
    for (const std::string& objectName : objectNames) {
        // WorkTime stays 0 and Effect empty, so CountPlainItems counts each of these items.
        CReceptItem item;
        item.ObjectName = objectName;
        const QX::THolder<CObjectDescript> descript = FindObjectDescript(objectName);
        item.Title = descript ? descript->Title : std::wstring(L"Error");
        recept->Items.push_back(std::move(item));
    }
    return recept;
}
