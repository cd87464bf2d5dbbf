/*
 * Reads a binary file through a std::ifstream and reports progress as byte counts. A file must be
 * open first; without one the reading methods return 0. Reaching the end of the file is no error
 * here: Read and Skip clear the stream's flags, so the caller sees just a smaller count and can go
 * on using the stream.
 */
#include "framework/app/shell/DataInputStream.h"

#include <algorithm>
#include <limits>

#include "framework/core/TextEncoding.h"

namespace QX::HGENS {

THolder<IDataInputStream> CDataInputStream::Create() { return THolder<IDataInputStream>(new CDataInputStream()); }

THolder<IDataInputStream> CreateDataInputStream() { return CDataInputStream::Create(); }

bool CDataInputStream::Open(const char* path) {
    if (m_file.is_open()) m_file.close();
    m_file.clear();
    // A null path leaves the stream closed, so the result is false.
    if (path) m_file.open(path, std::ios::in | std::ios::binary);
    return m_file.is_open();
}

bool CDataInputStream::OpenW(const std::wstring& path) { return Open(WideToUtf8(path).c_str()); }

unsigned CDataInputStream::Read(void* buffer, unsigned count) {
    if (!m_file.is_open() || count == 0) return 0;
    m_file.read(static_cast<char*>(buffer), count);
    const auto read = static_cast<unsigned>(m_file.gcount());
    // A short read sets the stream's error flags; the position stays usable.
    m_file.clear();
    return read;
}

unsigned CDataInputStream::Skip(unsigned count) {
    if (!m_file.is_open() || count == 0) return 0;
    m_file.ignore(count);
    const auto dropped = static_cast<unsigned>(m_file.gcount());
    m_file.clear();
    return dropped;
}

unsigned CDataInputStream::Remaining() {
    if (!m_file.is_open()) return 0;
    const std::streampos here = m_file.tellg();
    m_file.seekg(0, std::ios::end);
    const std::streampos end = m_file.tellg();
    m_file.seekg(here);
    // tellg gives -1 when it fails, which would otherwise turn into a huge unsigned count.
    if (here < 0 || end < here) {
        m_file.clear();
        return 0;
    }
    const auto left = static_cast<unsigned long long>(end - here);
    // When more bytes are left than unsigned can hold, its largest value is returned instead of a
    // wrapped one.
    return static_cast<unsigned>(std::min<unsigned long long>(left, std::numeric_limits<unsigned>::max()));
}

}  // namespace QX::HGENS
