#pragma once
// The recipes: a dish's id, name, price and items, read once from the table
// "Binary\recepts.bin" or built at run time by the bonus levels, and looked
// up by id.

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/Holder.h"

namespace QX {
class CFieldReader;
}

// A plain ingredient (WorkTime 0) or a device step of WorkTime ms.
struct CReceptItem {
    std::string ObjectName;
    // Particle effect "Particle\<Effect>.fgp" at the device; empty for none.
    std::string Effect;
    std::wstring Title;
    int WorkTime = 0;
};

class CRecept : public QX::CRefCount {
public:
    // One record; empty when the data ends inside it.
    static QX::THolder<CRecept> Load(QX::CFieldReader& reader);

    int CountPlainItems() const;
    // The index must be below the item count.
    const CReceptItem& GetItem(int index) const { return Items[static_cast<std::size_t>(index)]; }

    // Two integers of the file record that nothing reads.
    int ThirdValue = 0;
    int SecondValue = 0;
    // 10, plus 8 per device step and 6 per plain item; 0 for a recipe built at run time.
    int Price = 0;
    // Paid instead of Price for the level's one gold order.
    int SpecialPrice = 0;
    // Also the name of the dish's animation.
    std::string Id;
    std::vector<CReceptItem> Items;
    std::wstring Name;
    // Two texts of the file record that nothing reads.
    std::wstring SecondText;
    std::wstring ThirdText;
};

using TRecepts = std::unordered_map<std::string, QX::THolder<CRecept>>;

// The table, empty until the first load.
TRecepts& Recepts();

// True at once when the table holds recipes; otherwise reads the file and
// tells whether it could be opened.
bool LoadRecepts();

// Loads the table first when it is empty; empty when no recipe has the id.
QX::THolder<CRecept> FindRecept(const std::string& id);

// Registers the recipe under its id, replacing one of the same id.
void AddRecept(const QX::THolder<CRecept>& recept);

// A recipe of plain items, one per object name, titled by the object
// descriptions ("Error" for a name without one); not registered.
QX::THolder<CRecept> CreateRecept(const std::string& id, const std::wstring& name,
                                  const std::vector<std::string>& objectNames);
