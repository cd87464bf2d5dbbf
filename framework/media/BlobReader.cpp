#include "framework/media/BlobReader.h"

#include <cstring>

namespace QX::HGENS {

CBlobReader::CBlobReader() : m_hge(hgeCreate(HGE_VERSION)) {}

CBlobReader::~CBlobReader() {
    Free();
    m_hge->Release();
}

void CBlobReader::Create(THolder<IDataInputStream>& holder) { holder = new CBlobReader(); }

THolder<IDataInputStream> CreateBlobReader() {
    THolder<IDataInputStream> holder;
    CBlobReader::Create(holder);
    return holder;
}

void CBlobReader::Free() {
    if (m_blob) m_hge->Resource_Free(m_blob);
    m_blob = nullptr;
    m_size = 0;
    m_position = 0;
}

bool CBlobReader::Open(const char* name) {
    Free();
    std::uint32_t size = 0;
    m_blob = static_cast<std::uint8_t*>(m_hge->Resource_Load(name, &size));
    m_size = m_blob ? size : 0;
    return m_blob != nullptr;
}

bool CBlobReader::OpenW(const std::wstring& name) {
    std::string narrow;
    narrow.reserve(name.size());
    for (wchar_t c : name) narrow.push_back(static_cast<std::uint32_t>(c) < 0x100 ? static_cast<char>(c) : '?');
    return Open(narrow.c_str());
}

unsigned CBlobReader::Clip(unsigned count) const {
    const std::uint32_t left = m_size - m_position;
    return count < left ? count : left;
}

unsigned CBlobReader::Read(void* buffer, unsigned count) {
    count = Clip(count);
    if (count == 0) return 0;
    std::memcpy(buffer, m_blob + m_position, count);
    m_position += count;
    return count;
}

unsigned CBlobReader::Skip(unsigned count) {
    count = Clip(count);
    m_position += count;
    return count;
}

unsigned CBlobReader::Remaining() { return m_size - m_position; }

}  // namespace QX::HGENS
