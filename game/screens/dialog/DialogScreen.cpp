/*
 * Plays one dialog out of a script that holds the steps of many. OnLoaded builds the script, takes
 * the dialog number from the player's record, finds the first step with that number and runs it.
 * After that PlayNextStep is driven from two sides: by the step timer in Update, and by
 * OnDeactivated when a button gave "continue". Meanwhile UpdateText types the line and brings the
 * buttons back once it is complete. The steps of a dialog have to stand together in the script,
 * because the first step with another number ends it.
 */
#include "game/screens/dialog/DialogScreen.h"

#include "framework/app/shell/Keyset.h"
#include "framework/core/Drawable.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/media/GameSound.h"
#include "game/data/GameRandom.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/flow/FlowNames.h"

namespace {

CDialogScreen::TScriptSource g_scriptSource = &BuildScript;

constexpr float kBlinkSpreadMs = 3000.0f;

struct tagMusic {
    const char* character;
    const char* track;
};

constexpr tagMusic kMusic[] = {
    {"dialog.pers_lili", "music_game_menu"},   {"dialog.pers_jo", "music_1"},
    {"dialog.pers_andy", "music_2"},           {"dialog.pers_enrique", "music_3"},
    {"dialog.pers_rakorshi", "music_4"},       {"dialog.pers_akira", "music_5"},
    {"dialog.pers_vinsent", "music_6"},        {"dialog.pers_henry", "music_game_menu"},
    {"dialog.pers_henry_2", "music_game_menu"}, {"dialog.pers_henry_3", "music_game_menu"},
    {"dialog.pers_henry_4", "music_game_menu"}, {"", "music_game_menu"},
};

struct tagColour {
    const char* data;
    std::uint32_t argb;
};

// These keys lack the "dialog." prefix that the music table's keys have, so one name cannot be
// looked up in both as it stands. The values are alpha, red, green and blue, all fully opaque.
constexpr tagColour kColours[] = {
    {"pers_lili", 0xFFFFFFFF},     {"pers_jo", 0xFFF8F7A4},      {"pers_andy", 0xFFE8A28C},
    {"pers_enrique", 0xFFB3CFF5},  {"pers_rakorshi", 0xFF8ED675}, {"pers_akira", 0xFFF9D762},
    {"pers_vinsent", 0xFFF89AE3},  {"pers_henry", 0xFF7CD07A},    {"pers_henry_2", 0xFF7CD07A},
    {"pers_henry_3", 0xFF7CD07A},  {"pers_henry_4", 0xFF7CD07A},  {"", 0xFFFFFFFF},
};

// The first animation hosted in a part of the layout.
QX::AnimationHolder HostedIn(const QX::AnimationHolder& root, const char* part) {
    if (!root) return {};
    const QX::HostHolder host(root->FindDrawable(part));
    return host ? QX::AnimationHolder(host->GetSubstituted(0)) : QX::AnimationHolder();
}

// Leaves the part on its last frame of "_hide".
void Hidden(const QX::AnimationHolder& part) {
    if (!part) return;
    part->PlayPart("_hide", 0, false);
    part->Stop();
}

}  // namespace

void CDialogScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CDialogScreen(); }

// A null source brings back the default. The source is shared by all dialog screens and read when
// a script is built, so a screen already loaded keeps its steps. The "::" is needed because the
// member of the same name hides the free function.
void CDialogScreen::SetScriptSource(TScriptSource source) { g_scriptSource = source ? source : &::BuildScript; }

CDialogScreen::CDialogScreen() {
    m_effects["dialog.last_baloon"] = "wave";
    for (const tagMusic& entry : kMusic) m_music[entry.character] = entry.track;
    for (const tagColour& entry : kColours) m_colours[entry.data] = entry.argb;
}

CDialogScreen::~CDialogScreen() {
    m_final.Reset();
    m_balloon.Reset();
    m_steps.clear();
    m_okButton.Reset();
    m_skipButton.Reset();
    m_nextButton.Reset();
    m_back.Reset();
    m_rightCharacter.Reset();
    m_leftCharacter.Reset();
    m_phone.Reset();
    m_border.Reset();
    m_rightBlender.Reset();
    m_leftBlender.Reset();
}

// When the part cannot be played the animation is cleared at once. Either way the caller's holder
// is emptied, so the screen can put a new animation there while the old one plays out.
void CDialogScreen::Dismiss(QX::AnimationHolder& animation, const char* part, int loops) {
    if (!animation) return;
    if (!animation->PlayPart(part, loops, true)) animation->Clear();
    animation.Reset();
}

// The number returned here stands only until OnLoaded replaces it with the one from the player's
// record.
void CDialogScreen::BuildScript() { m_currentDialog = g_scriptSource(m_steps); }

void CDialogScreen::OnLoaded() {
    m_lastStepReached = false;
    m_back = CreateClipedBack();
    if (m_scene) m_scene->AddDrawable(QX::SceneDrawableHolder(m_back));

    const QX::THolder<QX::IScreen> self(this);
    // Both "ok" and "next" give "continue", so OnDeactivated treats them alike: it tries the next
    // step and ends the dialog only when there is none.
    AddMenuButton("ok", "continue", false, kMenuCloseFlags);
    AddMenuButton("skip", "escape", false, kMenuCloseFlags);
    AddMenuButton("next", "continue", false, kMenuCloseFlags);
    for (const char* button : {"ok", "skip", "next"}) AddButtonSounds(button, self);
    m_nextButton = FindControl("next");
    m_okButton = FindControl("ok");
    m_skipButton = FindControl("skip");
    // UpdateText takes a disabled "ok" as a sign that buttons may have to be brought back, so its
    // state matters beyond its look.
    if (m_okButton) m_okButton->SetEnabled(false);
    AddHotkey(QX::KEY_ESCAPE, "escape", false, kMenuCloseFlags);

    BuildScript();
    PrepareLayoutParts();
    if (m_root) m_root->SetText("_text", L" ");

    m_currentDialog = TakeDialogNumber();
    // Starts past the end, so that a number without steps makes PlayNextStep return false and not
    // play some other dialog.
    m_nextStep = static_cast<int>(m_steps.size());
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        if (m_steps[i].Dialog == m_currentDialog) {
            m_nextStep = static_cast<int>(i);
            break;
        }
    }
    PlayNextStep();
}

void CDialogScreen::PrepareLayoutParts() {
    m_phone = HostedIn(m_root, "_phone");
    Hidden(m_phone);
    m_border = HostedIn(m_root, "_border");
    if (m_border) {
        m_border->PlayPart("_hide", 0, false);
        m_border->SetShown(false);
        m_border->Stop();
    }
    m_leftBlender = HostedIn(m_root, "_left_blender");
    Hidden(m_leftBlender);
    m_rightBlender = HostedIn(m_root, "_right_blender");
    Hidden(m_rightBlender);
}

int CDialogScreen::TakeDialogNumber() {
    CPlayerRecord& record = GetPlayerProfiles()->GetCurrentPlayer();
    const bool beforeLevel = QX::GetGameProperties()->GetInt(Flow::kStartLevelDialog) == 1;
    // A reference, because the entry is changed below in the player's own record.
    auto& table = beforeLevel ? record.LevelStartDialog : record.MapDialog;
    // The map table is read one before the level: the intro sits at 0.
    const int index = beforeLevel ? record.SelectedLevel : record.SelectedLevel - 1;
    // Catches a map dialog asked for at level 0, whose index would be -1, as well as levels beyond
    // the table.
    if (index < 0 || index >= static_cast<int>(table.size())) {
        QX::CEngineRef engine;
        if (engine.Get()) engine->System_Log("[W] DIALOG no %s dialog for level %d", beforeLevel ? "level-start" : "map",
                                             record.SelectedLevel);
        return -1;
    }
    const auto slot = static_cast<std::size_t>(index);
    const int dialog = table[slot];
    // Marks the dialog as used, so asking again for the same level gives -1 and each entry plays
    // once.
    table[slot] = -1;
    return dialog;
}

void CDialogScreen::SetButtons(bool next, bool skip, bool ok) {
    if (m_nextButton) m_nextButton->SetEnabled(next);
    if (m_skipButton) m_skipButton->SetEnabled(skip);
    if (m_okButton) m_okButton->SetEnabled(ok);
}

// Returns false when the script is at its end or the next step belongs to another dialog;
// OnDeactivated ends the screen on that.
bool CDialogScreen::PlayNextStep() {
    // Done before the range check, so that the last step's picture and the phone's motion stop
    // even when nothing follows.
    Dismiss(m_final, "_hide", 1);
    if (m_phone) m_phone->Stop();
    if (m_nextStep < 0 || m_nextStep >= static_cast<int>(m_steps.size())) return false;
    // A copy: the players may run further steps before this one is done with.
    const DialogStep step = m_steps[static_cast<std::size_t>(m_nextStep)];
    // Moves on before the step runs, because a step may call this method again and would otherwise
    // repeat itself.
    ++m_nextStep;
    // Looks one step ahead: with the dialog numbers 4, 4, 5 the second step is the last of dialog
    // 4.
    const bool last = m_nextStep >= static_cast<int>(m_steps.size()) ||
                      m_steps[static_cast<std::size_t>(m_nextStep)].Dialog != step.Dialog;
    if (last && m_nextButton && m_skipButton && m_okButton) {
        // Tells UpdateText to bring back "ok" and not "next" and "skip" from here on.
        m_lastStepReached = true;
        SetButtons(false, false, true);
    }
    if (step.Dialog != m_currentDialog) return false;
    switch (step.Kind) {
        case DialogStepKind::Background: ShowBackground(step.Name, step.Left); break;
        case DialogStepKind::Text: ShowText(step.Name, step.Left); break;
        case DialogStepKind::Phone: ShowPhone(step.Left); break;
        case DialogStepKind::Character: ShowCharacter(step.Name, step.Left); break;
        case DialogStepKind::Blender: ShowBlender(); break;
        case DialogStepKind::Final: ShowFinal(step.Name); break;
        case DialogStepKind::BalloonStyle:
            // Shows nothing by itself, so the following step runs in the same call and the player
            // never waits on it.
            m_balloonStyle = "dialog.dialog_baloon_2";
            PlayNextStep();
            break;
    }
    return true;
}

bool CDialogScreen::Update(const float& dt) {
    // Holds the screen until the method returns, so that nothing a step sets off can destroy it
    // midway.
    const auto keepAlive = QX::KeepAlive(this);
    UpdateBlink(dt);
    if (m_stepTimer > 0.0f) {
        m_stepTimer -= dt;
        if (m_stepTimer <= 0.0f) {
            // Set to exactly zero before the step runs: the step can then start a new wait, and
            // UpdateText's comparison with 0 holds when it does not.
            m_stepTimer = 0.0f;
            PlayNextStep();
        }
    }
    m_revealTime += dt;
    if (m_revealTime > kRevealMs) {
        // Time beyond the interval is dropped, so a slow frame still types one character and never
        // several.
        m_revealTime = 0.0f;
        UpdateText();
    }
    return CMenuScreenAbstract::Update(dt);
}

void CDialogScreen::UpdateBlink(const float& dt) {
    m_blinkTimer -= dt;
    if (m_blinkTimer > 0.0f) return;
    // The next blink comes after the base time plus up to 2999 ms. The timer restarts even if the
    // character is absent or still moving, so that blink is skipped, not put off.
    m_blinkTimer = kBlinkMs + static_cast<float>(GameRandom() % static_cast<int>(kBlinkSpreadMs));
    // Never into the character's "_show" or an earlier blink.
    if (m_leftCharacter && m_leftCharacter->IsFinished()) m_leftCharacter->PlayPart("_blink", 1 + GameRandom() % 2, false);
}

void CDialogScreen::UpdateText() {
    if (m_shownText != m_fullText) {
        // The shown text is always the start of the line; anything else starts it over.
        if (m_shownText.size() >= m_fullText.size() || m_fullText.compare(0, m_shownText.size(), m_shownText) != 0) {
            m_shownText.clear();
        }
        // The current length is the index of the next character: for "Hi" the calls show "H", then
        // "Hi", and the third finds the texts equal and goes on to the buttons.
        m_shownText.push_back(m_fullText[m_shownText.size()]);
        if (m_root) m_root->SetText("_text", m_shownText.c_str());
        m_lineComplete = false;
        return;
    }
    // Runs on the first call after the line is complete, while the flag is still false. With a
    // step timer running the next step comes by itself, so no button is offered.
    if (m_okButton && !m_okButton->IsEnabled() && !m_lineComplete && m_stepTimer == 0.0f) {
        if (m_lastStepReached) {
            m_okButton->SetEnabled(true);
        } else {
            if (m_nextButton) m_nextButton->SetEnabled(true);
            if (m_skipButton) m_skipButton->SetEnabled(true);
        }
    }
    m_lineComplete = true;
    QX::HGENS::CGameSound::GetInstance()->Stop("story_type");
}

void CDialogScreen::OnDeactivated() {
    const auto keepAlive = QX::KeepAlive(this);
    FireScreenEvent(m_deactivated);
    m_confirmed = false;
    // Any other result, such as "escape" from the skip button or the key, lets the screen close.
    // The result set below stops here too when this method runs again.
    if (m_result != "continue") return;
    if (!PlayNextStep()) {
        // Fired once more, so the flow sees the dialog end.
        m_result = "escape";
        End();
    }
}

void CDialogScreen::OnDestroyed() {
    // Stops all sounds, not only those this screen started.
    QX::HGENS::CGameSound::GetInstance()->StopAll();
    if (m_balloon) m_balloon->Clear();
    m_balloon.Reset();
    CMenuScreenAbstract::OnDestroyed();
}
