#pragma once
// The whole game as a player meets it, on the demo pack, in three scripted
// runs of the real program that share one home folder:
//
// - a first start: the publisher's splash, the title, a new player, the
//   title's comic and the story's intro, the map, the help, level 1 won by
//   clicking the shelves and the plate, its statistics and new recipes, the
//   story's next dialog, the trophy room with a floor bought, the map, and
//   from the title the recipe book, the options and the high scores; then
//   quitting with its confirmation;
// - a record at the bonus level before level 5: the bonus level played to
//   its end, level 5 lost (the level's debug key ends the working day, as
//   waiting for closing time would) and played again from the lose screen;
// - a record at the last level: won (debug key), the story's last dialog
//   with its final picture, and the map after it.
//
// Each screen's first frame is captured as "<run><n>_<screen>". A player
// object watches the running program from the frame observer and clicks
// through the engine's input as the script does.
//
//   CProgramRun program;
//   CPlayThrough play(program, EPlayRun::FirstStart);
//   const SRunResult result = play.Run();

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace QX::Testing {

enum class EPlayRun { FirstStart, BonusAndLostLevel, LastStage };

class CLevelPlayer;

class CPlayThrough {
public:
    // Puts the run's prepared record into the program's save folder (the
    // first start has none and removes any).
    CPlayThrough(CProgramRun& program, EPlayRun run, bool drawPixels = true);
    ~CPlayThrough();
    CPlayThrough(const CPlayThrough&) = delete;
    CPlayThrough& operator=(const CPlayThrough&) = delete;

    const CInputScript& Script() const { return m_script; }
    // The screens the run opens, in order ("Create screen" names).
    const std::vector<std::string>& ExpectedScreens() const { return m_screens; }
    // What the observer does each frame: plays the level, notes each save.
    void OnFrame(int frame);
    // Runs the script with OnFrame as the observer.
    SRunResult Run();

    // Every version of the settings file seen while the run went on, one
    // for each save, in order.
    const std::vector<std::vector<std::uint8_t>>& Saves() const { return m_saves; }
    int Clicks() const;

private:
    CProgramRun& m_program;
    EPlayRun m_run;
    CInputScript m_script;
    std::vector<std::string> m_screens;
    std::unique_ptr<CLevelPlayer> m_player;
    std::vector<std::vector<std::uint8_t>> m_saves;
    long long m_lastStamp = -1;
};

// A frame observer that serves the customers of the level under way as the
// first start's player does, one click at a time, while `*serving` is set.
std::function<void(int)> LevelServer(const bool* serving);

// The names of the "Create screen" lines of a log, in order.
std::vector<std::string> ScreenSequence(const SRunResult& result);
// The log lines that say a resource was asked for and not found.
std::vector<std::string> MissingResources(const SRunResult& result);

}  // namespace QX::Testing
