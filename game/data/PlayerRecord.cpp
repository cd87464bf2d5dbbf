/*
 * Fills a player's record with starting values, moves its settings to and from the running game,
 * and converts it to and from its saved bytes. One template walks the fields in file order, and
 * the writer or reader passed to it decides what happens to each, so both directions share one
 * layout. Writing takes the record as it stands, so live settings reach the file only if
 * CaptureSettings ran before.
 */
#include "game/data/PlayerRecord.h"

#include <cstdint>
#include <vector>

#include "framework/app/effects/CustomCursor.h"
#include "framework/core/EngineRef.h"
#include "framework/core/FieldReader.h"
#include "framework/core/GameProperties.h"
#include "framework/media/Music.h"

namespace {

struct tagDialogEntry {
    int slot;
    int dialog;
};

// Slot i serves SelectedLevel i + 1, so {5, 3} sets dialog 3 for the map visit with level 6
// selected.
constexpr tagDialogEntry kMapDialogs[] = {
    {0, 0},   {1, 1},   {3, 2},   {5, 3},   {6, 4},   {7, 5},   {8, 6},   {9, 7},   {11, 8},
    {12, 10}, {14, 11}, {16, 12}, {18, 13}, {19, 14}, {21, 15}, {23, 16}, {24, 17}, {26, 18},
    {27, 19}, {28, 20}, {30, 21}, {33, 22}, {34, 23}, {36, 24}, {38, 25}, {41, 26}, {43, 27},
    {44, 51}, {45, 53}, {46, 55}, {47, 57}, {48, 59}, {49, 61}, {50, 63},
};

// Here the slot is the level's own number: {5, 36} puts dialog 36 before level 5.
constexpr tagDialogEntry kLevelStartDialogs[] = {
    {5, 36},  {11, 37}, {18, 38}, {23, 39}, {33, 40}, {41, 41}, {44, 50},
    {45, 52}, {46, 54}, {47, 56}, {48, 58}, {49, 60}, {50, 62},
};

template <std::size_t N, std::size_t M>
void FillDialogs(std::array<int, N>& table, const tagDialogEntry (&entries)[M]) {
    // Slots without an entry must read -1, so the fill comes first; slot 2 of the map table, for
    // instance, stays -1.
    table.fill(-1);
    for (const tagDialogEntry& entry : entries) table[static_cast<std::size_t>(entry.slot)] = entry.dialog;
}

// The saved layout, walked the same way by the writer and the reader.
template <class Record, class Visitor>
void VisitLayout(Record& r, Visitor& v) {
    // The order and width of these calls are the file format, and they must add up to kSavedSize:
    // 46 bytes through FullScreen, 50 levels of 9, 25 trophy states, 18 tutorial flags, 51 dialog
    // pairs and 6 scores of 4, or 46 + 450 + 25 + 18 + 102 + 24 = 665.
    v.Flag(r.FirstMapVisit);
    v.Flag(r.HelpBeforeFirstLevel);
    v.Int(r.RecipesLearned);
    v.Int(r.CheapestPrice);
    v.Int(r.HeartsTotal);
    v.Int(r.ReservedValue);
    v.Int(r.TrophyMoney);
    v.Int(r.OrdersServedTotal);
    v.Int(r.QuickOrdersTotal);
    v.Int(r.CurrentStage);
    v.Int(r.LevelInStage);
    v.Flag(r.GameCompleted);
    v.Flag(r.StageFinished);
    v.Flag(r.LevelJustWon);
    v.Flag(r.ComicShown);
    v.Byte(r.MusicVolume);
    v.Byte(r.SoundVolume);
    v.Flag(r.CustomCursor);
    v.Flag(r.FullScreen);
    for (std::size_t i = 0; i < r.LevelRank.size(); ++i) {
        v.Byte(r.LevelRank[i]);
        v.Int(r.LevelBestScore[i]);
        v.Int(r.LevelBestHearts[i]);
    }
    for (auto& state : r.TrophyState) v.Byte(state);
    for (auto& due : r.TutorialDue) v.Flag(due);
    for (std::size_t i = 0; i < r.MapDialog.size(); ++i) {
        v.Byte(r.MapDialog[i]);
        v.Byte(r.LevelStartDialog[i]);
    }
    for (auto& best : r.BonusBest) v.Int(best);
}

// Byte fields keep the low 8 bits; flags are 0 or 1.
struct CLayoutWriter {
    std::vector<std::uint8_t> bytes;

    void Flag(bool value) { bytes.push_back(value ? 1 : 0); }
    // A value must fit a signed byte to survive the round trip: -1 is stored as 0xFF and comes
    // back as -1, but 200 would come back as -56.
    void Byte(int value) { bytes.push_back(static_cast<std::uint8_t>(value & 0xFF)); }
    void Int(int value) {
        const auto bits = static_cast<std::uint32_t>(value);
        // Shifts of 24, 16, 8 and 0 put the top byte first: 300 becomes 00 00 01 2C.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
};

// Byte fields come back as signed bytes, so -1 survives; any non-zero flag
// is true. The record's bytes are all there before it is decoded.
struct CLayoutReader {
    QX::CFieldReader fields;

    void Flag(bool& value) {
        int byte = 0;
        fields.Int8(byte);
        value = byte != 0;
    }
    void Byte(int& value) { fields.Int8(value); }
    void Int(int& value) { fields.Int32BE(value); }
};

}  // namespace

// The constructor relies on this for every field, as none has an initialiser of its own; a new
// field left out here would start undefined.
void CPlayerRecord::Reset() {
    MusicVolume = 60;
    SoundVolume = 100;
    CustomCursor = false;
    FullScreen = true;
    CheapestPrice = 0;
    QuickOrdersTotal = 0;
    ReservedValue = 0;
    HeartsTotal = 0;
    TrophyMoney = 0;
    OrdersServedTotal = 0;
    LevelInStage = 1;
    SelectedLevel = 1;
    CurrentStage = 1;
    StageFinished = false;
    GameCompleted = false;
    LevelJustWon = false;
    BonusBest.fill(0);
    LevelRank.fill(0);
    LevelBestScore.fill(0);
    LevelBestHearts.fill(0);
    ComicShown = false;
    TrophyState.fill(kTrophyNotOwned);
    TutorialDue.fill(true);
    FillDialogs(MapDialog, kMapDialogs);
    FillDialogs(LevelStartDialog, kLevelStartDialogs);
    RecipesLearned = 0;
    HelpBeforeFirstLevel = true;
    FirstMapVisit = true;
}

void CPlayerRecord::CaptureSettings() {
    QX::CEngineRef engine;
    // The screen mode is taken from the engine itself, not from the FullScreen property that
    // ApplySettings writes.
    FullScreen = !engine->System_GetStateBool(HGE_WINDOWED);
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    MusicVolume = properties->GetInt("MusicVolume");
    SoundVolume = properties->GetInt("SoundVolume");
    CustomCursor = properties->GetInt("CustomCursor") != 0;
}

void CPlayerRecord::ApplySettings() const {
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->SetInt("MusicVolume", MusicVolume);
    properties->SetInt("SoundVolume", SoundVolume);
    QX::HGENS::GetMusic()->ApplyVolume();
    properties->SetInt("CustomCursor", CustomCursor ? 1 : 0);
    properties->SetInt("FullScreen", FullScreen ? 1 : 0);
    const QX::THolder<QX::HGENS::CCustomCursor> cursor = QX::HGENS::CCustomCursor::GetInstance();
    if (CustomCursor) {
        cursor->SetCursor("cursor.custom");
    } else {
        cursor->Reset();
    }
    QX::CEngineRef engine;
    engine->System_SetStateBool(HGE_WINDOWED, !FullScreen);
}

void CPlayerRecord::Write(QX::COutputStream& sink) const {
    CLayoutWriter writer;
    writer.bytes.reserve(kSavedSize);
    VisitLayout(*this, writer);
    sink.Write(writer.bytes.data(), static_cast<unsigned>(writer.bytes.size()));
}

bool CPlayerRecord::Read(QX::CFieldReader& reader) {
    std::array<std::uint8_t, kSavedSize> bytes;
    // Decoding starts only once the whole block is in the local buffer, so a short read cannot
    // leave the record half changed. SelectedLevel is not in the layout and keeps its value even
    // on success.
    if (!reader.Bytes(bytes.data(), kSavedSize)) return false;
    CLayoutReader layout{{bytes.data(), bytes.size()}};
    VisitLayout(*this, layout);
    return true;
}
