/*
 * Writes bytes to a newly created file or to a vector in memory. In the file stream the first
 * failure sticks: Write stores errno and refuses everything after it, Skip stops with it, and
 * Close turns it into its result. A caller may therefore write a whole series unchecked and look
 * at what Close returns.
 */
#include "framework/app/shell/DataOutputStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "framework/core/EngineRef.h"
#include "framework/core/Platform.h"
#include "framework/core/TextEncoding.h"

namespace QX::HGENS {

THolder<IDataOutputStream> CDataOutputStream::Create() { return THolder<IDataOutputStream>(new CDataOutputStream()); }

THolder<IDataOutputStream> CreateDataOutputStream() { return CDataOutputStream::Create(); }

CDataOutputStream::~CDataOutputStream() {
    if (m_file) std::fclose(m_file);
}

bool CDataOutputStream::Open(const std::wstring& path) {
    if (m_file) std::fclose(m_file);
    m_path = WideToUtf8(path);
    m_failed = false;
    m_error = 0;
    std::string reason;
    m_file = Platform::CreateNewFile(m_path, reason);
    if (!m_file) {
        CEngineRef engine;
        engine->System_Log("Can't create \"%s\": %s", m_path.c_str(), reason.c_str());
    }
    return m_file != nullptr;
}

bool CDataOutputStream::Close() {
    if (!m_file) return false;
    // Buffered bytes go out here, so a full disk may show up this late. An error stored earlier is
    // kept, as it came first.
    if (std::fflush(m_file) != 0 && !m_failed) {
        m_failed = true;
        m_error = errno;
    }
    // Reached after a failure too, so the handle is released either way.
    if (std::fclose(m_file) != 0 && !m_failed) {
        m_failed = true;
        m_error = errno;
    }
    m_file = nullptr;
    // The calls above may have changed errno, so the stored reason is put back for the caller.
    if (m_failed) errno = m_error;
    return !m_failed;
}

unsigned CDataOutputStream::Write(const void* buffer, unsigned count) {
    if (!m_file || m_failed || count == 0) return 0;
    if (std::fwrite(buffer, 1, count, m_file) != count) {
        m_failed = true;
        m_error = errno;
        return 0;
    }
    return count;
}

unsigned CDataOutputStream::Skip(unsigned count) {
    static const char kZeros[256] = {};
    unsigned written = 0;
    while (written < count) {
        // Zeros go out in pieces of at most 256 bytes: a count of 600 is written as 256, 256 and
        // 88.
        const unsigned part = std::min<unsigned>(count - written, sizeof kZeros);
        if (Write(kZeros, part) != part) return written;
        written += part;
    }
    return written;
}

unsigned CMemoryOutputStream::Write(const void* buffer, unsigned count) {
    const auto* begin = static_cast<const std::uint8_t*>(buffer);
    bytes.insert(bytes.end(), begin, begin + count);
    return count;
}

unsigned CMemoryOutputStream::Skip(unsigned count) {
    bytes.insert(bytes.end(), count, 0);
    return count;
}

}  // namespace QX::HGENS
