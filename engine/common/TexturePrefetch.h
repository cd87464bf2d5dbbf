#pragma once
// Pictures decoded on a worker thread ahead of the texture loads that need
// them. Decoding a picture costs milliseconds, and a screen asks for its
// textures in the frame that opens it; decoded ahead, that frame only copies
// the texels. The files are read on the caller's thread (the pack reader is
// not shared between threads); only the decoding runs on the worker.
//
// Decoded pictures stay until Clear, so a texture freed and loaded again
// costs no second decode; past the byte budget no more are taken in.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/common/ImageDecoder.h"

namespace Engine {

class CTexturePrefetch {
public:
    explicit CTexturePrefetch(std::size_t budgetBytes);
    ~CTexturePrefetch();
    CTexturePrefetch(const CTexturePrefetch&) = delete;
    CTexturePrefetch& operator=(const CTexturePrefetch&) = delete;

    // Hands a file's bytes to the worker. False when the name is known
    // already, the picture's header gives no size within the limit, or its
    // decoded size would pass the budget.
    bool Queue(const std::string& name, std::vector<std::uint8_t> bytes);
    // Whether the name was queued and not forgotten since.
    bool Knows(const std::string& name) const;
    // Whether the budget has room for another picture.
    bool HasRoom() const;
    // The decoded picture of the name, shared with the cache: waits while the
    // worker decodes it, and decodes it on this thread when the worker has not
    // come to it yet. Null when the name was never queued or its decoding
    // failed; a failed name is forgotten.
    std::shared_ptr<const SImage> Take(const std::string& name);
    // Forgets every picture, waiting for the one being decoded.
    void Clear();

    // The bytes of the pictures decoded or waiting, as reserved.
    std::size_t ReservedBytes() const;

private:
    enum class EState { Waiting, Decoding, Ready, Failed };
    struct SEntry {
        EState state = EState::Waiting;
        std::vector<std::uint8_t> bytes;
        std::size_t reserved = 0;
        std::shared_ptr<const SImage> image;
    };

    void Work();
    // Decodes a waiting entry with the lock let go meanwhile.
    void Decode(std::unique_lock<std::mutex>& lock, const std::string& name);

    const std::size_t m_budget;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;      // the worker: a name waits, or stop
    std::condition_variable m_finished;  // Take and Clear: a decoding ended
    std::unordered_map<std::string, SEntry> m_entries;
    std::deque<std::string> m_queue;
    std::size_t m_reserved = 0;
    bool m_stop = false;
    std::thread m_worker;
};

}  // namespace Engine
