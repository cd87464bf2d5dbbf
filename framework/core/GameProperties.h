#pragma once
// The program-wide store of named values through which screens, settings and
// the game pass values to each other. Keys are narrow strings, values wide
// strings; integers are kept as their decimal text.

#include <string>
#include <unordered_map>

#include "framework/core/Holder.h"

namespace QX {

class CGameProperties : public CRefCount {
public:
    // The decimal value of the stored text, read as wcstol reads it (leading
    // white space, a sign, the leading digits), saturated to 32 bits; 0 when
    // the key is missing or holds no digits. The key is not created.
    int GetInt(const std::string& key) const;

    // A copy of the value; empty when the key is missing. The key is not created.
    std::wstring GetString(const std::string& key) const;

    // Stores the value as "%d" text, creating the key when missing.
    void SetInt(const std::string& key, int value);

    // The value, inserted empty when the key is missing; writers assign through it.
    std::wstring& At(const std::string& key);

    bool Has(const std::string& key) const { return m_values.count(key) != 0; }

    // The screen size chosen at start; read and written directly.
    int m_width = 640;
    int m_height = 480;

private:
    std::unordered_map<std::string, std::wstring> m_values;
};

// The store, created on first use; the holder carries a reference of its own.
THolder<CGameProperties> GetGamePropertiesInstance();
THolder<CGameProperties> GetGameProperties();

// Bounded wide formatted print into a buffer of 32 characters; the result is
// always terminated. Returns the number of characters written, or -1 when the
// text was cut.
int FormatWide(wchar_t (&buffer)[32], const wchar_t* format, ...);

}  // namespace QX
