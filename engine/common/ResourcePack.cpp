/*
 * Opens a zip archive through minizip, indexes its entries by normalized name, and decompresses an
 * entry whole when asked. Contains and Read look the key up as given, so the caller must pass it
 * through NormalizeResourceName first. Reads of a pack share one archive handle and its current
 * entry, so they must not overlap.
 */
#include "engine/common/ResourcePack.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Engine {

std::string NormalizeResourceName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        out += c;
    }
    // Strips any mix of leading "./" and '/': ".\/Data\A.PNG" is ".//data/a.png" by now and ends
    // as "data/a.png". A leading "../" stays.
    size_t start = 0;
    while (true) {
        if (out.compare(start, 2, "./") == 0) start += 2;
        else if (start < out.size() && out[start] == '/') start += 1;
        else break;
    }
    return out.substr(start);
}

CResourcePack::~CResourcePack() {
    if (m_zip) unzClose(static_cast<unzFile>(m_zip));
}

CResourcePack* CResourcePack::Open(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        error = "is not found";
        return nullptr;
    }
    if (std::filesystem::is_directory(status)) {
        error = "is not readable: it is a folder";
        return nullptr;
    }
    // minizip reports a failed open only as null, so this trial open is what gets the system's
    // reason from errno.
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
    } else {
        error = std::string("is not readable: ") + std::strerror(errno);
        return nullptr;
    }
    unzFile zip = unzOpen64(path.c_str());
    if (!zip) {
        error = "is not a zip archive";
        return nullptr;
    }
    // The caller owns the pack, and deleting it closes the archive.
    auto* pack = new CResourcePack();
    pack->m_path = path;
    pack->m_zip = zip;
    // An entry that cannot be described or located is skipped, and the walk goes on. An error in
    // stepping to the next entry ends the walk, and the pack keeps what was indexed so far.
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[1024];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) continue;
        // A name longer than the buffer is cut off and could match another file.
        if (info.size_filename >= sizeof name) continue;
        std::string key = NormalizeResourceName(name);
        if (key.empty() || key.back() == '/') continue;  // a directory entry
        // The saved position lets Read jump straight to the entry instead of walking the directory
        // again.
        unz64_file_pos pos{};
        if (unzGetFilePos64(zip, &pos) != UNZ_OK) continue;
        // The first entry of a name wins, as a linear search would find it.
        pack->m_index.emplace(std::move(key), Entry{pos.pos_in_zip_directory, pos.num_of_file});
    }
    return pack;
}

bool CResourcePack::Contains(const std::string& normalizedName) const {
    return m_index.count(normalizedName) != 0;
}

std::vector<std::string> CResourcePack::Names() const {
    std::vector<std::string> names;
    names.reserve(m_index.size());
    for (const auto& [name, entry] : m_index) names.push_back(name);
    return names;
}

bool CResourcePack::Read(const std::string& normalizedName, std::vector<std::uint8_t>& out, std::string& error) {
    // Cleared first, so every failure leaves `out` empty.
    out.clear();
    const auto it = m_index.find(normalizedName);
    if (it == m_index.end()) {
        error = "not in the pack";
        return false;
    }
    auto zip = static_cast<unzFile>(m_zip);
    unz64_file_pos pos{it->second.posInCentralDir, it->second.numFile};
    unz_file_info64 info{};
    if (unzGoToFilePos64(zip, &pos) != UNZ_OK ||
        unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip) != UNZ_OK) {
        error = "entry cannot be opened";
        return false;
    }
    // The stated size is tested before anything is decompressed; an entry of exactly
    // kMaxResourceSize passes.
    if (info.uncompressed_size > kMaxResourceSize) {
        unzCloseCurrentFile(zip);
        error = "entry is too large";
        return false;
    }
    // The stated size is only a claim until the data is read, so at most 64 MiB is set aside up
    // front. An entry stated as 200 MiB reserves 64 and the vector grows from there.
    out.reserve(static_cast<size_t>(std::min<std::uint64_t>(info.uncompressed_size, 64u * 1024u * 1024u)));
    std::uint8_t chunk[64 * 1024];
    bool ok = true;
    while (true) {
        const int got = unzReadCurrentFile(zip, chunk, sizeof chunk);
        if (got < 0) {
            error = "entry is damaged";
            ok = false;
            break;
        }
        if (got == 0) break;
        // Counts the bytes really produced, since a stream may hold more than its stated size.
        if (out.size() + static_cast<size_t>(got) > kMaxResourceSize) {
            error = "entry is too large";
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + got);
    }
    // The archive checks the CRC only when the stream reached the stated
    // size; a stream that ends early would pass unchecked, so both the size
    // and the CRC are checked here.
    const int closed = unzCloseCurrentFile(zip);
    // Comes before the checksum test so that a short entry is reported with its byte counts rather
    // than as a checksum failure.
    if (ok && out.size() != info.uncompressed_size) {
        error = "entry is cut short: " + std::to_string(out.size()) + " of " + std::to_string(info.uncompressed_size) +
                " bytes";
        ok = false;
    }
    // The inner call with a null buffer gives zlib's starting value for the CRC.
    if (ok && (closed == UNZ_CRCERROR ||
               crc32_z(crc32_z(0, nullptr, 0), out.data(), out.size()) != static_cast<uLong>(info.crc))) {
        error = "entry fails its checksum";
        ok = false;
    }
    if (ok && closed != UNZ_OK) {
        error = "entry is damaged";
        ok = false;
    }
    // Drops the part read before a failure, so a caller never sees half an entry.
    if (!ok) out.clear();
    return ok;
}

}  // namespace Engine
