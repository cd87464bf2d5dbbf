#pragma once
// The tutorial rows: eighteen lessons, each shown at most once per player,
// either as the hint screen laid over the level or only recorded as done;
// and the one hint state that the hint screen reads while it is shown.

#include <array>
#include <string>

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/media/Scene.h"
#include "game/data/PlayerRecord.h"

class CGameFieldBase;

struct TutorialRow {
    // The hint screen's layout.
    std::string Key;
    // Shown when this row's hint screen is left with "escape"; -1 none.
    int NextRow = -1;
    bool Highlight = false;
    bool UseHintScreen = false;
    bool CentreIndicator = false;
    // The current player has not seen the row yet.
    bool Due = false;
    // The device whose first use makes the row done; empty for the others.
    std::string DeviceKey;
};

extern std::array<TutorialRow, kTutorialCount> TutorialTable;

struct CTutorialState {
    void SetField(const QX::THolder<CGameFieldBase>& field);

    QX::THolder<CGameFieldBase> Field;
    bool CentreIndicator = false;
    bool Highlight = false;
    bool UseHintScreen = false;
    int CurrentRow = -1;
    int NextRow = -1;
    // What the hint points at: an object, or else a rectangle (all 0: none).
    QX::AnimationHolder Target;
    QX::TRect<int> TargetRect;
};

extern CTutorialState TutorialState;

using OwnerHolder = QX::THolder<QX::HGENS::CScene>;

// The player record's flags into the table, by row.
void CopyTutorialFlags(const std::array<bool, kTutorialCount>& due);
// The current player's flags into the table.
void LoadTutorialFlags();
// The row is done in the table and in the current player's record.
void SetTutorialDone(int row);
bool IsTutorialDue(int row);
// The first row of that device is done; an unknown name changes nothing.
void ClearDeviceTutorial(const std::string& key);
// Rows that are not due are ignored.
void ShowTutorialAtObject(int row, const OwnerHolder& owner, const QX::AnimationHolder& object);
void ShowTutorialAtRect(int row, const OwnerHolder& owner, const QX::TRect<int>& rect);
void ShowTutorial(int row, const OwnerHolder& owner);
// The hint screen was left with "escape": the follow-up row, if any.
void ShowNextTutorial(const OwnerHolder& owner);
void ResetHintState();
