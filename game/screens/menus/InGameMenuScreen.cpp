/*
 * Builds one settings page in two forms, chosen by the property "in_game_option": zero gives the
 * options with "ok", anything else the pause menu with its four commands. The controls take their
 * values first and get their change handlers afterwards; from then on volume and cursor changes go
 * straight into the game properties. The full-screen box follows the engine instead, compared on
 * activation and on every active frame, so a mode change made elsewhere shows up too.
 */
#include "game/screens/menus/InGameMenuScreen.h"

#include "framework/app/effects/CustomCursor.h"
#include "framework/app/shell/Keyset.h"
#include "game/screens/ScreenSounds.h"
#include "framework/core/Drawable.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/media/Music.h"

namespace {

// A confirmed command leaves at once, without the hide.
constexpr int kLeaveFlags = QX::HGENS::SF_ACTIVE;
constexpr const char* kCustomCursor = "CustomCursor";
constexpr const char* kCursorPath = "cursor.custom";

}  // namespace

void CInGameMenuScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CInGameMenuScreen(); }

CInGameMenuScreen::~CInGameMenuScreen() {
    m_soundSlider.Reset();
    m_musicSlider.Reset();
    m_customCursorBox.Reset();
    m_fullScreenBox.Reset();
}

void CInGameMenuScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    AddHotkey(QX::KEY_ESCAPE, "back", false, kMenuCloseFlags);
    LoadSettings();
    SubscribeOptionControls();
    const QX::THolder<QX::IScreen> self(this);
    struct Command {
        const char* button;
        const char* result;
        bool confirm;
        int flags;
    };
    static const Command kOptions[] = {{"ok", "splash", false, kMenuCloseFlags}};
    // Every pause command but "continue" asks for confirmation and leaves with kLeaveFlags.
    static const Command kPause[] = {{"replay", "replay", true, kLeaveFlags},
                                     {"continue", "back", false, kMenuCloseFlags},
                                     {"main_menu", "main_menu", true, kLeaveFlags},
                                     {"map", "map", true, kLeaveFlags}};
    // Both forms share one layout, so each hides the buttons of the other. A button added to one
    // form must also be listed among the hidden parts of the other.
    static const char* const kOptionsHidden[] = {"_item_main_menu", "_item_continue", "_item_replay", "_item_map"};
    static const char* const kPauseHidden[] = {"_item_ok"};
    const bool options = QX::GetGameProperties()->GetInt("in_game_option") == 0;
    auto addCommands = [&](const auto& commands) {
        for (const Command& command : commands) {
            AddMenuButton(command.button, command.result, command.confirm, command.flags);
            AddButtonSounds(command.button, self);
        }
    };
    auto hide = [&](const auto& parts) {
        if (!m_root) return;
        for (const char* part : parts) {
            // Parts the layout does not have are passed over.
            if (const auto drawable = m_root->FindDrawable(part)) drawable->SetVisible(false);
        }
    };
    if (options) {
        addCommands(kOptions);
        hide(kOptionsHidden);
    } else {
        addCommands(kPause);
        hide(kPauseHidden);
    }
}

void CInGameMenuScreen::LoadSettings() {
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    // Created unchecked whatever the mode is; SyncFullScreenBox sets the real state on activation.
    m_fullScreenBox = CreateCheckBox("full_screen", false);
    m_customCursorBox = CreateCheckBox("custom_cursor", properties->GetInt(kCustomCursor) != 0);
    m_musicSlider = CreateSlider("slider_musik", properties->GetInt("MusicVolume"), 0, 100, true);
    m_soundSlider = CreateSlider("slider_sound", properties->GetInt("SoundVolume"), 0, 100, true);
}

// Called after LoadSettings, so giving the controls their first values cannot reach the handlers.
// For the cursor box this matters most, since its handler flips the setting on each call. A
// control that could not be created is skipped.
void CInGameMenuScreen::SubscribeOptionControls() {
    if (m_fullScreenBox) {
        m_fullScreenBox->CheckedChangedEvent.push_back(QX::MakeDelegate(this, &CInGameMenuScreen::OnFullScreenChanged));
    }
    if (m_customCursorBox) {
        m_customCursorBox->CheckedChangedEvent.push_back(
            QX::MakeDelegate(this, &CInGameMenuScreen::OnCustomCursorChanged));
    }
    if (m_musicSlider) {
        m_musicSlider->ValueChangedEvent.push_back(QX::MakeDelegate(this, &CInGameMenuScreen::OnMusicVolumeChanged));
    }
    if (m_soundSlider) {
        m_soundSlider->ValueChangedEvent.push_back(QX::MakeDelegate(this, &CInGameMenuScreen::OnSoundVolumeChanged));
    }
}

void CInGameMenuScreen::OnFullScreenChanged(QX::THolder<QX::HGENS::CBaseControl>) {
    if (!m_fullScreenBox) return;
    QX::CEngineRef engine;
    // The engine ignores the state it already has: no mode switch, no lost textures.
    if (engine.Get()) engine->System_SetStateBool(HGE_WINDOWED, !m_fullScreenBox->IsChecked());
}

// Two calls in a row undo each other, so the handler has to run exactly once per change of the
// box.
void CInGameMenuScreen::OnCustomCursorChanged(QX::THolder<QX::HGENS::CBaseControl>) {
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    // Every change flips the property, whatever the box shows.
    if (properties->GetInt(kCustomCursor) != 0) {
        QX::HGENS::CCustomCursor::GetInstance()->Reset();
        properties->SetInt(kCustomCursor, 0);
    } else {
        QX::HGENS::CCustomCursor::GetInstance()->SetCursor(kCursorPath);
        properties->SetInt(kCustomCursor, 1);
    }
}

void CInGameMenuScreen::OnMusicVolumeChanged(QX::THolder<QX::HGENS::CBaseControl>) {
    if (!m_musicSlider) return;
    // The property is written first, because ApplyVolume is handed no value of its own.
    QX::GetGameProperties()->SetInt("MusicVolume", m_musicSlider->GetValue());
    QX::HGENS::GetMusic()->ApplyVolume();
}

void CInGameMenuScreen::OnSoundVolumeChanged(QX::THolder<QX::HGENS::CBaseControl>) {
    // Playing sounds follow on the sound service's next frame.
    if (m_soundSlider) QX::GetGameProperties()->SetInt("SoundVolume", m_soundSlider->GetValue());
}

// Brings the box to the engine's state, not the other way round. If the engine is in full screen
// and the box is unchecked, the box becomes checked and its listeners are told;
// OnFullScreenChanged then asks for the mode already in force, which changes nothing. When both
// agree it returns before touching the box.
void CInGameMenuScreen::SyncFullScreenBox() {
    if (!m_fullScreenBox) return;
    QX::CEngineRef engine;
    if (!engine.Get()) return;
    const bool fullScreen = !engine->System_GetStateBool(HGE_WINDOWED);
    if (m_fullScreenBox->IsChecked() == fullScreen) return;
    m_fullScreenBox->m_checked = fullScreen;
    m_fullScreenBox->UpdateLook();
    m_fullScreenBox->OnCheckedChanged(QX::THolder<QX::HGENS::CBaseControl>(m_fullScreenBox.Get()));
}

void CInGameMenuScreen::OnActivated() {
    m_closing = false;
    FireScreenEvent(m_activated);
    SyncFullScreenBox();
}

bool CInGameMenuScreen::PhaseActive(const float& dt) {
    // Done before the base class handles the frame, so the box already shows the true mode by
    // then.
    SyncFullScreenBox();
    return CMenuScreenAbstract::PhaseActive(dt);
}

void CInGameMenuScreen::OnDeactivated() {
    FireScreenEvent(m_deactivated);
    m_confirmed = false;
    SaveCustomCursor();
}

// On leaving, the property is made to match the box, even if the flips in OnCustomCursorChanged
// had let the two drift apart. The cursor on screen is not changed here.
void CInGameMenuScreen::SaveCustomCursor() {
    if (m_customCursorBox) QX::GetGameProperties()->SetInt(kCustomCursor, m_customCursorBox->IsChecked() ? 1 : 0);
}
