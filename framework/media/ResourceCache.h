#pragma once
// The texture cache: every texture of the resource description by id, the
// texture ids of each resource module, the queue from which textures load one
// at a time during start-up, and the load of a texture at its first use.
// Every call comes from the main thread, which also does every load.

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/Hge.h"
#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"
#include "framework/core/Service.h"
#include "framework/media/Texture.h"

namespace QX::HGENS {

class CResourceCache : public CRefCount {
public:
    // The one cache, made on first use.
    static THolder<CResourceCache> GetInstance();

    CResourceCache(const CResourceCache&) = delete;
    CResourceCache& operator=(const CResourceCache&) = delete;
    ~CResourceCache() override;

    // ---- filled by the resource-description reader ----
    // A new record named `name` with the file name "Texture\<id>"; returns its id.
    int AddTexture(const std::string& name);
    // Files a texture id under a module, so the module's textures can be queued together.
    void AddModuleTexture(const std::string& module, int id);
    // How many texture records the table holds.
    int GetTextureCount() const { return static_cast<int>(m_textures.size()); }

    // ---- start-up loading ----
    // Puts every texture id of the module into the pending set; an unknown
    // module adds nothing.
    void QueueModule(const std::string& module);
    // Adds the ids of [first, last) to the load set.
    template <class It>
    void QueueTextures(It first, It last) {
        for (; first != last; ++first) AddToLoadSet(*first);
    }
    // Empties the pending set.
    void ClearQueue();
    // Moves the pending set into the load set and starts at its first id.
    void BeginLoading();
    // (loaded + 1) / ids in the load set; 1.0 when the set is empty or walked
    // through, so a loop that waits for exactly 1.0 always ends.
    float GetLoadProgress();
    // Loads the texture at the load position unless it is loaded, and moves on.
    void LoadNext();
    // Has the engine decode every texture not loaded yet ahead of its first
    // use, in id order, so that the frame which first draws it only makes
    // the texture.
    void PrefetchTextures();

    // The engine texture of an id, loaded now when it is not loaded yet; 0 for
    // a negative or unknown id or when the load fails.
    HTEXTURE GetTexture(int id);
    // Frees every engine texture and forgets the load set; the records stay
    // and load again on use.
    void FreeAllTextures();
    // Tears the cache down at shutdown; a later GetInstance makes a new one.
    void StopLoading();

private:
    friend class TService<CResourceCache>;
    CResourceCache();

    // True when the id was not in the load set before.
    bool AddToLoadSet(int id);
    bool IsKnown(int id) const { return id >= 0 && static_cast<std::size_t>(id) < m_textures.size(); }
    // An id past the table is logged the first time it is asked for.
    void ReportUnknown(int id);

    HGE* m_hge;
    std::vector<THolder<CTexture>> m_textures;
    std::unordered_map<std::string, THolder<CTexture>> m_names;
    std::unordered_map<std::string, std::set<int>> m_modules;
    std::set<int> m_pending;
    // The load set, in the order LoadNext walks it. The position is an index,
    // so ids added while loading (on-demand loads) never invalidate it.
    std::unordered_set<int> m_loadSet;
    std::vector<int> m_loadOrder;
    std::size_t m_loadPosition = 0;
    std::uint32_t m_loadedCount = 0;
    std::unordered_set<int> m_reportedIds;
};

}  // namespace QX::HGENS
