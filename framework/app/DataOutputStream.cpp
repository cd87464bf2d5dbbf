/*
 * Writes raw bytes to a file and leans on the stream's lasting error state: after one failed
 * write, later writes store nothing until Open clears it.
 */
#include "framework/app/DataOutputStream.h"

#include "framework/core/TextEncoding.h"

namespace QX::HGENS {

THolder<IDataOutputStream> CDataOutputStream::Create() { return THolder<IDataOutputStream>(new CDataOutputStream()); }

THolder<IDataOutputStream> CreateDataOutputStream() { return CDataOutputStream::Create(); }

bool CDataOutputStream::Open(const std::wstring& path) {
    if (m_file.is_open()) m_file.close();
    // Without this an error from the previous file would make writes to the new one fail.
    m_file.clear();
    m_file.open(WideToUtf8(path), std::ios::out | std::ios::binary | std::ios::trunc);
    return m_file.is_open();
}

bool CDataOutputStream::Close() {
    if (!m_file.is_open()) return false;
    // Buffered bytes may fail only on their way out, so the flush comes before the check.
    m_file.flush();
    const bool written = m_file.good();
    m_file.close();
    return written && !m_file.fail();
}

unsigned CDataOutputStream::Write(const void* buffer, unsigned count) {
    if (!m_file.is_open() || !m_file.good() || count == 0) return 0;
    m_file.write(static_cast<const char*>(buffer), count);
    return m_file.good() ? count : 0;
}

unsigned CDataOutputStream::Skip(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        // If the third of four zero bytes fails, the answer is 2.
        if (!m_file.is_open() || !m_file.put('\0').good()) return i;
    }
    return count;
}

}  // namespace QX::HGENS
