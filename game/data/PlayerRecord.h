#pragma once
// One player's progress and settings, a plain value copied whole, and its
// saved form: 665 bytes, integers most significant byte first.

#include <array>

#include "framework/core/DataStream.h"

namespace QX {
class CFieldReader;
}

inline constexpr int kStageCount = 7;
inline constexpr int kLevelCount = 50;
inline constexpr int kBonusCount = 6;
inline constexpr int kTrophyCount = 25;
inline constexpr int kTutorialCount = 18;
// One entry per level and one more: before the first level and after the last.
inline constexpr int kDialogSlots = kLevelCount + 1;

// Levels of stages 1 to 7; a level's global number counts through them.
inline constexpr std::array<int, kStageCount> LevelsPerStage = {5, 6, 7, 8, 8, 9, 7};

// Trophy-room item states.
enum ETrophyState : int { kTrophyNotOwned = 0, kTrophyOwned = 1, kTrophyNew = 2 };

struct CPlayerRecord {
    static constexpr unsigned kSavedSize = 665;

    CPlayerRecord() { Reset(); }

    // The values of a new player.
    void Reset();
    // The live settings (properties and the engine's screen mode) into the record.
    void CaptureSettings();
    // The record's settings made live.
    void ApplySettings() const;

    void Write(QX::COutputStream& sink) const;
    // All 665 bytes or nothing: false, with the record untouched, when the
    // data ends first.
    bool Read(QX::CFieldReader& reader);

    int MusicVolume;
    int SoundVolume;
    bool CustomCursor;
    bool FullScreen;
    // The lowest price still for sale in the trophy room; 10000000 when nothing is.
    int CheapestPrice;
    int QuickOrdersTotal;
    // Kept in the saved file; nothing reads it.
    int ReservedValue;
    int HeartsTotal;
    // Money for the trophy room.
    int TrophyMoney;
    int OrdersServedTotal;
    // The progress level within the current stage, from 1.
    int LevelInStage;
    // The global number of the level chosen on the map; not saved.
    int SelectedLevel;
    int CurrentStage;
    bool StageFinished;
    bool GameCompleted;
    bool LevelJustWon;
    // Best score per bonus number 1 to 6 (element 0 is bonus 1).
    std::array<int, kBonusCount> BonusBest;
    // Per global level number minus 1.
    std::array<int, kLevelCount> LevelRank;
    std::array<int, kLevelCount> LevelBestScore;
    std::array<int, kLevelCount> LevelBestHearts;
    bool ComicShown;
    std::array<int, kTrophyCount> TrophyState;
    std::array<bool, kTutorialCount> TutorialDue;
    // The dialog on the way to the map when SelectedLevel is i + 1; -1 none.
    std::array<int, kDialogSlots> MapDialog;
    // The dialog before level i is started from the map; -1 none.
    std::array<int, kDialogSlots> LevelStartDialog;
    int RecipesLearned;
    bool HelpBeforeFirstLevel;
    bool FirstMapVisit;
};
