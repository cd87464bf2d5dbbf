#pragma once
// The logo slideshow screen: plays the splash pictures of CSpalshDrawable in
// its scene and closes with "starting" once the last one has faded out. The
// show cannot be skipped: no key or click is bound.

#include <string>

#include "framework/app/screens/MenuScreenAbstract.h"

namespace QX::HGENS {

class CSpalshDrawable;

class CPublisherScreen : public CMenuScreenAbstract {
public:
    // The type name the screen is registered under.
    static constexpr const char* kTypeName = "PublisherScreen";
    static constexpr const char* kResult = "starting";

    static void Create(THolder<IScreen>& screen);

    ~CPublisherScreen() override;

    // The extra argument, when given, lists the pictures' hold times in
    // milliseconds, separated by commas: "3000,,1500" holds picture 1 three
    // seconds, picture 2 the default and picture 3 1.5 seconds.
    void Load(const std::string& layout, const THolder<CScene>& scene, const char* holdTimes) override;
    bool Update(const float& dt) override;
    // Makes no control and fires no event.
    void OnLoaded() override {}

    // Null before Load; the scene holds it.
    CSpalshDrawable* GetSlideshow() const { return m_slideshow; }

private:
    CPublisherScreen() = default;

    CSpalshDrawable* m_slideshow = nullptr;
};

}  // namespace QX::HGENS
