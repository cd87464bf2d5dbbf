#include "tests/support/StandInScreen.h"

#include <deque>
#include <map>

#include "framework/app/shell/Keyset.h"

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
    // An empty escape result means that the screen gets no Escape hotkey of its own.
    if (!m_escapeResult.empty()) {
        AddHotkey(QX::KEY_ESCAPE, m_escapeResult, false, QX::HGENS::SF_ACTIVE | QX::HGENS::SF_REPLAY_SHOW);
    }
}

// A posted result goes before a scripted one, which then stays queued for a later call.
bool CStandInScreen::PhaseActive(const float& dt) {
    std::string result;
    if (!m_posted.empty()) {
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
