#include "tests/framework/media/TestRegistry.h"

#include <map>
#include <utility>

#include "framework/media/Resource.h"

namespace QX::Testing {

namespace {

class CTestRegistry : public IResource {
public:
    std::map<std::pair<std::string, std::string>, THolder<IAnimationData>> animations;

    THolder<IAnimationData> GetAnimationData(const std::string& module, const std::string& name) override {
        for (const auto& [key, data] : animations) {
            if ((module.empty() || key.first == module) && key.second == name) return data;
        }
        return THolder<IAnimationData>();
    }
    THolder<IAnimationData> GetAnimationDataByPath(const std::string& path) override {
        const std::size_t dot = path.find('.');
        if (dot == std::string::npos) return GetAnimationData(std::string(), path);
        return GetAnimationData(path.substr(0, dot), path.substr(dot + 1));
    }

    // Nothing else is asked of it.
    void ReleaseAll() override {}
    THolder<IFont> GetFontByName(const std::string&) override { return THolder<IFont>(); }
    THolder<IFont> GetFont(int) override { return THolder<IFont>(); }
    THolder<IImage> GetImageByName(const std::string&) override { return THolder<IImage>(); }
    THolder<IImage> GetImage(int) override { return THolder<IImage>(); }
    THolder<ISnd> GetSoundByName(const std::string&) override { return THolder<ISnd>(); }
    THolder<ISnd> GetSound(int) override { return THolder<ISnd>(); }
    const wchar_t* GetText(const std::string&) override { return L""; }
    THolder<ITextDescrition> GetTextDescription(int) override { return THolder<ITextDescrition>(); }
    bool LoadDescription() override { return true; }
    void FreeTextures() override {}
    bool Reserved1(std::int32_t) override { return true; }
    void Reserved2(std::int32_t) override {}
    int GetModuleCount() override { return 0; }
    const std::string& GetModuleName(int) override { return m_empty; }
    int GetAnimationCount(const std::string&) override { return 0; }
    const std::string& GetAnimationName(const std::string&, int) override { return m_empty; }
    std::vector<std::string> GetModuleNames() override { return {}; }
    std::vector<std::string> GetAnimationNames(const std::string&) override { return {}; }

private:
    std::string m_empty;
};

CTestRegistry& Registry() {
    static THolder<CTestRegistry> registry(new CTestRegistry());
    return *registry;
}

}  // namespace

void RegisterAnimation(const std::string& module, const std::string& name, const THolder<IAnimationData>& data) {
    Registry().animations[{module, name}] = data;
}

void ClearRegistry() { Registry().animations.clear(); }

}  // namespace QX::Testing

// Replaces the library's stand-in while the program has no registry of its own.
QX::THolder<QX::IResource> QX::HGENS::GetResource() {
    return QX::THolder<QX::IResource>(&QX::Testing::Registry());
}
