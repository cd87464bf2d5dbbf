#pragma once
// The program-wide properties store. Minimal for now: the values the entry
// point writes.

#include <string>
#include <unordered_map>

#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"

namespace QX {

class CGameProperties : public CRefCount {
public:
    // The value under the key, inserted empty when missing.
    std::wstring& At(const std::string& key) { return m_table[key]; }
    bool Has(const std::string& key) const { return m_table.count(key) != 0; }

    int m_width = 640;
    int m_height = 480;

private:
    std::unordered_map<std::string, std::wstring> m_table;
};

THolder<CGameProperties> GetGameProperties();

}  // namespace QX
