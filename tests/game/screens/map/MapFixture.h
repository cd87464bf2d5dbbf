#pragma once
// The progress map on the demo pack's layout, with a prepared player
// record; frames of 50 ms, and a timeline of what a player would notice
// (sounds, the buttons, the heroine, the rank picture, the open stage, the
// screen's results), each with the time since the map opened.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/app/shell/GameManager.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/map/MapScreen.h"
#include "tests/framework/media/MediaFixture.h"

namespace gamescreens {

class MapTest : public QX::Testing::CMediaTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static CPlayerRecord& Player() { return GetPlayerProfiles()->GetCurrentPlayer(); }
    // Ranks 1..3 for the levels before the global level `next`, which is
    // the progress level; no map arrival due.
    static void PlaceAt(int stage, int levelInStage, int rank = 2);

    // Opens the map over nothing and runs until it has shown.
    CMapScreen* OpenMap(const std::string& layout = "ProgressMap.map");
    // Runs frames of 50 ms and writes down what changed in each.
    void Run(int ms);
    // The frames' changes as "time kind value", since the last call.
    std::vector<std::string> TakeTimeline();
    // Moves the mouse and runs until the map has seen it.
    void MoveMouse(int x, int y, int ms = 50);
    // A left click at the point, as the key-down listeners see it.
    void ClickMap(int x, int y);

    QX::THolder<QX::HGENS::CGameManager> manager;
    QX::THolder<QX::IScreen> screen;
    CMapScreen* map = nullptr;
    int elapsed = 0;
    // The result the map closed with last.
    std::string lastResult;

private:
    void Observe();
    void OnFinished(QX::THolder<QX::IScreen> finished);

    std::map<std::string, std::string> m_facts;
    std::vector<std::string> m_timeline;
    std::vector<std::string> m_closed;
};

}  // namespace gamescreens
