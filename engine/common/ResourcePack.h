#pragma once
// A zip archive of game files. Names are matched without regard to case and
// with '\' read as '/', through an index built once when the pack opens.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// No file the game reads comes near this; anything larger is refused
// rather than trusted.
constexpr std::size_t kMaxResourceSize = 256u * 1024u * 1024u;

// Lower-case ASCII with '/' for '\' and no leading "./" or '/'.
std::string NormalizeResourceName(const std::string& name);

class CResourcePack {
public:
    ~CResourcePack();
    CResourcePack(const CResourcePack&) = delete;
    CResourcePack& operator=(const CResourcePack&) = delete;

    // Null when the file is missing, cannot be read or is not a zip archive;
    // `error` says which: "is not found", "is not readable: REASON", "is not
    // a zip archive".
    static CResourcePack* Open(const std::string& path, std::string& error);

    const std::string& Path() const { return m_path; }
    bool Contains(const std::string& normalizedName) const;
    // Every name of the index, normalized, in no order.
    std::vector<std::string> Names() const;

    // The whole entry, decompressed and checked against its CRC. False when
    // it is missing, damaged or larger than kMaxResourceSize.
    bool Read(const std::string& normalizedName, std::vector<std::uint8_t>& out, std::string& error);

private:
    struct Entry {
        std::uint64_t posInCentralDir;
        std::uint64_t numFile;
    };

    CResourcePack() = default;

    std::string m_path;
    void* m_zip = nullptr;
    std::unordered_map<std::string, Entry> m_index;
};

}  // namespace Engine
