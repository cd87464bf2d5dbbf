// The bonus field's scoring and end: items got and the rank they give, the
// progress bar and the count, the coins, the end of play, the countdown in
// which the time left turns into coins, the end sequence with the stage
// bonus and the congratulation, and the result map.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "framework/core/Delegate.h"
#include "framework/core/EngineRef.h"
#include "game/data/GameRandom.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/field/GameField.h"
#include "game/level/field/GameScene.h"
#include "game/level/field/HansvelGameField.h"
#include "game/level/talk/Speech.h"

namespace {

constexpr float kCountdownRate = 20.0f;
constexpr float kCoinPeriod = 100.0f;
constexpr int kCoinValue = 2;
constexpr int kCoinLayer = 3000;
constexpr int kStageBonusLayer = 15000;
constexpr int kStageBonusStep = 100;
constexpr int kTopRank = 3;
constexpr float kEndWait = 500.0f;

// Truncated toward zero and kept inside int, whatever the level file held.
int TruncatedMs(float ms) {
    if (std::isnan(ms)) return 0;
    const float limit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::clamp(ms, -limit, limit));
}

}  // namespace

int StageBonus(int level) { return kStageBonusStep * StageOfLevel(level); }

float RankFraction(int got, int rank, const int goals[3]) {
    if (rank >= kTopRank) return 1.0f;
    const int low = rank <= 0 ? 0 : goals[rank - 1];
    const int high = goals[std::max(rank, 0)];
    // Worked in double: goals near the ends of int must not overflow.
    const double span = static_cast<double>(high) - static_cast<double>(low);
    if (span == 0.0) return 1.0f;
    const double f = (static_cast<double>(got) - static_cast<double>(low)) / span;
    return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

void CHansvelGameField::UpdateRang() {
    Remaining -= 1;
    if (Total > 0) {
        StepRang();
        if (Rang < kTopRank) {
            if (m_levelProgressBlink && m_levelProgressBlink->IsFinished())
                m_levelProgressBlink->PlayPart("_blink", 2, false);
            const float f = RankFraction(Total - Remaining, Rang, Level.Goals);
            const float v = static_cast<float>(Rang) / 3.0f + f / 3.0f;
            if (m_levelProgress)
                m_levelProgress->SetEndTime((m_levelProgressEnd - m_levelProgressStart) * v + m_levelProgressStart);
        }
    }
    // The count sits in the layout itself, or in the rank dish where ShowRang
    // wrote the next goal just before.
    QX::AnimationHolder count = Layout;
    if (count && !count->FindObject("_count")) count = m_rankDisplay;
    if (!count) return;
    if (Remaining > 0) {
        count->SetTextNumber("_count", Remaining);
    } else {
        count->SetText("_count", L" ");
    }
}

void CHansvelGameField::StepRang() {
    const int got = Total - Remaining;
    int next = Rang;
    if (Rang == 0 && got >= Level.Goals[0]) {
        next = 1;
    } else if (Rang == 1 && got >= Level.Goals[1]) {
        next = 2;
    } else if (Rang == 2 && got >= Level.Goals[2]) {
        next = 3;
    }
    if (next == Rang) return;
    SetRang(next);
    ShowRang();
    ShowGoal();
}

void CHansvelGameField::ShowGoal() { ShowGoalPanel(1); }

void CHansvelGameField::ThrowCoins(int count, const QX::TPoint<float>& from) {
    // Without the counter's art the coins still fly, to where they start,
    // so that no money is lost.
    const QX::AnimationHolder dollar = FindHosted(Layout, "_dollar");
    const QX::TPoint<float> target = dollar ? dollar->GetPosition() : from;
    for (int i = 0; i < count; ++i) {
        const QX::AnimationHolder coin =
            GameScene ? GameScene->CreateAnimation("interfaces.gold_many") : QX::AnimationHolder();
        if (coin) {
            coin->PlayPart("all", 0, false);
            coin->PlayFrom(static_cast<float>(GameRandom() % 1000));
            const float x = from.x + static_cast<float>(GameRandom() % 40 - 20);
            const float y = from.y + static_cast<float>(GameRandom() % 40 - 20);
            coin->SetPositionXY(x, y);
            coin->SetLayer(kCoinLayer);
        }
        FlyObjectHolder item = CFlyObject::Create();
        item->value = kCoinValue;
        if (coin) item->AddAnimation(QX::THolder<QX::IAnimation>(coin.Get()));
        item->SetDuration(1000.0f + static_cast<float>(GameRandom() % 1000));
        item->delay = 0.0f;
        const float fall = static_cast<float>(5 + GameRandom() % 5) / 10000.0f;
        SetFreeFallMotion(item, from, target, {0.0f, fall});
        item->GetArrivalEvent().push_back(QX::MakeDelegate<CGameFieldBase>(this, &CGameFieldBase::OnCoinArrived));
        AddFlyObject(item);
    }
}

void CHansvelGameField::FinishLevel() {
    // Once: a second call (the level screen's debug key in the countdown)
    // would queue the end again and pay the stage bonus twice.
    if (Phase == &CHansvelGameField::StateCountdown || Phase == &CHansvelGameField::StateWaitEnd) return;
    // Every bonus level counts as won.
    if (Rang <= 0) Rang = 1;
    if (Pers && Pers->GetState() != CPers::Work) Pers->Pose(CPers::Hide);
    Results["rang"] = Rang;
    StopMusic();
    PlaySound("action_money");
    Phase = &CHansvelGameField::StateCountdown;
    Results["bonus_time_left"] = TruncatedMs(Level.LevelTime - PlayTime);
    // No items to get leaves no share to speak of.
    Results["bonus_procent"] = Total == 0 ? 0 : (Remaining / Total == 0 ? 1 : Total);
    QX::CEngineRef engine;
    if (engine.Get())
        engine->System_Log("Bonus level %d over: rank %d, %d of %d got, %d ms left", LevelNumber, Rang,
                           Total - Remaining, Total, Results["bonus_time_left"]);
}

void CHansvelGameField::StateCountdown(const float& dt) {
    CatchFlyers();
    PlayTime += kCountdownRate * dt;
    const float p = TimePart();
    if (p < 1.0f) {
        if (m_clockHand) m_clockHand->SetRotation(p * 2.0f * std::numbers::pi_v<float>);
        CoinTimer += dt;
        if (CoinTimer > kCoinPeriod) {
            CoinTimer = 0.0f;
            const QX::TPoint<float> from = m_clockHand ? m_clockHand->GetPosition() : QX::TPoint<float>{400.0f, 300.0f};
            ThrowCoins(1, from);
        }
        return;
    }
    if (!IsFlyListEmpty()) return;

    using Call = QX::CMethodDelegate0<CHansvelGameField, void>;
    Phase = &CHansvelGameField::StateWaitEnd;
    // An item caught in the countdown may have raised the rank: the banner
    // and the stage bonus show it, while the result keeps what FinishLevel
    // wrote.
    PlaySpeech("level_complete");
    AddAction(CWaitAction::Create(kEndWait, PersHolder(), CWaitAction::kNoPose));
    if (Rang >= kTopRank) {
        AddAction(CExecuteAction::Create(Call::Create(this, &CHansvelGameField::AddStageBonus)));
        AddAction(CAnimationWaitAction::Create(ShowStageBonus(), "all", 1, true));
    }
    AddAction(CAnimationWaitAction::Create(m_clockPanel, "_closed", 0, false));
    AddAction(CExecuteAction::Create(Call::Create(this, &CHansvelGameField::RemoveSearchCard)));
    AddAction(CExecuteAction::Create(Call::Create(this, &CHansvelGameField::Celebrate)));
}

void CHansvelGameField::AddStageBonus() { AddMoney(StageBonus(GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel)); }

QX::AnimationHolder CHansvelGameField::ShowStageBonus() {
    PlaySound("trophy_bonusitem");
    QX::AnimationHolder text = GameScene ? GameScene->CreateAnimation("interfaces.bonus_text") : QX::AnimationHolder();
    if (!text) return text;
    text->SetPositionXY(400.0f, 300.0f);
    const int bonus = StageBonus(GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel);
    text->SetText("_text", (L"$" + std::to_wstring(bonus)).c_str());
    text->SetShown(false);
    text->SetLayer(kStageBonusLayer);
    return text;
}

void CHansvelGameField::RemoveSearchCard() {
    if (const ZacazHolder current = Panel.GetCurrentZacaz()) Panel.RemoveZacaz(current);
}

void CHansvelGameField::Celebrate() { CelebrateLevel(*this); }

void CHansvelGameField::StateWaitEnd(const float&) {
    if (!IsFlyListEmpty() || !IsQueueEmpty()) return;
    Results["score"] = Money;
    Finished = true;
}
