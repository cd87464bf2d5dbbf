#pragma once
// The resource registry's interface: the one place where every named
// resource is described and found. Everything reaches it through
// GetResource; lookups never throw, a miss is logged and answered with a
// null holder.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/IAnimationData.h"
#include "framework/core/IFont.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"
#include "framework/core/Service.h"
#include "framework/core/TextDescrition.h"

namespace QX {

namespace HGENS {
class CHGESprite;
}

// An image of the registry: an engine sprite on a rectangle of a texture.
class IImage : public CRefCount {
public:
    virtual void SetSprite(const THolder<HGENS::CHGESprite>& sprite) = 0;
    virtual THolder<HGENS::CHGESprite> GetSprite() = 0;
    virtual float GetWidth() = 0;
    virtual float GetHeight() = 0;
};

// A sound of the registry: an engine stream, 0 when it was not found.
class ISnd : public CRefCount {
public:
    virtual HSTREAM GetHandle() = 0;
};

class IResource : public CRefCount {
public:
    virtual void ReleaseAll() = 0;
    // An empty module name searches every module.
    virtual THolder<IAnimationData> GetAnimationData(const std::string& module, const std::string& name) = 0;
    // Path: module, ".", animation name (which may hold further dots).
    virtual THolder<IAnimationData> GetAnimationDataByPath(const std::string& path) = 0;
    virtual THolder<IFont> GetFontByName(const std::string& name) = 0;
    virtual THolder<IFont> GetFont(int number) = 0;
    virtual THolder<IImage> GetImageByName(const std::string& name) = 0;
    virtual THolder<IImage> GetImage(int number) = 0;
    virtual THolder<ISnd> GetSoundByName(const std::string& name) = 0;
    virtual THolder<ISnd> GetSound(int number) = 0;
    // Never null: a missing key gives an empty text.
    virtual const wchar_t* GetText(const std::string& key) = 0;
    // For keys that a control or screen may or may not have (a button's
    // label, a menu hint, a phrase's further lines): a missing one is not
    // reported.
    virtual const wchar_t* GetOptionalText(const std::string& key) { return GetText(key); }
    virtual THolder<ITextDescrition> GetTextDescription(int number) = 0;
    virtual bool LoadDescription() = 0;
    virtual void FreeTextures() = 0;
    // Has the engine decode every texture and font page ahead of its first
    // use, on its own thread.
    virtual void PrefetchTextures() {}
    virtual bool Reserved1(std::int32_t) = 0;
    virtual void Reserved2(std::int32_t) = 0;
    virtual int GetModuleCount() = 0;
    virtual const std::string& GetModuleName(int index) = 0;
    virtual int GetAnimationCount(const std::string& module) = 0;
    virtual const std::string& GetAnimationName(const std::string& module, int index) = 0;
    virtual std::vector<std::string> GetModuleNames() = 0;
    virtual std::vector<std::string> GetAnimationNames(const std::string& module) = 0;
};

namespace HGENS {

class CHGESpriteInfo;

// The registry, made on first use; the holder has its own reference.
THolder<IResource> GetResource();

// The module record: animation data by name, shared by holders.
using CResourceModule = CContainerRef<std::unordered_map<std::string, THolder<IAnimationData>>>;

class CResource : public IResource {
public:
    // The one registry; after ReleaseAll the next call makes a new, empty one.
    static THolder<CResource> GetInstance();

    void ReleaseAll() override;
    THolder<IAnimationData> GetAnimationData(const std::string& module, const std::string& name) override;
    THolder<IAnimationData> GetAnimationDataByPath(const std::string& path) override;
    THolder<IFont> GetFontByName(const std::string& name) override;
    THolder<IFont> GetFont(int number) override;
    THolder<IImage> GetImageByName(const std::string& name) override;
    THolder<IImage> GetImage(int number) override;
    THolder<ISnd> GetSoundByName(const std::string& name) override;
    THolder<ISnd> GetSound(int number) override;
    const wchar_t* GetText(const std::string& key) override;
    const wchar_t* GetOptionalText(const std::string& key) override;
    THolder<ITextDescrition> GetTextDescription(int number) override;
    // False when the description cannot be found, does not build or does not
    // run; GetDescriptionError then says why.
    bool LoadDescription() override;
    const std::string& GetDescriptionError() const { return m_descriptionError; }
    void FreeTextures() override;
    void PrefetchTextures() override;
    bool Reserved1(std::int32_t) override { return true; }
    void Reserved2(std::int32_t) override {}
    int GetModuleCount() override;
    const std::string& GetModuleName(int index) override;
    int GetAnimationCount(const std::string& module) override;
    const std::string& GetAnimationName(const std::string& module, int index) override;
    std::vector<std::string> GetModuleNames() override;
    std::vector<std::string> GetAnimationNames(const std::string& module) override;

    // ---- filled by the description reader ----
    // Appends a font name; its number is its position.
    void AddFontName(const std::string& name);
    void AddSpriteInfo(const THolder<CHGESpriteInfo>& info);
    // Null for a number outside the list.
    CHGESpriteInfo* GetSpriteInfo(int number) const;
    void AddTextDescription(const THolder<ITextDescrition>& style);
    void AddSoundName(const std::string& name);
    // The module of that name, made empty when it is not there yet.
    CResourceModule& CreateModule(const std::string& name);
    // Null when there is no module of that name.
    CResourceModule* FindModule(const std::string& name) const;

private:
    friend class TService<CResource>;
    CResource();

    struct CFontName {
        int number;
        std::string name;
    };

    std::vector<THolder<CHGESpriteInfo>> m_spriteInfos;
    std::vector<CFontName> m_fontNames;
    std::vector<THolder<ITextDescrition>> m_textStyles;
    std::vector<std::string> m_soundNames;
    // Text keys asked for and not in the table, each logged once.
    std::unordered_set<std::string> m_missingTexts;
    std::unordered_map<std::string, THolder<CResourceModule>> m_modules;
    std::vector<THolder<IFont>> m_fonts;
    std::string m_descriptionError;
};

}  // namespace HGENS

}  // namespace QX
