/*
 * Fills the layout's table from the high-score list and marks the entry just added, which two game
 * properties name by score and player name. The rows must be filled before the highlight, which
 * searches them, and the properties may be reset only after it has read them. The stripe hangs on
 * the score sprite of its row and is cleared when the screen is destroyed.
 */
#include "game/screens/menus/HighScoreScreen.h"

#include <cstdio>

#include "framework/app/shell/Keyset.h"
#include "game/screens/ScreenSounds.h"
#include "framework/core/Drawable.h"
#include "framework/core/GameProperties.h"
#include "game/data/PlayerProfiles.h"

namespace {

constexpr const char* kScoreProperty = "NewHighScore";
constexpr const char* kNameProperty = "NewHighScoreName";

}  // namespace

void CHighScoreScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CHighScoreScreen(); }

CHighScoreScreen::~CHighScoreScreen() {
    m_stripe.Reset();
    m_rows.clear();
}

void CHighScoreScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    AddMenuButton("back", "splash", false, kMenuCloseFlags);
    AddButtonSounds("back", QX::THolder<QX::IScreen>(this));
    AddHotkey(QX::KEY_ESCAPE, "splash", false, kMenuCloseFlags);
    if (m_root) {
        const QX::HostHolder host(m_root->FindDrawable("_text"));
        const QX::AnimationHolder table = host ? host->GetSubstituted(0) : QX::AnimationHolder();
        if (table) {
            FillRows(table);
            Highlight();
        }
    }
    // The stripe shows only on the first opening after the entry was added.
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    // Reset even when the layout has no table, so a later opening finds no entry to mark.
    properties->SetInt(kScoreProperty, 0);
    properties->At(kNameProperty).clear();
}

void CHighScoreScreen::FillRows(const QX::AnimationHolder& table) {
    // The layout decides the number of rows: counting starts at 1 and stops at the first number
    // that lacks either sprite. Ten names with only nine scores give nine rows.
    for (int i = 1;; ++i) {
        char name[64];
        char score[64];
        std::snprintf(name, sizeof name, "_text_%d", i);
        std::snprintf(score, sizeof score, "_num_%d", i);
        HighScoreRow row{QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite>(table->FindDrawable(name)),
                         QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite>(table->FindDrawable(score))};
        if (!row.name || !row.score) break;
        m_rows.push_back(std::move(row));
    }
    const std::vector<CHighScoreEntry>& entries = GetPlayerProfiles()->GetHighScores();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // With ten rows and seven entries the last three rows are blanked; entries beyond the last
        // row are not shown.
        if (i < entries.size()) {
            m_rows[i].name->SetWideText(entries[i].Name);
            m_rows[i].score->SetNumber(entries[i].Score);
        } else {
            m_rows[i].name->SetText(L" ");
            m_rows[i].score->SetText(L" ");
        }
    }
}

void CHighScoreScreen::Highlight() {
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    const int score = properties->GetInt(kScoreProperty);
    const std::wstring name = properties->GetString(kNameProperty);
    // The reset properties name no entry: an empty slot of the list must not light up.
    if (score == 0 && name.empty()) return;
    const std::vector<CHighScoreEntry>& entries = GetPlayerProfiles()->GetHighScores();
    // Stops at the first match, so two entries with the same name and score still get a single
    // stripe.
    for (std::size_t i = 0; i < m_rows.size() && i < entries.size() && !m_stripe; ++i) {
        if (entries[i].Name != name || entries[i].Score != score) continue;
        const QX::HostHolder host(m_rows[i].score);
        if (!host) continue;
        // The row stands where "_show" starts it.
        m_root->PlayPart("_show", 0, false);
        m_root->Update(0.0f);
        m_stripe = m_scene->CreateAnimation("main_menu.poloska");
        if (!m_stripe) return;
        // The stripe is set 8 units less than the row's own y: a row at 200 gives 192.
        m_stripe->SetY(host->GetHostTransform().position.y - 8.0f);
        m_stripe->SetX(400.0f);
        m_stripe->SetHost(host, false);
        m_stripe->PlayPart("all", 0, false);
    }
}

void CHighScoreScreen::OnDestroyed() {
    FireScreenEvent(m_destroyed);
    if (m_stripe) {
        m_stripe->Clear();
        m_stripe.Reset();
    }
}
