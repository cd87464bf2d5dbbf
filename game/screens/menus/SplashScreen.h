#pragma once
// The title screen: a swinging fan of light rays and a carousel of dishes
// over the title layout, with the menu music and seven buttons. The first
// title of a run shows the logo on top until it has played; a player's
// first "play" runs a comic of four parts with a wave over its dream
// picture. While no player exists, any button but "quit" first asks for a
// name, and acts once one is given. Every typed character also goes to the
// typed-code listener while a title exists.

#include <list>
#include <string>
#include <vector>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Delegate.h"

struct TimedSound {
    float time;
    std::string name;
};

inline constexpr int kComicParts = 4;
// How long each comic part holds, in ms, for the parts 1 to 4 in order; so
// long that a part normally ends through "next".
inline constexpr float kComicPartHold[kComicParts] = {3000000.0f, 3000000.0f, 1000000.0f, 1000000.0f};
// The hold of a part 1 to 4; a finished comic holds no longer.
inline float ComicPartHold(int part) { return part >= 1 && part <= kComicParts ? kComicPartHold[part - 1] : 0.0f; }
inline constexpr int kShowcaseSize = 9;
extern const char* const kShowcaseRecipes[kShowcaseSize];

class CSplashScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "SplashScreen";
    static constexpr int kRayCount = 20;

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CSplashScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    bool PhaseActive(const float& dt) override;

    const QX::AnimationHolder& GetLogo() const { return m_logo; }
    const QX::AnimationHolder& GetComic() const { return m_comic; }
    int GetComicPart() const { return m_comicPart; }
    const std::vector<QX::AnimationHolder>& GetShowcase() const { return m_showcase; }
    const std::vector<QX::AnimationHolder>& GetRays() const { return m_rays; }
    const std::string& GetPendingResult() const { return m_pendingResult; }

private:
    CSplashScreen() = default;

    void CreateButtons();
    void AddLightRays();
    void UpdateLightRays();
    void BuildReceptShowcase();
    void UpdateShowcase();
    void PlayDoorbell();
    void StartComic();
    bool UpdateComic(const float& dt);
    void PlayTimedSounds();
    void SetButtonsEnabled(bool enabled);

    QX::AnimationHolder m_playerItem;
    QX::THolder<QX::HGENS::CBaseControl> m_nextButton;
    QX::AnimationHolder m_logo;
    bool m_newPlayerPending = false;
    QX::AnimationHolder m_comic;
    int m_comicPart = 0;
    float m_comicTimer = 0.0f;
    float m_screenTime = 50000.0f;
    std::vector<float> m_raySpeeds;
    std::string m_pendingResult;
    std::vector<QX::AnimationHolder> m_rays;
    std::vector<QX::AnimationHolder> m_showcase;
    std::list<TimedSound> m_timedSounds;
    QX::THolder<QX::IDelegateN<void, wchar_t>> m_cheatDelegate;
};

// Set by the first title screen of a run, whose logo shows.
extern bool g_TitleLogoShown;
