/*
 * Serves one packed file as a stream by handing opens, reads and skips to m_file; a reader from
 * CreateBlobReader has nothing open until Open or OpenW names a file.
 */
#include "framework/media/BlobReader.h"

#include <cstdint>

namespace QX::HGENS {

void CBlobReader::Create(THolder<IDataInputStream>& holder) { holder = new CBlobReader(); }

THolder<IDataInputStream> CreateBlobReader() {
    THolder<IDataInputStream> holder;
    CBlobReader::Create(holder);
    return holder;
}

bool CBlobReader::Open(const char* name) { return m_file.Open(m_hge.Get(), name); }

bool CBlobReader::OpenW(const std::wstring& name) {
    std::string narrow;
    narrow.reserve(name.size());
    // The unsigned cast makes a negative wchar_t fail the range test too: 0xE9 is kept, 0x416
    // becomes '?'.
    for (wchar_t c : name) narrow.push_back(static_cast<std::uint32_t>(c) < 0x100 ? static_cast<char>(c) : '?');
    return Open(narrow.c_str());
}

unsigned CBlobReader::Read(void* buffer, unsigned count) { return m_file.Read(buffer, count); }

unsigned CBlobReader::Skip(unsigned count) { return m_file.Skip(count); }

unsigned CBlobReader::Remaining() { return m_file.Remaining(); }

}  // namespace QX::HGENS
