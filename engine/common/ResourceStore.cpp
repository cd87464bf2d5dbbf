/*
 * Finds a file by name across memory, packs and folders, and hands out its bytes as a vector or as
 * a malloc'ed blob. ReadFile does the search, with the normalized key for memory and packs but the
 * name as written for folders, where the disk may tell case apart. A source that has the file but
 * cannot deliver it does not end the search. Load copies ReadFile's result into a blob and records
 * it in m_blobs, the table Free and FreeAll work from.
 */
#include "engine/common/ResourceStore.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

bool ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::error_code ec;
    // Folders and special files such as pipes are turned away before the open.
    if (!fs::is_regular_file(path, ec)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    out.clear();
    std::uint8_t chunk[64 * 1024];
    bool ok = true;
    while (true) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file);
        // fread gives 0 both at the end and on an error; only ferror tells them apart.
        if (got == 0) {
            ok = !std::ferror(file);
            break;
        }
        if (out.size() + got > kMaxResourceSize) {
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + got);
    }
    std::fclose(file);
    if (!ok) out.clear();
    return ok;
}

// The entry of `folder` whose name matches `part` without regard to case.
bool FindNoCase(const fs::path& folder, const std::string& part, fs::path& found) {
    // A folder that cannot be listed counts as having no match. Only ASCII letters are folded, and
    // when two entries differ just in case, the one the listing gives first is taken.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (NormalizeResourceName(it->path().filename().string()) == NormalizeResourceName(part)) {
            found = it->path();
            return true;
        }
    }
    return false;
}

}  // namespace

CResourceStore::CResourceStore(LogFn log) : m_log(std::move(log)) {}

// Blobs not freed yet go with the store, so their pointers must not be used after it.
CResourceStore::~CResourceStore() { FreeAll(); }

bool CResourceStore::AttachPack(const std::string& path, const char* password, std::string* problem) {
    if (password && *password) m_log("Resource pack " + path + ": packs carry no password; it is ignored");
    // A path already attached keeps its place in the search order. The text is compared, so
    // "a.zip" and "./a.zip" count as two packs.
    for (const auto& pack : m_packs) {
        if (pack->Path() == path) return true;
    }
    std::string error;
    CResourcePack* pack = CResourcePack::Open(path, error);
    if (!pack) {
        // Open's errors start with a verb so that this reads as a sentence: "Resource pack
        // data.zip is not found".
        const std::string line = "Resource pack " + path + " " + error;
        m_log(line);
        if (problem) *problem = line;
        return false;
    }
    m_packs.emplace_back(pack);
    return true;
}

void CResourceStore::RemoveAllPacks() { m_packs.clear(); }

void CResourceStore::SetFolders(std::vector<std::string> folders) { m_folders = std::move(folders); }

void CResourceStore::AddMemoryFile(const std::string& name, std::vector<std::uint8_t> bytes) {
    // Names that normalize alike share one entry, and the later bytes replace the earlier.
    m_memory[NormalizeResourceName(name)] = std::move(bytes);
}

void CResourceStore::ClearMemoryFiles() { m_memory.clear(); }

bool CResourceStore::FindInFolder(const std::string& folder, const std::string& name, fs::path& found) {
    if (folder.empty()) return false;
    std::string relative = name;
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    const fs::path rel(relative);
    // A name may not climb out of the folder it is looked up in.
    if (rel.is_absolute()) return false;
    for (const auto& part : rel) {
        // Refuses ".." anywhere, even in "a/../b", which would stay inside.
        if (part == "..") return false;
    }
    const fs::path base(folder);
    std::error_code ec;
    if (fs::is_regular_file(base / rel, ec)) {
        found = base / rel;
        return true;
    }
    // Names written on a system that ignores case: find each part by its name alone.
    fs::path walk = base;
    // For "Images\Logo.PNG" stored as images/logo.png, "Images" is matched to images, then
    // "Logo.PNG" to logo.png inside it. An exact part wins and there is no way back: with both
    // Data and data present, a name under "Data" is not sought in data.
    for (const auto& part : rel) {
        if (part.empty() || part == ".") continue;
        fs::path exact = walk / part;
        if (fs::exists(exact, ec)) {
            walk = exact;
            continue;
        }
        fs::path match;
        if (!FindNoCase(walk, part.string(), match)) return false;
        walk = match;
    }
    if (!fs::is_regular_file(walk, ec)) return false;
    found = walk;
    return true;
}

bool CResourceStore::Exists(const std::string& name) {
    if (name.empty()) return false;
    const std::string key = NormalizeResourceName(name);
    if (m_memory.contains(key)) return true;
    // The index alone answers here; damage in an entry shows only when ReadFile decompresses it.
    for (const auto& pack : m_packs)
        if (pack->Contains(key)) return true;
    fs::path found;
    for (const auto& folder : m_folders)
        if (FindInFolder(folder, name, found)) return true;
    return false;
}

bool CResourceStore::ReadFile(const std::string& name, std::vector<std::uint8_t>& out) {
    out.clear();
    if (name.empty()) return false;
    const std::string key = NormalizeResourceName(name);
    const auto memory = m_memory.find(key);
    if (memory != m_memory.end()) {
        out = memory->second;
        return true;
    }
    for (const auto& pack : m_packs) {
        if (!pack->Contains(key)) continue;
        std::string error;
        if (pack->Read(key, out, error)) return true;
        // A damaged entry is logged, and a later pack or a folder may still supply the file.
        m_log("Resource " + name + " in " + pack->Path() + ": " + error);
    }
    fs::path found;
    for (const auto& folder : m_folders) {
        if (FindInFolder(folder, name, found) && ReadWholeFile(found, out)) return true;
    }
    return false;
}

void* CResourceStore::Load(const char* name, std::uint32_t* size) {
    if (size) *size = 0;
    if (!name) return nullptr;
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(name, bytes)) return nullptr;
    // A zero byte after the data lets text be read as a C string.
    auto* blob = static_cast<std::uint8_t*>(std::malloc(bytes.size() + 1));
    if (!blob) return nullptr;
    // An empty vector may have a null data pointer, which memcpy must not be given even for 0
    // bytes.
    if (!bytes.empty()) std::memcpy(blob, bytes.data(), bytes.size());
    blob[bytes.size()] = 0;
    m_blobs[blob] = bytes.size();
    // The size leaves out the added zero byte. An empty file thus gives a non-null blob of size 0,
    // while a missing one gives null.
    if (size) *size = static_cast<std::uint32_t>(bytes.size());
    return blob;
}

void CResourceStore::Free(void* blob) {
    const auto it = m_blobs.find(blob);
    if (it == m_blobs.end()) return;
    // Freed before the erase, because the pointer is read from the table entry.
    std::free(it->first);
    m_blobs.erase(it);
}

void CResourceStore::FreeAll() {
    // Every pointer Load gave out and not yet freed becomes invalid here.
    for (const auto& [blob, size] : m_blobs) std::free(blob);
    m_blobs.clear();
}

}  // namespace Engine
