/*
 * Runs the title as a loop of active phases that end with a result and may begin again.
 * PhaseActive advances the clock, the rays and either the dishes or the comic; returning false
 * ends the phase, and OnDeactivated then decides what the result means. It may rewrite the result,
 * park it in m_pendingResult while a name is asked for, start the comic or close the screen.
 * m_comicPart is the state they share: 0 without a comic, 1 to 4 while one runs.
 */
#include "game/screens/menus/SplashScreen.h"

#include <cmath>

#include "framework/app/effects/CustomCursor.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/Drawable.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/media/GameSound.h"
#include "framework/media/SpriteObject.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Speech.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/effects/WaveEffect.h"
#include "game/screens/menus/NewPlayerName.h"

// Nothing here sets it back to false, so a later title in the same run gets neither the logo nor
// its left-click hotkey.
bool g_TitleLogoShown = false;

// The order is the order around the circle: with all nine loaded, neighbours in the array stand 40
// degrees apart.
const char* const kShowcaseRecipes[kShowcaseSize] = {
    "recepts.recepts_003",          "recepts_final.010",           "recepts_restoran_3.026",
    "recepts_restoran_3.029",       "recepts_restoran_3.035",      "recepts_restoran.rec_res_043",
    "recepts_restoran.rec_res_054", "recepts.recepts_022",         "recepts_final.007"};

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kComicWaveMs = 6000.0f;
constexpr const char* kNewPlayerScreen = "new_player_screen";
constexpr const char* kNewPlayerLayout = "main_menu.newplayer_1_screen";

// The buttons the comic disables while it runs.
constexpr const char* kComicDisabled[] = {"play", "menu", "quit", "help", "player", "hight_score"};

}  // namespace

void CSplashScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CSplashScreen(); }

CSplashScreen::~CSplashScreen() {
    m_cheatDelegate.Reset();
    m_timedSounds.clear();
    m_showcase.clear();
    m_rays.clear();
    m_comic.Reset();
    m_logo.Reset();
    m_nextButton.Reset();
    m_playerItem.Reset();
}

void CSplashScreen::OnLoaded() {
    ChangeMusic("music_game_menu");
    if (QX::GetGameProperties()->GetInt("CustomCursor") != 0) {
        QX::HGENS::CCustomCursor::GetInstance()->SetCursor("cursor.custom");
    }
    AddLightRays();
    BuildReceptShowcase();
    PlayDoorbell();
    CreateButtons();
    if (!g_TitleLogoShown) {
        g_TitleLogoShown = true;
        AddHotkey(QX::KEY_LBUTTON, "next", false, kMenuCloseFlags);
        m_logo = m_scene->CreateAnimation("splash.logo");
        if (m_logo) {
            m_logo->SetPositionXY(400.0f, 300.0f);
            m_logo->SetLayer(30000);
            m_logo->PlayPart("all", 0, false);
        }
    }
    UpdateShowcase();
    FireScreenEvent(m_loaded);
    // The delegate is kept as a member because OnDestroyed needs the same one to unsubscribe; the
    // event belongs to the game manager, not to this screen.
    m_cheatDelegate = QX::MakeDelegate(GetCheatClass().Get(), &CCheatClass::OnChar);
    QX::HGENS::GetGameManager()->GetCharEvent().push_back(m_cheatDelegate);
}

void CSplashScreen::AddLightRays() {
    const QX::HostHolder host(m_root ? m_root->FindDrawable("_ray_place") : nullptr);
    QX::CEngineRef engine;
    for (int i = 0; i < kRayCount; ++i) {
        const QX::AnimationHolder ray = m_scene->CreateAnimation("splash.ray");
        // Rays and speeds are pushed in pairs, so stopping here leaves both vectors equally long,
        // as UpdateLightRays needs when it indexes them together.
        if (!ray) return;
        if (host) ray->SetHost(host, true);
        ray->SetScaleY(engine.Get() ? engine->Random_Float(2.0f, 3.0f) : 2.5f);
        m_rays.push_back(ray);
        m_raySpeeds.push_back(1.0f);
    }
}

void CSplashScreen::UpdateLightRays() {
    const float count = static_cast<float>(m_rays.size());
    for (std::size_t i = 0; i < m_rays.size(); ++i) {
        // The second term spreads the rays over 6 radians, nearly a full sine period, and the sine
        // keeps each within a quarter turn either way. At the starting time of 50000 ray 0 has
        // phase 2.5 and stands at about 0.94 radians, ray 10 of 20 has phase 5.5 and stands at
        // about -1.11. One swing there and back takes about 126 seconds.
        const float phase = m_raySpeeds[i] * m_screenTime * 0.00005f + 6.0f * static_cast<float>(i) / count;
        m_rays[i]->SetRotation(std::sin(phase) * kHalfPi);
    }
}

void CSplashScreen::BuildReceptShowcase() {
    for (const char* name : kShowcaseRecipes) {
        if (m_showcase.size() >= kShowcaseSize) break;
        // A dish the pack lacks is left out; the others share the circle.
        if (const QX::AnimationHolder dish = m_scene->CreateAnimation(name)) m_showcase.push_back(dish);
    }
}

void CSplashScreen::UpdateShowcase() {
    const float count = static_cast<float>(m_showcase.size());
    for (std::size_t i = 0; i < m_showcase.size(); ++i) {
        // A full turn takes about 21 seconds. At angle 0 depth is 1: the dish is in front, at
        // (400, 555), scale 0.8, layer 25. Half a turn on, depth is 0: it is at the back, at (400,
        // 45), scale 0.4, layer 5, so nearer dishes cover farther ones.
        const float angle = static_cast<float>(i) * kTwoPi / count + m_screenTime * 0.0003f;
        const float depth = (std::cos(angle) + 1.0f) / 2.0f;
        const QX::AnimationHolder& dish = m_showcase[i];
        dish->SetLayer(static_cast<int>(20.0f * depth + 5.0f));
        const float scale = 0.8f * depth + 0.4f * (1.0f - depth);
        dish->SetScaleX(scale);
        dish->SetScaleY(scale);
        dish->SetPositionXY(400.0f + 300.0f * std::sin(angle), 300.0f + 255.0f * std::cos(angle));
    }
}

void CSplashScreen::PlayDoorbell() { m_timedSounds.push_back({1800.0f, "doorbell"}); }

void CSplashScreen::CreateButtons() {
    const QX::THolder<QX::IScreen> self(this);
    struct Button {
        const char* part;
        const char* result;
    };
    static const Button kButtons[] = {{"next", "next"},          {"play", "play"},
                                      {"menu", "menu"},          {"quit", "quit"},
                                      {"player", "change_player"}, {"hight_score", "high_scores"},
                                      {"help", "help"}};
    for (const Button& button : kButtons) {
        AddMenuButton(button.part, button.result, false, kMenuCloseFlags);
        AddButtonSounds(button.part, self);
        // Escape gives "menu", not "quit"; while the comic runs OnDeactivated turns that into
        // "next", so the key moves the comic on.
        if (std::string(button.part) == "quit") AddHotkey(QX::KEY_ESCAPE, "menu", false, kMenuCloseFlags);
    }
    m_nextButton = FindControl("next");
    if (m_nextButton) m_nextButton->SetEnabled(false);
    const QX::HostHolder item(m_root ? m_root->FindDrawable("_item_player") : nullptr);
    if (item) m_playerItem = item->GetSubstituted(0);
}

void CSplashScreen::OnActivated() {
    CMenuScreenAbstract::OnActivated();
    UpdateLightRays();
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    if (m_newPlayerPending) {
        // Cleared first, so one popup adds one player. If there is still no current name
        // afterwards, the parked result ends the phase again and OnDeactivated reopens the popup.
        m_newPlayerPending = false;
        profiles->AddPlayer(TakeTypedPlayerName());
    }
    const std::wstring& name = profiles->GetCurrentName();
    if (!name.empty() && m_playerItem) m_playerItem->SetText("_text", name.c_str());
}

bool CSplashScreen::PhaseActive(const float& dt) {
    if (!CMenuScreenAbstract::PhaseActive(dt)) return false;
    m_screenTime += dt;
    if (m_comicPart > 0) {
        if (!UpdateComic(dt)) return false;
    } else {
        UpdateShowcase();
    }
    UpdateLightRays();
    if (!m_pendingResult.empty()) {
        // The result chosen before the name was given; no "_hide" for it.
        m_result = std::exchange(m_pendingResult, std::string());
        return false;
    }
    if (m_logo && m_logo->IsFinished()) {
        // Hotkey and logo go together: while m_logo is set, OnDeactivated reads every result as
        // "next", and from here on results keep their own meaning.
        RemoveHotkey(QX::KEY_LBUTTON);
        m_logo->Clear();
        m_logo.Reset();
    }
    return true;
}

void CSplashScreen::SetButtonsEnabled(bool enabled) {
    for (const char* name : kComicDisabled) {
        if (const QX::THolder<QX::HGENS::CBaseControl> button = FindControl(name)) button->SetEnabled(enabled);
    }
}

void CSplashScreen::StartComic() {
    if (m_root) {
        if (const auto logo = m_root->FindDrawable("_logo")) logo->SetVisible(false);
    }
    SetButtonsEnabled(false);
    m_comic = m_scene->CreateAnimation("splash.komiks");
    m_comicTimer = 0.0f;
    m_comicPart = 1;
    if (!m_comic) return;
    m_comic->PlayPart("_part_1", 0, false);
    const QX::HostHolder place(m_root ? m_root->FindDrawable("_komiks") : nullptr);
    if (place) m_comic->SetHost(place, true);
    // An update of zero length follows the new part and host before the rectangle of "_dreem" is
    // read; the wave then takes over that rectangle and layer while the picture itself is hidden.
    m_comic->Update(0.0f);
    const auto dream = m_comic->FindDrawable("_dreem");
    if (!dream) return;
    const QX::TRect<int> rect = dream->GetBoundingRect();
    const int layer = dream->GetLayer();
    dream->SetVisible(false);
    auto* sprite = dynamic_cast<QX::HGENS::CSpriteObject*>(dream.Get());
    if (!sprite) return;
    const QX::THolder<QX::IDrawable> wave =
        CreateWaveEffect(sprite->GetHGESprite(), rect.left, rect.top, rect.right, rect.bottom, kComicWaveMs, layer);
    m_scene->AddDrawable(QX::SceneDrawableHolder(wave));
}

bool CSplashScreen::UpdateComic(const float& dt) {
    m_comicTimer += dt;
    if (m_nextButton) m_nextButton->SetEnabled(m_comic && m_comic->IsFinished());
    // Reached by waiting or by OnDeactivated setting the timer to the full hold. After "next" in
    // part 2 the timer is 3000000, so the next active frame passes the test, restarts the clock
    // and plays "_part_3". After part 4 the result becomes "escape" and the phase ends.
    if (m_comicTimer >= ComicPartHold(m_comicPart)) {
        m_comicTimer = 0.0f;
        ++m_comicPart;
        if (m_comicPart > kComicParts) {
            // Over: a title that stays open after it answers its buttons again.
            m_comicPart = 0;
            SetButtonsEnabled(true);
            m_result = "escape";
            return false;
        }
        if (m_comic) m_comic->PlayPart(("_part_" + std::to_string(m_comicPart)).c_str(), 0, false);
    }
    PlayTimedSounds();
    return true;
}

void CSplashScreen::PlayTimedSounds() {
    // The queue is filled once, in OnLoaded, and its times count from the start of part 1. A sound
    // is erased when played, so the doorbell rings once at 1800 ms; if part 1 is skipped earlier,
    // it is not heard in that comic.
    if (m_comicPart != 1) return;
    for (auto it = m_timedSounds.begin(); it != m_timedSounds.end();) {
        if (it->time <= m_comicTimer) {
            QX::HGENS::CGameSound::GetInstance()->Play(it->name);
            it = m_timedSounds.erase(it);
        } else {
            ++it;
        }
    }
}

void CSplashScreen::OnDeactivated() {
    // Listeners called below may let go of the screen, and the code after them still uses its
    // members.
    const auto keepAlive = QX::KeepAlive(this);
    if (m_logo) {
        m_result = "next";
    } else if (m_result == "menu" && m_comicPart > 0) {
        m_result = "next";
    }
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    if (!m_logo && m_result != "quit" && !m_result.empty() && profiles->GetCurrentName().empty()) {
        // Moving the result out leaves m_result empty, so listeners see no choice yet and neither
        // the "play" nor the "next" branch runs. PhaseActive puts it back once the screen is
        // active again.
        m_pendingResult = std::exchange(m_result, std::string());
        m_newPlayerPending = true;
        QX::HGENS::GetGameManager()->OpenScreen(kNewPlayerScreen, kNewPlayerLayout, m_scene, nullptr);
        m_replayShow = true;
    }
    FireScreenEvent(m_deactivated);
    m_confirmed = false;
    if (m_result == "play") {
        CPlayerRecord& record = profiles->GetCurrentPlayer();
        if (!record.ComicShown) {
            // Marked before the comic starts, so leaving it halfway does not bring it back at this
            // player's next "play".
            record.ComicShown = true;
            StartComic();
        } else {
            m_result = "escape";
            End();
        }
    } else if (m_result == "next") {
        if (m_comicPart > 0) {
            m_comicTimer = ComicPartHold(m_comicPart);
        } else if (m_logo) {
            // Each logo is skipped once: afterwards its start is that very time.
            const float skipTo = 0.9f * m_logo->GetEndTime();
            if (m_logo->GetStartTime() < skipTo) m_logo->PlayFrom(skipTo);
        }
    }
}

void CSplashScreen::OnDestroyed() {
    if (m_comic) m_comic->Clear();
    if (m_cheatDelegate) QX::UnsubscribeDelegate(QX::HGENS::GetGameManager()->GetCharEvent(), m_cheatDelegate);
    CMenuScreenAbstract::OnDestroyed();
}
