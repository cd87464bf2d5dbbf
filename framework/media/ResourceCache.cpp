#include "framework/media/ResourceCache.h"

#include <cstdio>

#include "framework/core/Service.h"

namespace QX::HGENS {
THolder<CResourceCache> CResourceCache::GetInstance() { return TService<CResourceCache>::Get(); }

CResourceCache::CResourceCache() : m_hge(hgeCreate(HGE_VERSION)) {}

CResourceCache::~CResourceCache() {
    // The records go before the engine reference, since they free their textures.
    m_names.clear();
    m_textures.clear();
    m_hge->Release();
}

int CResourceCache::AddTexture(const std::string& name) {
    const int id = static_cast<int>(m_textures.size());
    char fileName[128];
    std::snprintf(fileName, sizeof fileName, "Texture\\%d", id);
    THolder<CTexture> texture(new CTexture(name, fileName));
    m_textures.push_back(texture);
    m_names[name] = texture;  // a repeated name names the newest; the table keeps both
    return id;
}

void CResourceCache::AddModuleTexture(const std::string& module, int id) { m_modules[module].insert(id); }

void CResourceCache::QueueModule(const std::string& module) {
    const auto it = m_modules.find(module);
    if (it != m_modules.end()) m_pending.insert(it->second.begin(), it->second.end());
}

void CResourceCache::ClearQueue() { m_pending.clear(); }

bool CResourceCache::AddToLoadSet(int id) {
    if (!m_loadSet.insert(id).second) return false;
    m_loadOrder.push_back(id);
    return true;
}

void CResourceCache::BeginLoading() {
    QueueTextures(m_pending.begin(), m_pending.end());
    ClearQueue();
    m_loadPosition = 0;
}

float CResourceCache::GetLoadProgress() {
    const auto size = static_cast<std::uint32_t>(m_loadOrder.size());
    // With nothing left for LoadNext to walk, the start-up loop is done; else
    // an empty set would divide by zero and ids that were loaded already
    // (and so not counted) would keep the count from ever reaching the end.
    if (size == 0 || m_loadPosition >= m_loadOrder.size()) return 1.0f;
    return static_cast<float>(m_loadedCount + 1) / static_cast<float>(size);
}

void CResourceCache::LoadNext() {
    if (m_loadPosition >= m_loadOrder.size()) return;
    const int id = m_loadOrder[m_loadPosition];
    if (!IsKnown(id)) {
        if (id >= 0) ReportUnknown(id);
        ++m_loadedCount;
    } else if (m_textures[id]->GetHandle() == 0) {
        m_textures[id]->Load();
        ++m_loadedCount;  // a failed load counts too, so the loop moves on
    }
    ++m_loadPosition;
}

void CResourceCache::PrefetchTextures() {
    for (const THolder<CTexture>& texture : m_textures) texture->Prefetch();
}

void CResourceCache::ReportUnknown(int id) {
    if (m_reportedIds.insert(id).second) m_hge->System_Log("Texture %d does not exist", id);
}

HTEXTURE CResourceCache::GetTexture(int id) {
    if (id < 0) return 0;
    if (!IsKnown(id)) {
        ReportUnknown(id);
        return 0;
    }
    CTexture& texture = *m_textures[id];
    if (texture.GetHandle() == 0) {
        m_hge->System_Log("Texture %d now loading", id);
        texture.Load();
        if (AddToLoadSet(id)) ++m_loadedCount;
    }
    return texture.GetHandle();
}

void CResourceCache::FreeAllTextures() {
    for (const THolder<CTexture>& texture : m_textures) texture->Free();
    m_loadedCount = 0;
    m_loadSet.clear();
    m_loadOrder.clear();
    m_loadPosition = 0;
}

void CResourceCache::StopLoading() {
    // Releasing the global holder may be the last reference to this cache.
    const auto keepAlive = QX::KeepAlive(this);
    m_loadSet.clear();
    m_loadOrder.clear();
    m_loadPosition = 0;
    m_loadedCount = 0;
    m_pending.clear();
    m_modules.clear();
    m_textures.clear();
    m_names.clear();
    m_reportedIds.clear();
    if (TService<CResourceCache>::Find() == this) TService<CResourceCache>::Release();
}

}  // namespace QX::HGENS
