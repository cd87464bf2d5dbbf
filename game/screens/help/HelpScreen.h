#pragma once
// The illustrated help: numbered pages, each a fresh "help.help_screen" with
// its picture "help.help_<n>" hosted in "_help_place", and next, previous
// and skip buttons rebound to every new page. Page 5 smokes at three
// devices at fixed moments of its picture. Past the last page, or on skip,
// the screen finishes with "escape" in that same frame. Opened from a level
// or before the first level it has five pages, else six.

#include <string>
#include <vector>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "game/level/orders/DeliveryButton.h"
#include "game/level/particles/Particle.h"

struct CHelpParticleItem {
    std::string file;
    std::string part;
    int page = 0;
    float start = 0.0f;     // ms of page-animation time
    float duration = 0.0f;  // ms
    GameParticleHolder particle;
};

class CHelpScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "HelpScreen";
    static constexpr int kPageLayer = 20000;

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CHelpScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    bool PhaseActive(const float& dt) override;

    void AddDeviceParticles();
    void ShowPage();
    // Starts and stops the smoke by the page picture's time.
    void UpdateParticles();
    void StopParticles();

    void OnNextClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);
    void OnSkipClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);
    void OnPrevClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);

    int GetPage() const { return m_page; }
    int GetLastPage() const { return m_lastPage; }
    bool IsDone() const { return m_done; }
    const std::vector<CHelpParticleItem>& GetParticleItems() const { return m_items; }
    const QX::AnimationHolder& GetPageLayout() const { return m_pageLayout; }
    const QX::AnimationHolder& GetPageAnimation() const { return m_pageAnimation; }
    const DeliveryButtonHolder& GetSkipButton() const { return m_skip; }
    const DeliveryButtonHolder& GetNextButton() const { return m_next; }
    const DeliveryButtonHolder& GetPrevButton() const { return m_prev; }

private:
    CHelpScreen() = default;
    using ClickHandler = void (CHelpScreen::*)(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int);
    void BindButton(DeliveryButtonHolder& button, const char* part, ClickHandler handler);
    void Finish();

    int m_lastPage = 6;
    std::vector<CHelpParticleItem> m_items;
    DeliveryButtonHolder m_skip;
    DeliveryButtonHolder m_next;
    DeliveryButtonHolder m_prev;
    QX::AnimationHolder m_pageLayout;
    QX::AnimationHolder m_pageAnimation;
    bool m_done = false;
    int m_page = 0;
};
