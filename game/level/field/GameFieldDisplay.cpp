// The field's display: the money counter, the coins reaching it, the rank
// with the next goal, and the star-goal panel.
#include <string>

#include "framework/core/Drawable.h"
#include "framework/media/GameSound.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/field/GameScene.h"
#include "game/level/actions/Hosting.h"
#include "game/level/talk/Speech.h"

namespace {

// The counter climbs 100 in 500 ms.
constexpr float kMoneyPerMs = 0.2f;
constexpr float kPanelX = 400.0f;
constexpr float kPanelY = 300.0f;
constexpr int kPanelLayer = 2022;
constexpr float kStarLead = 300.0f;  // ms before the panel's end the star shows


// One row per rank, with the last serving ranks 3 and 4. The color is not used when goal is -1.
struct CRankLook {
    const char* part;
    int goal;  // index into the level's goals; -1 for none
    std::uint32_t color;
};

// The next goal by rank; ranks 3 and 4 have none left.
constexpr CRankLook kRankLooks[] = {
    {"_rang_1", 0, 0x00FFAA44u},
    {"_rang_2", 1, 0x00FFFFFFu},
    {"_rang_3", 2, 0x00FFFF99u},
    {"_rang_3", -1, 0},
};

// Null for rank 0 or an unknown rank, which makes ShowGoalPanel go without a star.
const char* StarName(int rank) {
    switch (rank) {
        case 1: return "interfaces.star_bronz_b";
        case 2: return "interfaces.star_sriblo_b";
        case 3: return "interfaces.star_gold_b";
        case 4: return "interfaces.star_kovpak_b";
        default: return nullptr;
    }
}

}  // namespace

void CGameFieldBase::AddMoney(int amount) {
    // The total changes at once, and the shown number follows in UpdateMoney. This stands before
    // the early return so that a layout without the dollar still counts the money.
    Money += amount;
    QX::AnimationHolder dollar = FindHosted(Layout, "_dollar");
    if (!dollar) return;
    GameParticleHolder sparkle = CreateParticle("Particle\\many.fgp", 0.3f, true);
    const QX::TPoint<float> at = dollar->GetPosition();
    sparkle->SetPosition(at.x, at.y);
    sparkle->SetLayer(dollar->GetLayer() - 2);
    sparkle->SetScene(GetGameScene());
    dollar->PlayPart("_blink", 0, false);
}

void CGameFieldBase::OnCoinArrived(FlyObjectHolder coin) {
    if (!coin) return;
    ++CoinCount;
    // Only each third coin is heard, so a stream of coins does not pile up sounds.
    if (CoinCount % 3 == 0) PlaySound("coin");
    coin->ClearAnimations(true);
    AddMoney(coin->value);
}

void CGameFieldBase::UpdateMoney(const float& dt) {
    ShownMoney += dt * kMoneyPerMs;
    // Stops the climb at the true total: from 95 a 16 ms step gives 98.2, cut to 97 if Money is
    // 97. For the same reason a loss shows at once, without counting down.
    if (static_cast<float>(Money) < ShownMoney) ShownMoney = static_cast<float>(Money);
    if (m_moneyText) m_moneyText->SetNumber(static_cast<int>(ShownMoney));
}

// Only the ends of the scale are set here: 0 empties the bar and 3 or more fills it to the length
// saved by ResetLevel. Ranks 1 and 2 leave it where it is.
void CGameFieldBase::SetRang(int rank) {
    Rang = rank;
    if (!m_levelProgress) return;
    if (rank == 0) {
        m_levelProgress->SetEndTime(0.0f);
    } else if (rank >= 3) {
        m_levelProgress->SetEndTime(m_levelProgressEnd);
    }
}

void CGameFieldBase::ShowRang() {
    if (!m_rankDisplay) return;
    // Clamped to the table, so rank 4 uses the last row and a negative rank the first. Rank 1, for
    // example, shows Goals[1].
    const int index = Rang < 0 ? 0 : (Rang > 3 ? 3 : Rang);
    const CRankLook& look = kRankLooks[index];
    m_rankDisplay->PlayPart(look.part, 0, false);
    if (look.goal < 0) {
        m_rankDisplay->SetText("_count", L" ");
    } else {
        const std::wstring text = L"$" + std::to_wstring(Level.Goals[look.goal]);
        m_rankDisplay->SetText("_count", text.c_str());
        TextSpriteHolder count(m_rankDisplay->FindObject("_count"));
        if (count) count->SetColor(look.color);
    }
    m_rankDisplay->Stop();
}

void CGameFieldBase::SetupRangStars(bool stage7) {
    if (m_rankDisplay) m_rankDisplay->SetShown(true);
    if (Layout) {
        for (const char* name : {"_hide_star", "_hide_star_2"}) {
            if (QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> star = Layout->FindDrawable(name)) {
                star->SetVisible(false);
            }
        }
    }
    // Last-stage levels end with rank 4 or 0, so the silver and bronze marks have no meaning on
    // their bar.
    if (stage7 && m_levelProgress) {
        m_levelProgress->SetObjectVisible("_silver", false);
        m_levelProgress->SetObjectVisible("_bronz", false);
    }
}

void CGameFieldBase::ShowGoalPanel(int bonusVariant) {
    // A panel still playing is hurried to its end at five times the speed and let go, making room
    // for the new one.
    if (GoalPanel && !GoalPanel->IsFinished()) {
        GoalPanel->SetSpeed(5.0f);
        GoalPanel.Reset();
    }
    PlaySound("goal" + std::to_string(Rang == 4 ? 3 : Rang));
    QX::THolder<QX::HGENS::CScene> scene = GetGameScene();
    if (!scene) return;

    // Rank 4 borrows the sound of rank 3 and the text panel of rank 1, but keeps its own star and
    // particle effect.
    std::string panelName = "interfaces.star_text_" + std::to_string(Rang == 4 ? 1 : Rang);
    if (Rang == 1 && bonusVariant == 1) panelName += "_b";
    QX::AnimationHolder panel = scene->CreateAnimation(panelName);
    if (panel) {
        panel->SetPositionXY(kPanelX, kPanelY);
        panel->PlayPart("all", 1, true);
        panel->SetLayer(kPanelLayer);
        panel->Update(0.0f);
    }

    // The old star plays its hiding part before the field drops it, so two goals in quick
    // succession do not leave both on show.
    if (GoalStar) GoalStar->PlayPart("_hide", 0, true);
    GoalStar.Reset();
    if (const char* starName = StarName(Rang)) {
        GoalStar = scene->CreateAnimation(starName);
    }
    if (GoalStar) {
        GoalStar->PlayPart("_show", 0, false);
        if (panel) {
            // The star rides on the panel's first element.
            HostIn(GoalStar, QX::HostHolder(panel->GetDrawable(0)));
            // The timer runs from the panel's length: an end time of 3000 gives 2700.
            GoalStar->SetVisibilityTimer(panel->GetEndTime() - kStarLead, true);
        }
    }
    // Without a panel the star may still appear, but GoalTimer, GoalPanel and GoalEffect keep
    // their former values.
    if (!panel) return;
    GoalTimer = panel->GetEndTime();
    GoalPanel = panel;

    GoalEffect = CreateParticle("Particle\\congr_" + std::to_string(Rang) + ".fgp", 5.6f, true);
    GoalEffect->SetLayer(panel->GetLayer() - 1);
    GoalEffect->SetScene(scene);
    GoalEffect->SetScaleLock(true);
    GoalEffect->SetAnimation(panel);
    GoalEffect->SetPosition(kPanelX, kPanelY);
}
