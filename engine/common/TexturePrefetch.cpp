#include "engine/common/TexturePrefetch.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace Engine {

CTexturePrefetch::CTexturePrefetch(std::size_t budgetBytes) : m_budget(budgetBytes) {}

CTexturePrefetch::~CTexturePrefetch() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

bool CTexturePrefetch::Knows(const std::string& name) const {
    const std::lock_guard lock(m_mutex);
    return m_entries.contains(name);
}

bool CTexturePrefetch::HasRoom() const {
    const std::lock_guard lock(m_mutex);
    return m_reserved < m_budget;
}

bool CTexturePrefetch::Queue(const std::string& name, std::vector<std::uint8_t> bytes) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stop || m_entries.contains(name)) return false;
        // A picture whose header gives no size, or one too large, is never
        // decoded here: the load that asks for it says what is wrong.
        const std::size_t reserved = DecodedImageBytes(bytes);
        if (reserved == 0 || m_reserved + reserved > m_budget) return false;
        SEntry& entry = m_entries[name];
        entry.bytes = std::move(bytes);
        entry.reserved = reserved;
        m_reserved += reserved;
        m_queue.push_back(name);
        if (!m_worker.joinable()) {
            // The image library sets itself up once here, not on two threads at once.
            IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
            m_worker = std::thread(&CTexturePrefetch::Work, this);
        }
    }
    m_wake.notify_one();
    return true;
}

std::shared_ptr<const SImage> CTexturePrefetch::Take(const std::string& name) {
    std::unique_lock lock(m_mutex);
    auto it = m_entries.find(name);
    if (it == m_entries.end()) return nullptr;
    if (it->second.state == EState::Waiting) {
        // Decoding it here is no slower than waiting for the worker to come to it.
        if (const auto queued = std::find(m_queue.begin(), m_queue.end(), name); queued != m_queue.end())
            m_queue.erase(queued);
        Decode(lock, name);
    } else {
        m_finished.wait(lock, [&] { return m_entries.at(name).state != EState::Decoding; });
    }
    it = m_entries.find(name);
    if (it->second.state == EState::Failed) {
        // The caller decodes it again and says what is wrong with it.
        m_reserved -= it->second.reserved;
        m_entries.erase(it);
        return nullptr;
    }
    return it->second.image;
}

void CTexturePrefetch::Clear() {
    std::unique_lock lock(m_mutex);
    m_queue.clear();
    m_finished.wait(lock, [&] {
        return std::none_of(m_entries.begin(), m_entries.end(),
                            [](const auto& entry) { return entry.second.state == EState::Decoding; });
    });
    m_entries.clear();
    m_reserved = 0;
}

std::size_t CTexturePrefetch::ReservedBytes() const {
    const std::lock_guard lock(m_mutex);
    return m_reserved;
}

void CTexturePrefetch::Decode(std::unique_lock<std::mutex>& lock, const std::string& name) {
    SEntry& entry = m_entries.at(name);
    entry.state = EState::Decoding;
    const std::vector<std::uint8_t> bytes = std::move(entry.bytes);
    lock.unlock();

    auto image = std::make_shared<SImage>();
    std::string error;
    const bool decoded = DecodeImage(bytes, *image, error);

    lock.lock();
    // An entry being decoded is erased by no one: Take and Clear wait for it.
    SEntry& done = m_entries.at(name);
    done.state = decoded ? EState::Ready : EState::Failed;
    if (decoded) {
        const std::size_t size = image->texels.size() * sizeof(std::uint32_t);
        m_reserved = m_reserved - done.reserved + size;
        done.reserved = size;
        done.image = std::move(image);
    }
    m_finished.notify_all();
}

void CTexturePrefetch::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) break;
        const std::string name = std::move(m_queue.front());
        m_queue.pop_front();
        Decode(lock, name);
    }
    // SDL keeps its error texts per thread and frees them only for its own threads.
    SDL_TLSCleanup();
}

}  // namespace Engine
