#include "framework/core/GameProperties.h"

#include <climits>
#include <cstdarg>
#include <cwchar>

#include "framework/core/Service.h"

namespace QX {

int CGameProperties::GetInt(const std::string& key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return 0;
    const long value = std::wcstol(it->second.c_str(), nullptr, 10);
    // long is 64 bits here, so a value beyond int is clamped by hand.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::wstring CGameProperties::GetString(const std::string& key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? std::wstring() : it->second;
}

void CGameProperties::SetInt(const std::string& key, int value) {
    wchar_t buffer[32];
    FormatWide(buffer, L"%d", value);
    m_values[key] = buffer;
}

std::wstring& CGameProperties::At(const std::string& key) { return m_values[key]; }

THolder<CGameProperties> GetGamePropertiesInstance() { return TService<CGameProperties>::Get(); }

THolder<CGameProperties> GetGameProperties() { return GetGamePropertiesInstance(); }

int FormatWide(wchar_t (&buffer)[32], const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = std::vswprintf(buffer, 32, format, args);
    va_end(args);
    // On overflow the C library fills the buffer but leaves it unterminated.
    if (written < 0) buffer[31] = L'\0';
    return written;
}

}  // namespace QX
