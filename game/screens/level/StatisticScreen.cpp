/*
 * Shows the results of a won level as a chain of timed steps. Loading ends the level screen
 * beneath, places the character and the sentence, and starts the chain; each active frame then
 * runs the current step through a member pointer, from the wait for the star to money, dishes and
 * hearts. Each step restarts the shared timer for the next, and the idle step marks the end of the
 * count. The numbers come from the game properties and the player's record. Leaving depends on
 * that state, since the first "ok" during the count only speeds it up.
 */
#include "game/screens/level/StatisticScreen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/GameProperties.h"
#include "framework/media/GameSound.h"
#include "framework/media/Resource.h"
#include "framework/media/Scene.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/GameField.h"
#include "game/level/actions/Hosting.h"
#include "game/level/talk/Speech.h"
#include "game/level/field/TimeOfDay.h"
#include "game/screens/level/GameScreen.h"

namespace {

constexpr int kLastLevelBeforeFinal = 43;
constexpr const char* kIcons[] = {"_icon_progress", "_icon_many", "_icon_dishes", "_icon_heart"};

int Property(const char* key) { return QX::GetGameProperties()->GetInt(key); }

std::wstring Text(const std::string& key) {
    const wchar_t* text = QX::HGENS::GetResource()->GetText(key);
    return text ? text : L"";
}

}  // namespace

const char* StatisticStarName(int rank) {
    // A rank below 1 also gets the bronze star, and a rank above 2 the gold one.
    if (rank <= 1) return "interfaces.star_bronz_b";
    if (rank == 2) return "interfaces.star_sriblo_b";
    return "interfaces.star_gold_b";
}

void CStatisticScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CStatisticScreen(); }

CStatisticScreen::~CStatisticScreen() {
    m_character.Reset();
    m_texts.Reset();
    m_star.Reset();
}

void CStatisticScreen::OnLoaded() {
    ChangeMusic("music_game_menu");
    // Loaded over the level, which is still the top screen: it is ended
    // here, so its field and particles stand still beneath.
    if (const QX::THolder<QX::IScreen> top = QX::HGENS::GetGameManager()->GetTopScreen()) {
        if (top.Get() != this && top->GetName() == CGameScreen::kTypeName) top->End();
    }
    FireScreenEvent(m_loaded);
    AddHotkey(QX::KEY_ENTER, "ok", false, QX::HGENS::SF_ACTIVE);
    AddMenuButton("ok", "ok", false, QX::HGENS::SF_ACTIVE);
    AddButtonSounds("ok", QX::THolder<QX::IScreen>(this));
    BuildCounters();
    ShowStars();
}

void CStatisticScreen::BuildCounters() {
    // Looked up before the character is placed, because ShowResultCharacter writes its sentence
    // into this block.
    m_texts = FindHosted(m_root, "_texts");
    ShowResultCharacter();
    if (!m_texts) return;
    // The numbers stay blank and the icons stopped until the step of each one starts it.
    for (const char* counter : {"_many", "_heart", "_dishes"}) m_texts->SetText(counter, L" ");
    for (const char* icon : kIcons) {
        if (const QX::AnimationHolder hosted = FindHosted(m_texts, icon)) hosted->Stop();
    }
}

void CStatisticScreen::ShowResultCharacter() {
    const QX::HostHolder place = FindHostElement(m_root, "_pers_place");
    // Without a place for the character the sentence is left out as well.
    if (!place) return;
    const int level = Property("statistic_level_number");
    const int stage = StageOfLevel(level);
    const int number = stage == kStageCount ? level - kLastLevelBeforeFinal : stage;
    m_character = m_scene->CreateAnimation("main_menu.man_" + std::to_string(number));
    if (m_character) {
        HostIn(m_character, place);
        // Made in the scene, it draws nothing until it plays.
        m_character->PlayPart("_idle", 0, false);
    }
    // A rank of 0 uses the sentence of rank 1, as the star does.
    const int rank = std::max(1, Property("rang"));
    const std::wstring sentence =
        Text("statistic_" + std::to_string(rank)) + std::to_wstring(level) + L" " + Text("cmplete_text");
    if (m_texts) m_texts->SetText("_text", sentence.c_str());
}

void CStatisticScreen::ShowStars() {
    m_timer = 0.0f;
    // Set before the tests below, so that the count still begins after the wait when the star
    // cannot be created.
    m_step = &CStatisticScreen::StepWaitProgress;
    // A layout without the progress icon shows no star and goes straight to the money.
    if (!HasText("_icon_progress")) {
        StartMoneyCount();
        return;
    }
    PlayIcon("_icon_progress");
    const int rank = Property("rang");
    m_star = m_scene->CreateAnimation(StatisticStarName(rank == 0 ? 1 : rank));
    if (!m_star) return;
    m_star->PlayPart("_show", 0, false);
    HostIn(m_star, FindHostElement(m_root, "_star_place"));
}

bool CStatisticScreen::HasText(const char* element) const { return m_texts && m_texts->FindDrawable(element); }

void CStatisticScreen::PlayIcon(const char* element) {
    if (const QX::AnimationHolder icon = FindHosted(m_texts, element)) icon->PlayPart("_show", 0, false);
}

// With 250 ms on the timer the share is 0.25, so a score of 840 shows as 210. The cap at 1 makes
// the last frame show the full number however long that frame was.
float CStatisticScreen::Progress() const { return m_skip ? 1.0f : std::min(m_timer / kCountMs, 1.0f); }

void CStatisticScreen::StepWaitProgress(const float& dt) {
    // The wait for the star is not hurried.
    m_timer += dt;
    if (m_timer > kCountMs) StartMoneyCount();
}

void CStatisticScreen::StartMoneyCount() {
    PlayIcon("_icon_many");
    m_timer = 0.0f;
    m_step = &CStatisticScreen::StepMoneyCount;
}

void CStatisticScreen::StepMoneyCount(const float& dt) {
    m_timer += dt;
    const float k = Progress();
    if (m_texts) m_texts->SetTextNumber("_many", static_cast<int>(static_cast<float>(Property("score")) * k));
    if (k >= 1.0f) StartDishesCount();
}

// Without a dishes icon the chain ends here, and the hearts are not counted either.
void CStatisticScreen::StartDishesCount() {
    if (!HasText("_icon_dishes")) {
        m_step = &CStatisticScreen::StepNothing;
        return;
    }
    PlayIcon("_icon_dishes");
    m_timer = 0.0f;
    m_step = &CStatisticScreen::StepDishesCount;
}

void CStatisticScreen::StepDishesCount(const float& dt) {
    m_timer += dt;
    const float k = Progress();
    // Needs no null test: this step is entered only after HasText has found the icon inside
    // m_texts. The money step has no such test before it and checks for itself.
    m_texts->SetTextNumber("_dishes", static_cast<int>(static_cast<float>(Property("zacaz_complete_count")) * k));
    if (k >= 1.0f) StartHeartsCount();
}

void CStatisticScreen::StartHeartsCount() {
    if (!HasText("_icon_heart")) {
        m_step = &CStatisticScreen::StepNothing;
        return;
    }
    PlayIcon("_icon_heart");
    m_timer = 0.0f;
    m_step = &CStatisticScreen::StepHeartsCount;
}

// From the player's heart total before the level up to the total after it.
void CStatisticScreen::StepHeartsCount(const float& dt) {
    m_timer += dt;
    const float k = Progress();
    const float total = static_cast<float>(GetPlayerProfiles()->GetCurrentPlayer().HeartsTotal);
    const float before = total - static_cast<float>(Property("heart_count"));
    // With a total of 120 and 20 hearts from this level the number runs from 100 to 120 and shows
    // 110 at half time.
    m_texts->SetTextNumber("_heart", static_cast<int>(before * (1.0f - k) + total * k));
    if (k >= 1.0f) m_step = &CStatisticScreen::StepNothing;
}

bool CStatisticScreen::PhaseActive(const float& dt) {
    if (!QX::HGENS::CMenuScreenAbstract::PhaseActive(dt)) return false;
    (this->*m_step)(dt);
    UpdateFireworks(dt);
    return true;
}

void CStatisticScreen::UpdateFireworks(const float& dt) {
    // Once the bursts have run out, the countdown stays at or below zero and this test ends the
    // work for good.
    if (m_fireworksCountdown <= 0.0f) return;
    m_fireworksCountdown -= dt;
    if (m_fireworksCountdown > 0.0f || m_fireworksLeft == 0) return;
    // Starting at -1, the number moves away from 0 and so sets no limit; a positive start would
    // allow that many bursts.
    m_fireworksLeft -= 1;
    // The next burst follows after 300 to 699 ms.
    m_fireworksCountdown = 300.0f + static_cast<float>(std::rand() % 400);
    ShowFireworks(*this);
}

// The first "ok" during the count-up is taken as "hurry": nothing is told
// to the flow, and the game manager begins this screen again at once.
void CStatisticScreen::OnDeactivated() {
    if (m_result == "ok") {
        if (!m_skip && IsCounting()) {
            // The result stays "ok", so the function returns below without firing the event. The
            // flag is not taken back, so a second "ok" leaves even if a number is still counting.
            m_skip = true;
        } else {
            // Renaming the result lets it pass the test below, and the event is fired.
            m_result = "back";
        }
    }
    if (m_result == "ok") return;
    FireScreenEvent(m_deactivated);
    m_confirmed = false;
}

void CStatisticScreen::OnDestroyed() {
    FireScreenEvent(m_destroyed);
    if (m_character) m_character->Clear();
    if (m_star) m_star->Clear();
}

void ShowFireworks(QX::HGENS::CScreenAbstract& screen) {
    const QX::THolder<QX::HGENS::CScene> scene = screen.GetScene();
    if (const QX::AnimationHolder firework = scene ? scene->CreateAnimation("main_menu.firework") : nullptr) {
        firework->PlayPart("all", 1, true);
        const int x = 50 + std::rand() % 700;
        // For x from 251 to 549 the height is either 50 or 500, which keeps the middle free;
        // nearer the sides it is anything from 50 to 599.
        const int y = x > 250 && x < 550 ? 50 + 450 * (std::rand() % 2) : 50 + std::rand() % 550;
        firework->SetPositionXY(static_cast<float>(x), static_cast<float>(y));
    }
    // Played even when no firework could be created.
    QX::HGENS::CGameSound::GetInstance()->Play("firecracks");
}
