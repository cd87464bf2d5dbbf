/*
 * Each answer is bound twice under one name, as a button and as a hotkey, so whoever asked
 * compares a single string. The base Load calls OnLoaded as its last step, so the buttons exist
 * before the phrase lines are filled in. If the layout is missing, the phrase is skipped and the
 * first active update finishes the screen with "no".
 */
#include "framework/app/screens/ConfirmMenuScreen.h"

#include <cstdio>

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/EngineRef.h"
#include "framework/media/GameSound.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

namespace {

// SF_ACTIVE keeps the keys from answering during "_show" and "_hide"; SF_PLAY_HIDE lets "_hide"
// run before the screen finishes.
constexpr int kAnswerFlags = SF_ACTIVE | SF_REPLAY_SHOW | SF_PLAY_HIDE;
constexpr int kPhraseLines = 3;

}  // namespace

void CConfirmMenuScreen::Create(THolder<IScreen>& screen) { screen = new CConfirmMenuScreen(); }

void CConfirmMenuScreen::Load(const std::string& layout, const THolder<CScene>& scene, const char* phraseKey) {
    CMenuScreenAbstract::Load(layout, scene, phraseKey);
    SetPhrase(phraseKey);
}

void CConfirmMenuScreen::AddAnswer(const std::string& answer, int key) {
    AddMenuButton(answer, answer, false, kAnswerFlags);
    AddHotkey(key, answer, false, kAnswerFlags);
    if (const THolder<CBaseControl> button = FindControl(answer)) {
        button->ClickEvent.push_back(MakeDelegate(this, &CConfirmMenuScreen::PlayMenuClickSound));
        button->OverEvent.push_back(MakeDelegate(this, &CConfirmMenuScreen::PlayMouseOverSound));
    }
}

void CConfirmMenuScreen::OnLoaded() {
    // Fired before the answers are added, so a handler of the loaded event finds neither button
    // yet.
    FireScreenEvent(m_loaded);
    AddAnswer("yes", KEY_ENTER);
    AddAnswer("no", KEY_ESCAPE);
}

bool CConfirmMenuScreen::PhaseActive(const float& dt) {
    if (m_root) return CMenuScreenAbstract::PhaseActive(dt);
    // Without its layout nobody could read the question: the answer is "no",
    // so nothing that asked is done unseen.
    CEngineRef()->System_Log("Confirmation screen without layout: answered \"no\"");
    m_result = "no";
    m_command = "no";
    return false;
}

void CConfirmMenuScreen::SetPhrase(const char* phraseKey) {
    if (!m_root) return;
    // Any length of key is taken whole: the keys are formed as strings.
    const std::string key = phraseKey ? phraseKey : "";
    const THolder<IResource> registry = GetResource();
    for (int line = 1; line <= kPhraseLines; ++line) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "_%02d", line);
        char part[16];
        std::snprintf(part, sizeof part, "_phrase_%d", line);
        // A question must have its first line: a missing one is logged by its key.
        const wchar_t* text = line == 1 ? registry->GetText(key + suffix) : registry->GetOptionalText(key + suffix);
        if (text && *text) {
            m_root->SetText(part, text);
            // Needed when the phrase is set a second time: an earlier, shorter phrase may have
            // hidden this part.
            m_root->SetObjectVisible(part, true);
        } else {
            m_root->SetObjectVisible(part, false);
        }
    }
}

void CConfirmMenuScreen::PlayMouseOverSound(THolder<CBaseControl>) {
    CGameSound::GetInstance()->Play("mouse_over");
}

void CConfirmMenuScreen::PlayMenuClickSound(THolder<CBaseControl>, const TPoint<int>&, int) {
    CGameSound::GetInstance()->Play("click_menu");
}

}  // namespace QX::HGENS
