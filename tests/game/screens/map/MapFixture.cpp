/*
 * Drives the progress map in 50 ms frames and writes down what changed in each as lines of text.
 * SetUp prepares the program state the map reads, and OpenMap creates the screen and makes the
 * first observation at time 0. After that Run advances the manager and calls Observe once per
 * frame. Observe compares the present facts with those of the frame before, kept in m_facts, and
 * appends the differences to m_timeline. OnFinished only queues a closing in m_closed, and the
 * next Observe gives it its time.
 */
#include "tests/game/screens/map/MapFixture.h"

#include <cstdlib>

#include "framework/app/shell/Application.h"
#include "framework/core/GameProperties.h"

#include "framework/app/controls/BaseControl.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "game/level/talk/Tutorial.h"

namespace gamescreens {

void MapTest::SetUp() {
    CMediaTest::SetUp();
    // The map saves the settings file: into this test's folder.
    setenv("XDG_DATA_HOME", ByteCodeFolder().string().c_str(), 1);
    // Static because the program state keeps only a pointer to it, which is used long after SetUp
    // has returned; TearDown clears the pointer again.
    static const QX::HGENS::tagApplicationSettings kSettings{"Quendolin", true, nullptr, 1, 5};
    QX::HGENS::GetProgramState().settings = &kSettings;
    ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
    LoadDescription();
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->m_width = 800;
    properties->m_height = 600;
    manager = QX::HGENS::GetGameManager();
    manager->RegisterScreen("MapScreen", &CMapScreen::Create);
    GetPlayerProfiles()->AddPlayer(L"Ann");
    // Far from every stage area and star.
    QX::GetMouse()->m_x = 790;
    QX::GetMouse()->m_y = 10;
}

void MapTest::PlaceAt(int stage, int levelInStage, int rank) {
    CPlayerRecord& record = Player();
    record.CurrentStage = stage;
    record.LevelInStage = levelInStage;
    record.FirstMapVisit = false;
    // Levels count from 1 over the whole game while LevelRank counts from 0. With 43 levels before
    // stage 7, PlaceAt(7, 4) gives next = 47 and ranks levels 1 to 46 in slots 0 to 45.
    const int next = LevelsBeforeStage(stage) + levelInStage;
    for (int level = 1; level < next; ++level) record.LevelRank[static_cast<std::size_t>(level - 1)] = rank;
}

void MapTest::TearDown() {
    // The manager is still null if the pack could not be attached, as that assertion leaves SetUp
    // early and TearDown runs all the same.
    if (manager) {
        manager->Shutdown();
        manager.Reset();
    }
    screen.Reset();
    map = nullptr;
    QX::HGENS::GetProgramState().settings = nullptr;
    CMediaTest::TearDown();
}

void MapTest::OnFinished(QX::THolder<QX::IScreen> finished) {
    m_closed.push_back(finished->GetName() + " " + finished->GetResult());
    // As the flow does: a result leads elsewhere, none begins the map again.
    if (!finished->GetResult().empty()) {
        lastResult = finished->GetResult();
        manager->DestroyScreen(finished);
        // A plain pointer, so it has to be cleared along with the screen; Observe then skips the
        // map's facts.
        map = nullptr;
    }
}

CMapScreen* MapTest::OpenMap(const std::string& layout) {
    manager->CreateScreen("MapScreen", layout, nullptr, nullptr);
    screen = manager->GetTopScreen();
    if (!screen) return nullptr;
    // Where the flow's handler of the map listens.
    screen->GetDeactivatedEvent().push_back(QX::MakeDelegate(this, &MapTest::OnFinished));
    screen->Begin();
    map = dynamic_cast<CMapScreen*>(screen.Get());
    elapsed = 0;
    // Forgetting the old facts makes the Observe below report every starting value at time 0.
    m_facts.clear();
    m_timeline.clear();
    engine->Sounds().ClearCalls();
    Observe();
    return map;
}

void MapTest::Run(int ms) {
    // A time that is no multiple of 50 is rounded up: Run(120) runs three frames and adds 150 to
    // elapsed.
    for (int t = 0; t < ms; t += 50) {
        hge->Input_PrepareFrame();
        const float dt = 50.0f;
        manager->Frame(&dt);
        elapsed += 50;
        Observe();
    }
}

void MapTest::MoveMouse(int x, int y, int ms) {
    QX::GetMouse()->m_x = x;
    QX::GetMouse()->m_y = y;
    Run(ms);
}

void MapTest::ClickMap(int x, int y) {
    // The frame run here lets the map see the new position before the press; a click thus takes
    // 100 ms in all.
    MoveMouse(x, y);
    QX::CKeyset::FireKeyEvent(QX::GetKeyset()->GetKeyDownEvent(), QX::KEY_LBUTTON);
    Run(50);
}

std::vector<std::string> MapTest::TakeTimeline() { return std::exchange(m_timeline, {}); }

void MapTest::Observe() {
    // Sorted by kind, which fixes the order of lines with the same time: facts alphabetically,
    // then sounds, then closings.
    std::map<std::string, std::string> now;
    if (map) {
        const QX::THolder<QX::HGENS::CBaseControl> continueButton = map->FindControl("continue");
        now["buttons"] = continueButton && continueButton->IsEnabled() ? "on" : "off";
        const QX::AnimationHolder& heroine = map->Heroine();
        now["heroine"] = heroine && heroine->GetName() ? heroine->GetName() : "none";
        const QX::AnimationHolder& rank = map->RankPicture();
        if (rank && rank->GetName()) {
            now["rank"] = std::string(rank->GetName()) + (rank->GetOpacity() < 1.0f ? " fading" : "");
        }
        now["open stage"] = std::to_string(map->GetLevelStars().GetOpenStage() + 1);
        if (!map->GetDecorations().empty() && map->GetDecorations().back()) {
            const float opacity = map->GetDecorations().back()->GetOpacity();
            now["new building"] = opacity <= 0.0f ? "hidden" : opacity >= 1.0f ? "shown" : "fading";
        }
    }
    std::vector<std::string> sounds;
    for (const ::Engine::CSoundCall& call : engine->Sounds().Calls()) {
        if (call.call == ::Engine::ESoundCall::StreamLoad && call.name.rfind("Sound\\", 0) == 0) {
            // Cuts the 6 characters of the folder and the 4 of the extension: "Sound\map_star.ogg"
            // has 18, so 8 remain, "map_star".
            sounds.push_back(call.name.substr(6, call.name.size() - 10));
        }
    }
    engine->Sounds().ClearCalls();
    const std::string at = std::to_string(elapsed) + " ";
    for (const auto& [kind, value] : now) {
        const auto it = m_facts.find(kind);
        // A kind missing from this frame writes no line, but it is reported anew when it returns,
        // even with its old value.
        if (it == m_facts.end() || it->second != value) m_timeline.push_back(at + kind + " " + value);
    }
    m_facts = now;
    for (const std::string& sound : sounds) {
        // The ambient sounds come at random, the music only when it changes.
        if (sound == "map_birds" || sound == "map_dolphin" || sound.rfind("music_", 0) == 0) continue;
        m_timeline.push_back(at + "sound " + sound);
    }
    for (const std::string& finished : std::exchange(m_closed, {})) m_timeline.push_back(at + "closed " + finished);
}

}  // namespace gamescreens
