#pragma once
// Where Resource_Load finds a file: files a test put in memory, then the
// attached packs in the order they were attached, then the plain folders
// (the program folder first). Every blob handed out carries its size and a
// terminating zero byte, and only blobs handed out here can be freed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/common/ResourcePack.h"

namespace Engine {

class CResourceStore {
public:
    using LogFn = std::function<void(const std::string&)>;

    explicit CResourceStore(LogFn log);
    ~CResourceStore();
    CResourceStore(const CResourceStore&) = delete;
    CResourceStore& operator=(const CResourceStore&) = delete;

    // False when the pack cannot be opened; the log line then goes to
    // `problem` too, when given.
    bool AttachPack(const std::string& path, const char* password, std::string* problem = nullptr);
    void RemoveAllPacks();

    // Folders searched after the packs, each with or without a trailing '/'.
    void SetFolders(std::vector<std::string> folders);
    const std::vector<std::string>& Folders() const { return m_folders; }

    // A file served from memory before anything else (tests).
    void AddMemoryFile(const std::string& name, std::vector<std::uint8_t> bytes);
    void ClearMemoryFiles();

    // The file's bytes, or false when it is nowhere.
    bool ReadFile(const std::string& name, std::vector<std::uint8_t>& out);
    // Whether ReadFile would find the file, without reading it.
    bool Exists(const std::string& name);

    // A blob for Resource_Load: null when missing; `size` may be null.
    void* Load(const char* name, std::uint32_t* size);
    // Unknown pointers are ignored, so a double free is harmless.
    void Free(void* blob);
    void FreeAll();
    // Blobs handed out and not freed yet.
    std::size_t BlobCount() const { return m_blobs.size(); }

private:
    // The path of the name inside the folder, its parts matched without regard to case.
    static bool FindInFolder(const std::string& folder, const std::string& name, std::filesystem::path& found);

    LogFn m_log;
    std::vector<std::unique_ptr<CResourcePack>> m_packs;
    std::vector<std::string> m_folders;
    std::map<std::string, std::vector<std::uint8_t>> m_memory;
    std::unordered_map<void*, std::size_t> m_blobs;
};

}  // namespace Engine
