/*
 * Screens that end with a result given from outside instead of playing their own content. A result
 * comes from Post or from a script queue shared by all of them and keyed by screen name;
 * PhaseActive takes one per call and ends the phase with it. The game screen also checks that its
 * level file loads.
 */
#include "game/screens/standins/StandInScreens.h"

#include <deque>
#include <map>

#include "framework/app/Keyset.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/core/TextEncoding.h"
#include "game/data/LevelDescript.h"
#include "game/data/PlayerProfiles.h"

namespace {

std::map<std::string, std::deque<std::string>>& Script() {
    static std::map<std::string, std::deque<std::string>> script;
    return script;
}

}  // namespace

void CStandInScreen::ScriptResult(const std::string& type, const std::string& result) {
    Script()[type].push_back(result);
}

void CStandInScreen::ClearScript() { Script().clear(); }

void CStandInScreen::Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>& scene,
                          const char* extra) {
    m_layoutName = layout;
    QX::HGENS::CScreenAbstract::Load(layout, scene, extra);
    if (!m_escapeResult.empty()) {
        AddHotkey(QX::KEY_ESCAPE, m_escapeResult, false, QX::HGENS::SF_ACTIVE | QX::HGENS::SF_REPLAY_SHOW);
    }
}

bool CStandInScreen::PhaseActive(const float& dt) {
    std::string result;
    if (!m_posted.empty()) {
        // A posted result goes ahead of the script and is used up at once. With "a" and "b"
        // scripted for a screen, its first active phase ends with "a" and the next with "b"; after
        // that it runs as an ordinary screen.
        result = std::exchange(m_posted, std::string());
    } else if (auto it = Script().find(m_name); it != Script().end() && !it->second.empty()) {
        result = it->second.front();
        it->second.pop_front();
    } else {
        return QX::HGENS::CScreenAbstract::PhaseActive(dt);
    }
    // Begun again later, it shows and waits as a new screen would.
    m_replayShow = true;
    m_command = result;
    m_result = result;
    return false;
}

void CStatisticScreen::OnDeactivated() {
    // Renamed before the base call, so whatever the base does on deactivation already sees "back".
    if (m_result == "ok") m_result = "back";
    CStandInScreen::OnDeactivated();
}

// A non-zero type picks the bonus file, and a bonus number below 1 gives an empty name. Otherwise
// a file set by the level editor wins over the player's level; level 7 gives "Binary\level_7.bin".
std::string LevelFileName(int levelType) {
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    if (levelType != 0) {
        const int bonus = profiles->GetBonusNumber();
        return bonus < 1 ? std::string() : "Binary\\bonus_" + std::to_string(bonus) + ".bin";
    }
    const std::wstring editorFile = QX::GetGameProperties()->GetString("TestLevelFromLevelEditor");
    if (!editorFile.empty()) return QX::WideToUtf8(editorFile);
    return "Binary\\level_" + std::to_string(profiles->GetCurrentPlayer().SelectedLevel) + ".bin";
}

void CGameScreen::Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>& scene, const char* extra) {
    CStandInScreen::Load(layout, scene, extra);
    const std::string file = LevelFileName(QX::GetGameProperties()->GetInt("level_type"));
    // Filled only to find out whether the file loads; the contents are dropped on return. An empty
    // name counts as a failure without trying to load.
    CLevelDescript level;
    if (!file.empty() && LoadLevelFile(file, level)) return;
    // The player's progress is worth more than this level: nothing of the
    // record is reset, and the map lets the player choose again.
    QX::CEngineRef()->System_Log("Level file \"%s\" can't be loaded; back to the map", file.c_str());
    Post("map_screen");
}
