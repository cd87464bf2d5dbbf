#pragma once
// A file of the resource pack (or the program's folder), held for a scope
// and given back to the engine when it goes. Null data and size 0 when the
// file cannot be loaded.
//
//   const CPackFile file(hge, "Particle\\1.psi");
//   if (!file) ...;
//   Read(file.Bytes(), file.Size());

#include <cstdint>
#include <string>

#include "framework/core/Hge.h"

namespace QX {

class CPackFile {
public:
    CPackFile(HGE* hge, const std::string& name)
        : m_hge(hge), m_data(hge ? hge->Resource_Load(name.c_str(), &m_size) : nullptr) {}
    ~CPackFile() {
        if (m_data) m_hge->Resource_Free(m_data);
    }
    CPackFile(const CPackFile&) = delete;
    CPackFile& operator=(const CPackFile&) = delete;

    explicit operator bool() const { return m_data != nullptr; }
    const void* Data() const { return m_data; }
    const std::uint8_t* Bytes() const { return static_cast<const std::uint8_t*>(m_data); }
    std::uint32_t Size() const { return m_data ? m_size : 0; }

private:
    HGE* m_hge;
    std::uint32_t m_size = 0;
    void* m_data;
};

}  // namespace QX
