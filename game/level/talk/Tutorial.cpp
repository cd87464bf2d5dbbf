/*
 * Keeps track of which tutorials the current player still has to see and starts them. The due
 * flags live in both the table and the player's record: loading copies them into the table, and
 * SetTutorialDone clears both. The two ShowTutorialAt functions set what the hint points at and
 * then call ShowTutorial, which fills the rest of TutorialState and opens the hint screen if the
 * row uses one.
 */
#include "game/level/talk/Tutorial.h"

#include "framework/app/shell/GameManager.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/field/LevelScreenNames.h"

namespace {

TutorialRow Row(const char* key, int next, bool highlight, bool hintScreen, bool centre, bool due,
                const char* device = "") {
    return {key, next, highlight, hintScreen, centre, due, device};
}

bool IsRow(int row) { return row >= 0 && row < kTutorialCount; }

}  // namespace

// Rows 14 and 15 hold tutorials 16 and 15 in that order: the row number is
// what the player record and every caller use.
std::array<TutorialRow, kTutorialCount> TutorialTable = {
    Row("tutorials.tutorial_1", -1, true, true, false, false),
    Row("tutorials.tutorial_2", -1, true, false, false, true),
    Row("tutorials.tutorial_3", -1, true, true, true, true, "Devices.microwave"),
    Row("tutorials.tutorial_4", -1, true, true, false, true),
    Row("tutorials.tutorial_5", -1, true, false, false, true),
    Row("tutorials.tutorial_6", -1, true, true, false, true),
    Row("tutorials.tutorial_7", -1, true, true, false, true),
    Row("tutorials.tutorial_8", -1, true, true, false, true),
    Row("tutorials.tutorial_9", -1, true, true, false, true),
    Row("tutorials.tutorial_10", 10, true, true, false, true),
    Row("tutorials.tutorial_11", -1, true, true, false, true),
    Row("tutorials.tutorial_12", -1, true, false, false, true),
    Row("tutorials.tutorial_13", -1, true, false, false, true),
    Row("tutorials.tutorial_14", -1, true, false, false, true),
    Row("tutorials.tutorial_16", -1, true, true, true, true, "Devices.saucepan"),
    Row("tutorials.tutorial_15", -1, true, true, true, true, "Devices.griddle"),
    Row("tutorials.tutorial_17", -1, true, true, true, true, "Devices.electric_stove"),
    Row("tutorials.tutorial_18", -1, true, true, true, true, "Devices.mixer"),
};

CTutorialState TutorialState;

void CTutorialState::SetField(const QX::THolder<CGameFieldBase>& field) { Field = field; }

// Only the Due flags are replaced; the values written in the table hold until the first copy.
void CopyTutorialFlags(const std::array<bool, kTutorialCount>& due) {
    for (int i = 0; i < kTutorialCount; ++i) TutorialTable[i].Due = due[i];
}

void LoadTutorialFlags() { CopyTutorialFlags(GetPlayerProfiles()->GetCurrentPlayer().TutorialDue); }

void SetTutorialDone(int row) {
    if (!IsRow(row)) return;
    TutorialTable[row].Due = false;
    // Without this write the next LoadTutorialFlags would make the row due again.
    GetPlayerProfiles()->GetCurrentPlayer().TutorialDue[row] = false;
}

bool IsTutorialDue(int row) { return IsRow(row) && TutorialTable[row].Due; }

// Stops at the first match: "Devices.mixer" ends at row 17.
void ClearDeviceTutorial(const std::string& key) {
    for (int i = 0; i < kTutorialCount; ++i) {
        if (TutorialTable[i].DeviceKey != key) continue;
        SetTutorialDone(i);
        return;
    }
}

void ShowTutorialAtObject(int row, const OwnerHolder& owner, const QX::AnimationHolder& object) {
    // Tested before the state is touched, so a refused row leaves the target of the current hint
    // alone.
    if (!IsTutorialDue(row)) return;
    // Its rectangle must be current when the hint screen reads it.
    if (object) object->Update(0.0f);
    TutorialState.Target = object;
    TutorialState.TargetRect = {};
    ShowTutorial(row, owner);
}

void ShowTutorialAtRect(int row, const OwnerHolder& owner, const QX::TRect<int>& rect) {
    if (!IsTutorialDue(row)) return;
    TutorialState.Target.Reset();
    TutorialState.TargetRect = rect;
    ShowTutorial(row, owner);
}

// Checks only the range; the due test is made by the two functions above, which also set the
// target.
void ShowTutorial(int row, const OwnerHolder& owner) {
    if (!IsRow(row)) return;
    TutorialState.CurrentRow = row;
    // Done before the screen opens, so a second request for the row through those functions is
    // refused. A row without a hint screen, such as row 1, ends with its state set and nothing
    // opened.
    SetTutorialDone(row);
    const TutorialRow& shown = TutorialTable[row];
    TutorialState.CentreIndicator = shown.CentreIndicator;
    TutorialState.Highlight = shown.Highlight;
    TutorialState.UseHintScreen = shown.UseHintScreen;
    TutorialState.NextRow = shown.NextRow;
    if (shown.UseHintScreen) QX::HGENS::GetGameManager()->OpenScreen(LevelScreens::kHint, shown.Key, owner, nullptr);
}

void ShowNextTutorial(const OwnerHolder& owner) {
    if (TutorialState.NextRow == -1) return;
    ShowTutorialAtRect(TutorialState.NextRow, owner, {});
    // Also needed when the follow-up was no longer due and returned early, which would leave
    // NextRow set. The chain is thus one step long: row 9 leads to row 10 and stops there.
    TutorialState.NextRow = -1;
}

// NextRow is kept, so ShowNextTutorial still finds the follow-up if it is called after this.
void ResetHintState() {
    TutorialState.Target.Reset();
    TutorialState.TargetRect = {};
    TutorialState.CurrentRow = -1;
}
