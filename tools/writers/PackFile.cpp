/*
 * Writes a zip archive one entry at a time through minizip. Open starts it, Add appends whole
 * files and Close finishes it; a failed Add is remembered so that Close reports it as well.
 */
#include "tools/writers/PackFile.h"

#include <minizip/zip.h>

#include <algorithm>

namespace QX::Content {

// The result is lost here, so callers who need it must call Close themselves.
CPackWriter::~CPackWriter() { Close(); }

bool CPackWriter::Open(const std::string& path) {
    // An archive still open is finished first, and m_ok then starts afresh for the new one.
    Close();
    m_zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    m_ok = m_zip != nullptr;
    return m_ok;
}

bool CPackWriter::Add(const std::string& name, const Bytes& data) {
    if (!m_zip) return false;
    // A fixed date keeps the archive the same from build to build.
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2000;
    info.tmz_date.tm_mday = 1;
    const std::string entry = PackEntryName(name);
    bool ok = zipOpenNewFileInZip64(m_zip, entry.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_BEST_COMPRESSION, data.size() >= 0xFFFFFFFFu) == ZIP_OK;
    if (ok && !data.empty())
        ok = zipWriteInFileInZip(m_zip, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
    if (zipCloseFileInZip(m_zip) != ZIP_OK) ok = false;
    if (!ok) m_ok = false;
    return ok;
}

bool CPackWriter::Close() {
    // Makes a second Close harmless, though it returns false.
    if (!m_zip) return false;
    const bool closed = zipClose(m_zip, nullptr) == ZIP_OK;
    m_zip = nullptr;
    return closed && m_ok;
}

std::string PackEntryName(const std::string& name) {
    std::string entry = name;
    std::replace(entry.begin(), entry.end(), '\\', '/');
    return entry;
}

}  // namespace QX::Content
