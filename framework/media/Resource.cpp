/*
 * Keeps the tables of the resource description and answers lookups by number or name.
 * LoadDescription has a CResourceReader fill them; the Add methods append, so the order of the
 * calls gives fonts, sprites, text styles and sounds their numbers. Fonts are loaded on first use
 * and then shared, while images and sounds are made anew for each request, with textures coming
 * from CResourceCache. A failed lookup gives null, an empty name or an empty sound, and most are
 * logged. ReleaseAll must come last, as it gives up the shared instance.
 */
#include "framework/media/Resource.h"

#include <cstdio>

#include "framework/core/EngineRef.h"
#include "framework/core/Service.h"
#include "framework/media/DescriptionRecords.h"
#include "framework/media/Font.h"
#include "framework/media/Image.h"
#include "framework/media/ResourceCache.h"
#include "framework/media/ResourceReader.h"
#include "framework/media/Snd.h"
#include "framework/media/TextTable.h"

namespace QX::HGENS {
namespace {

// The name getters return references, so a failed lookup needs a string that outlives the call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

void LogModuleMissing(const std::string& module) {
    CEngineRef hge;
    hge->System_Log("Module \"%s\" not found", module.c_str());
}

}  // namespace

// The cache is made first, so that it is released after the registry, whose
// release still stops the cache's loading.
CResource::CResource() { CResourceCache::GetInstance(); }

THolder<CResource> CResource::GetInstance() { return TService<CResource>::Get(); }

THolder<IResource> GetResource() { return CResource::GetInstance(); }

THolder<IAnimationData> CResource::GetAnimationData(const std::string& module, const std::string& name) {
    // Without a module name every module is searched, and the first in m_modules' order that has
    // the name wins.
    if (module.empty()) {
        for (const auto& [moduleName, record] : m_modules) {
            const auto found = record->Get().find(name);
            if (found != record->Get().end()) return found->second;
        }
        CEngineRef hge;
        hge->System_Log("AnimationData \"%s\" not found", name.c_str());
        return nullptr;
    }
    CResourceModule* record = FindModule(module);
    if (!record) {
        LogModuleMissing(module);
        return nullptr;
    }
    const auto found = record->Get().find(name);
    if (found == record->Get().end()) {
        CEngineRef hge;
        hge->System_Log("AnimationData \"%s.%s\" not found", module.c_str(), name.c_str());
        return nullptr;
    }
    return found->second;
}

// Splits at the first dot only: "a.b.c" asks module "a" for "b.c". A path without a dot, or one
// that starts with it, searches all modules.
THolder<IAnimationData> CResource::GetAnimationDataByPath(const std::string& path) {
    const std::size_t dot = path.find('.');
    if (dot == std::string::npos) return GetAnimationData(std::string(), path);
    return GetAnimationData(path.substr(0, dot), path.substr(dot + 1));
}

THolder<IFont> CResource::GetFont(int number) {
    if (number < 0) return nullptr;
    const auto index = static_cast<std::size_t>(number);
    // A slot can be empty: loading font 7 into a table of three makes it eight long and leaves 3
    // to 6 unset until they are asked for.
    if (index < m_fonts.size() && m_fonts[index]) return m_fonts[index];
    THolder<IFont> font(new CFont());
    // A failure is not remembered, so each further request tries the load again and logs again.
    if (!font->Load(number)) {
        CEngineRef hge;
        hge->System_Log("Can't find font %d", number);
        return nullptr;
    }
    // The table grows only for fonts that exist, so a style naming a huge
    // number costs a failed lookup, not a huge table.
    if (m_fonts.size() <= index) m_fonts.resize(index + 1);
    m_fonts[index] = font;
    return font;
}

// Knows only names given to AddFontName; of two equal names the first wins. The font itself may
// still fail to load, which gives null as well.
THolder<IFont> CResource::GetFontByName(const std::string& name) {
    for (const CFontName& entry : m_fontNames)
        if (entry.name == name) return GetFont(entry.number);
    CEngineRef hge;
    hge->System_Log("Can't find font %s", name.c_str());
    return nullptr;
}

// Each call makes its own sprite, so a caller may change blend mode or hot spot, as CParticle
// does, without touching another's image. A number outside the table gives null without a log
// line.
THolder<IImage> CResource::GetImage(int number) {
    const CHGESpriteInfo* info = GetSpriteInfo(number);
    if (!info) return nullptr;
    const HTEXTURE texture = CResourceCache::GetInstance()->GetTexture(info->textureId);
    THolder<CHGESprite> sprite(new CHGESprite(texture, info->x, info->y, info->width, info->height));
    THolder<IImage> image(new CImage());
    image->SetSprite(sprite);
    return image;
}

// The position in the table is the sprite's number, so the first of several equal names is taken.
THolder<IImage> CResource::GetImageByName(const std::string& name) {
    for (std::size_t i = 0; i < m_spriteInfos.size(); ++i)
        if (m_spriteInfos[i]->name == name) return GetImage(static_cast<int>(i));
    return nullptr;
}

// The result is never null: when the stream can't be loaded, the sound is made with handle 0.
THolder<ISnd> CResource::GetSound(int number) {
    char path[128];
    std::snprintf(path, sizeof path, "Sound\\%d", number);
    CEngineRef hge;
    const HSTREAM handle = hge->Stream_Load(path, 0);
    // A negative number stays out of the log when it finds no stream.
    if (number >= 0 && handle == 0) hge->System_Log("[W] SOUND %s NOT FOUND", path);
    return THolder<ISnd>(new CSnd(handle));
}

// Tries the name as a file first, then as an entry of the name table, whose position is the
// sound's number. With the table "click", "door", the name "door" opens Sound\door.ogg or, failing
// that, Sound\1.
THolder<ISnd> CResource::GetSoundByName(const std::string& name) {
    const std::string path = "Sound\\" + name + ".ogg";
    {
        CEngineRef hge;
        if (const HSTREAM handle = hge->Stream_Load(path.c_str(), 0)) return THolder<ISnd>(new CSnd(handle));
    }
    std::size_t position = 0;
    while (position < m_soundNames.size() && m_soundNames[position] != name) ++position;
    // The number past the table's end names no sound: the name tells which.
    if (position == m_soundNames.size()) CEngineRef()->System_Log("Sound \"%s\" is not in the pack", name.c_str());
    return GetSound(static_cast<int>(position));
}

// Logs each missing key once, as the insert succeeds only the first time. HasText tells a key
// whose text is empty on purpose from one that is not there. FindText must not return null, since
// the first character is read without a test.
const wchar_t* CResource::GetText(const std::string& key) {
    const wchar_t* text = FindText(key);
    if (*text == L'\0' && !key.empty() && !HasText(key) && m_missingTexts.insert(key).second)
        CEngineRef()->System_Log("Text \"%s\" not found", key.c_str());
    return text;
}

// For texts that may be absent: a missing key leaves no log line.
const wchar_t* CResource::GetOptionalText(const std::string& key) { return FindText(key); }

THolder<ITextDescrition> CResource::GetTextDescription(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= m_textStyles.size()) return nullptr;
    return m_textStyles[static_cast<std::size_t>(number)];
}

bool CResource::LoadDescription() {
    THolder<CResourceReader> reader(new CResourceReader(this));
    // FillResource runs only when the script was loaded.
    const bool loaded = reader->LoadScript() && reader->FillResource();
    // Taken before the reader is released, as the error is the reader's.
    m_descriptionError = reader->GetError();
    // Runs even when the description failed; the return value speaks for the description alone.
    LoadTextTable();
    reader.Reset();
    CEngineRef hge;
    hge->System_Log("Resource description: %d modules, %d textures, %d fonts, %d texts", GetModuleCount(),
                    CResourceCache::GetInstance()->GetTextureCount(), static_cast<int>(m_fontNames.size()),
                    GetTextCount());
    return loaded;
}

// Fonts and sprite records are dropped here even if someone still holds this object; the other
// tables go when it is destroyed.
void CResource::ReleaseAll() {
    m_fonts.clear();
    m_spriteInfos.clear();
    {
        // The block ends the engine reference before the steps that may destroy this object.
        CEngineRef hge;
        hge->System_Log("-------------------------------Texture--------------------------");
    }
    CResourceCache::GetInstance()->StopLoading();
    // The caller's holder may be the last one: nothing of this object is
    // touched after the static reference goes.
    TService<CResource>::Release();
}

void CResource::FreeTextures() { CResourceCache::GetInstance()->FreeAllTextures(); }

// Covers the pages of every named font by its number, without creating the fonts or filling
// m_fonts.
void CResource::PrefetchTextures() {
    CResourceCache::GetInstance()->PrefetchTextures();
    for (const CFontName& font : m_fontNames) CFont::PrefetchPages(font.number);
}

int CResource::GetModuleCount() { return static_cast<int>(m_modules.size()); }

// Walks the modules while counting the index down, so index 2 stops at the third. The order is
// that of GetModuleNames. An index past the end gives the empty name.
const std::string& CResource::GetModuleName(int index) {
    if (index < 0) return EmptyName();
    for (const auto& [name, record] : m_modules)
        if (index-- == 0) return name;
    return EmptyName();
}

std::vector<std::string> CResource::GetModuleNames() {
    std::vector<std::string> names;
    for (const auto& entry : m_modules) names.push_back(entry.first);
    return names;
}

int CResource::GetAnimationCount(const std::string& module) {
    const CResourceModule* record = FindModule(module);
    if (!record) {
        LogModuleMissing(module);
        return 0;
    }
    return static_cast<int>(record->Get().size());
}

// The name is a reference to the module's own key, so it lasts only as long as that entry.
const std::string& CResource::GetAnimationName(const std::string& module, int index) {
    const CResourceModule* record = FindModule(module);
    if (!record) {
        LogModuleMissing(module);
        return EmptyName();
    }
    if (index < 0) return EmptyName();
    for (const auto& entry : record->Get())
        if (index-- == 0) return entry.first;
    return EmptyName();
}

// An unknown module gives an empty list without a log line, unlike GetAnimationCount.
std::vector<std::string> CResource::GetAnimationNames(const std::string& module) {
    std::vector<std::string> names;
    if (const CResourceModule* record = FindModule(module))
        for (const auto& entry : record->Get()) names.push_back(entry.first);
    return names;
}

// The number is the table's size before the entry goes in: the first font gets 0, the third 2.
void CResource::AddFontName(const std::string& name) {
    m_fontNames.push_back({static_cast<int>(m_fontNames.size()), name});
}

// The info must not be null, as GetImageByName reads the name of each entry without a test.
void CResource::AddSpriteInfo(const THolder<CHGESpriteInfo>& info) { m_spriteInfos.push_back(info); }

// The table keeps ownership; the pointer must not be used after ReleaseAll has cleared it.
CHGESpriteInfo* CResource::GetSpriteInfo(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= m_spriteInfos.size()) return nullptr;
    return m_spriteInfos[static_cast<std::size_t>(number)].Get();
}

void CResource::AddTextDescription(const THolder<ITextDescrition>& style) { m_textStyles.push_back(style); }

// The names must come in the order of the numbered sound files, as the position is what
// GetSoundByName falls back on.
void CResource::AddSoundName(const std::string& name) { m_soundNames.push_back(name); }

// A name already present returns the same module, so its animations can be added in several goes.
// The index operator makes an empty slot for a new name, which is filled at once, so FindModule's
// callers meet no null record.
CResourceModule& CResource::CreateModule(const std::string& name) {
    THolder<CResourceModule>& record = m_modules[name];
    if (!record) record = CResourceModule::Create();
    return *record;
}

// Uses find, since the index operator would add an empty module for each unknown name asked for.
CResourceModule* CResource::FindModule(const std::string& name) const {
    const auto found = m_modules.find(name);
    return found == m_modules.end() ? nullptr : found->second.Get();
}

}  // namespace QX::HGENS
