#pragma once
// The start-up slideshow: up to nine full-screen pictures "splash_1" to
// "splash_9", each loaded straight from a file of the program's folder or the
// resource pack, faded in from black over one second, held, and faded out to
// black over one second. A screen adds it to its scene as a drawable.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Drawable.h"
#include "framework/core/Hge.h"
#include "framework/core/HgeColor.h"
#include "framework/core/RefCount.h"

class hgeSprite;

namespace QX::HGENS {

class CSpalshDrawable : public IDrawable, public CRefCount {
public:
    enum EState : int { kFadeIn = 0, kHold = 1, kFadeOut = 2 };

    CSpalshDrawable();
    ~CSpalshDrawable() override;

    int AddRef() override { return CRefCount::AddRef(); }
    int Release() override { return CRefCount::Release(); }
    bool QueryInterface(const int& id, void** out) override;

    void Detach() override {}
    // The picture centred on an 800 x 600 frame cleared to black.
    void Render() override;
    int GetLayer() override { return 0; }
    TRect<int> GetBoundingRect() override { return m_boundingRect; }
    SceneHolder GetScene() override { return {}; }
    bool IsVisible() override { return true; }
    void SetScene(const SceneHolder&) override {}
    void SetVisible(bool) override {}

    // The hold of the picture "splash_<number>".
    void SetHoldTime(int number, int milliseconds);
    // The current picture's hold: the value when above 0, else the default.
    void ApplyHoldTime(int milliseconds);

    // Lists the names and shows the first picture that loads.
    void Start();
    // Goes on to the next picture that loads. The one on show stays until
    // another has loaded, so the last one stays drawn, faded out, to the end.
    void NextImage();
    void Update(float dt);
    // Every name tried and the last picture faded out.
    bool IsFinished() const;

    EState GetState() const { return m_state; }
    // 0 black to 1 full colour.
    float GetLevel() const { return m_color.r; }
    float GetHoldTime() const { return m_holdTime; }
    const std::string& GetCurrentName() const { return m_currentName; }

private:
    // Which extension of each name is there first, found once at the start
    // and its picture decoded ahead; kNoPicture for a name in no format.
    void FindPictures();
    // The texture of the first extension that loads, or 0; those before the
    // one found first are not there.
    HTEXTURE LoadPicture(std::size_t index) const;
    void FreePicture();

    HGE* m_engine;
    TRect<int> m_boundingRect{0, 0, 0, 0};
    HTEXTURE m_texture = 0;
    std::unique_ptr<hgeSprite> m_sprite;
    std::vector<std::string> m_names;
    std::size_t m_nextName = 0;
    std::vector<std::string> m_extensions;
    static constexpr std::size_t kNoPicture = static_cast<std::size_t>(-1);
    std::vector<std::size_t> m_firstFound;  // by name
    std::string m_currentName;
    float m_holdTimer = 0.0f;
    hgeColor m_color{0.0f, 0.0f, 0.0f, 0.0f};
    EState m_state = kFadeOut;
    float m_holdTime = 0.0f;
    float m_defaultHoldTime = 2000.0f;
    std::map<std::string, int> m_holdTimes;
};

}  // namespace QX::HGENS
