/*
 * Keeps the players by name, with one of them current, beside a high-score table of fixed length.
 * Questions about progress, dialogs, bonuses and trophies go through the current player's record,
 * and the lookup of that record repairs a current name that matches nobody. Winning levels moves
 * the record through the stages and ends in the high scores. Saving writes the name, the players
 * and the scores in one fixed order; loading reads them back, brings values into range, and
 * searches for the true end of the players when the stored count does not fit the data.
 */
#include "game/data/PlayerProfiles.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "framework/core/ByteSource.h"
#include "framework/core/EngineRef.h"
#include "framework/core/FieldReader.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Service.h"
#include "framework/core/StreamEncoding.h"
#include "framework/core/TextEncoding.h"

namespace {

// Both hooks may stay null: the final score then counts the trophy money alone, and no tutorial
// flags are loaded.
TTrofyPrices g_trofyPrices = nullptr;
TTutorialFlagsLoader g_tutorialFlagsLoader = nullptr;

struct tagDefaultScore {
    int score;
    const wchar_t* name;
};
// Listed from highest to lowest, the order AddHighScore relies on to find a place. The number of
// entries here also fixes how many scores are read from a saved file.
constexpr tagDefaultScore kDefaultHighScores[] = {
    {42132, L"ANNA"},  {38234, L"BORIS"}, {35876, L"CLARA"}, {31234, L"DMITRI"},
    {28345, L"ELENA"}, {27456, L"FELIX"}, {26234, L"GRETA"}, {26131, L"HUGO"},
};

struct tagBonusLevel {
    int level;
    int kind;
    int number;
};
// The level is matched with SelectedLevel: at 11 the bonus kind is 2 and the bonus number is 2.
constexpr tagBonusLevel kBonusLevels[] = {
    {5, 1, 1}, {11, 2, 2}, {18, 1, 3}, {23, 3, 4}, {33, 2, 5}, {41, 3, 6},
};

struct tagMilestone {
    int levelInStage;
    int stage;
    int trophy;
};
// The first entry gives trophy 21 to a player who stands at level 3 of stage 2.
constexpr tagMilestone kMilestones[] = {{3, 2, 21}, {3, 3, 22}, {2, 5, 23}};
constexpr int kRankTrophy = 24;
constexpr int kRankTrophyLevels = 10;
constexpr int kTopRank = 3;

// A saved player takes at least a one-byte name and the record.
constexpr unsigned kSmallestSavedPlayer = 1 + CPlayerRecord::kSavedSize;
// Far more than any store of players takes; a larger file is read this far.
constexpr unsigned kMaxSavedProfilesBytes = 64u << 20;

using QX::CByteSource;

std::string Narrow(const std::wstring& name) { return QX::WideToUtf8(name); }

void LoadTutorialFlags(const CPlayerRecord& record) {
    if (g_tutorialFlagsLoader) g_tutorialFlagsLoader(record.TutorialDue);
}

// A stage outside 1 to 7 or a level outside its stage would index past the
// stage table; both are brought back to the nearest valid value.
bool ClampProgress(CPlayerRecord& record) {
    // The stage comes first, because the level's upper limit is looked up with the corrected
    // stage. Stage 9 becomes 7 and level 0 becomes 1.
    const int stage = std::clamp(record.CurrentStage, 1, kStageCount);
    const int level = std::clamp(record.LevelInStage, 1, LevelsPerStage[static_cast<std::size_t>(stage - 1)]);
    const bool changed = stage != record.CurrentStage || level != record.LevelInStage;
    record.CurrentStage = stage;
    record.LevelInStage = level;
    return changed;
}

// The player's own volumes, applied when the player becomes current.
bool ClampVolumes(CPlayerRecord& record) {
    const int music = std::clamp(record.MusicVolume, 0, 100);
    const int sound = std::clamp(record.SoundVolume, 0, 100);
    const bool changed = music != record.MusicVolume || sound != record.SoundVolume;
    record.MusicVolume = music;
    record.SoundVolume = sound;
    return changed;
}

int StageLevelCount(int stage) {
    return stage >= 1 && stage <= kStageCount ? LevelsPerStage[static_cast<std::size_t>(stage - 1)] : 0;
}

int DialogAt(const std::array<int, kDialogSlots>& table, int index) {
    return index >= 0 && index < kDialogSlots ? table[static_cast<std::size_t>(index)] : -1;
}

}  // namespace

void SetTrofyPriceSource(TTrofyPrices source) { g_trofyPrices = source; }

void SetTutorialFlagsLoader(TTutorialFlagsLoader loader) { g_tutorialFlagsLoader = loader; }

CPlayerProfiles::CPlayerProfiles() {
    // The table must be filled before a load, because ReadHighScores replaces entries in place and
    // takes their number from it.
    ResetHighScores();
    for (const tagBonusLevel& bonus : kBonusLevels) {
        m_bonusKindByLevel[bonus.level] = bonus.kind;
        m_bonusNumberByLevel[bonus.level] = bonus.number;
    }
}

CPlayerRecord& CPlayerProfiles::GetCurrentPlayer() {
    const auto it = m_players.find(m_currentName);
    if (it != m_players.end()) return it->second;
    if (m_players.empty()) {
        // No caller should ask with no players; it gets a new record that
        // belongs to nobody and is never saved.
        QX::CEngineRef engine;
        engine->System_Log("The current player was asked for while there are no players");
        m_noPlayer.Reset();
        return m_noPlayer;
    }
    // The current name matches nobody, for instance after that player was removed, so the first
    // player in the map takes over. SelectPlayer calls back into this method, which then finds the
    // name at once.
    SelectPlayer(m_players.begin()->first);
    return m_players.begin()->second;
}

void CPlayerProfiles::SelectPlayer(const std::wstring& name) {
    // The outgoing player is looked up and captures the settings before the name changes;
    // afterwards the same lookup would reach the incoming player and overwrite that player's own
    // settings.
    const auto outgoing = m_players.find(m_currentName);
    if (outgoing != m_players.end()) outgoing->second.CaptureSettings();
    m_currentName = name;
    if (m_players.empty() || name.empty()) return;
    // A name that no player has ends with the first player being current, because GetCurrentPlayer
    // replaces it.
    CPlayerRecord& record = GetCurrentPlayer();
    LoadTutorialFlags(record);
    record.ApplySettings();
}

void CPlayerProfiles::AddPlayer(const std::wstring& name) {
    if (name.empty()) return;
    // An existing player of that name keeps the record unchanged. A player who becomes current
    // here does so by name only: settings and tutorial flags are applied by SelectPlayer and Load.
    m_players.try_emplace(name);
    if (m_currentName.empty()) m_currentName = name;
}

// Returns 1 when the player existed and 0 otherwise. The current name is left as it is; if it was
// this player's, the next GetCurrentPlayer chooses another.
int CPlayerProfiles::RemovePlayer(const std::wstring& name) { return static_cast<int>(m_players.erase(name)); }

int CPlayerProfiles::GetLevelNumber() {
    const CPlayerRecord& record = GetCurrentPlayer();
    int number = record.LevelInStage;
    // Adds the lengths of the stages already passed: level 2 of stage 3 gives the levels of stage
    // 1, plus those of stage 2, plus 2.
    for (int stage = 1; stage < record.CurrentStage && stage <= kStageCount; ++stage) number += StageLevelCount(stage);
    return number;
}

int CPlayerProfiles::GetMapDialog() {
    const CPlayerRecord& record = GetCurrentPlayer();
    // This table starts at level 1, so level 1 reads slot 0, while the level start table is
    // indexed by the level itself. An index outside the table gives -1.
    return DialogAt(record.MapDialog, record.SelectedLevel - 1);
}

// After the last level SelectedLevel is 51, one past the table: no dialog.
int CPlayerProfiles::GetLevelStartDialog() {
    const CPlayerRecord& record = GetCurrentPlayer();
    return DialogAt(record.LevelStartDialog, record.SelectedLevel);
}

int CPlayerProfiles::GetBonusKind() {
    const auto it = m_bonusKindByLevel.find(GetCurrentPlayer().SelectedLevel);
    return it == m_bonusKindByLevel.end() ? 0 : it->second;
}

int CPlayerProfiles::GetBonusNumber() {
    const auto it = m_bonusNumberByLevel.find(GetCurrentPlayer().SelectedLevel);
    return it == m_bonusNumberByLevel.end() ? -1 : it->second;
}

bool CPlayerProfiles::HasTrophyNews() {
    const CPlayerRecord& record = GetCurrentPlayer();
    for (const int state : record.TrophyState)
        if (state == kTrophyNew) return true;
    // Enough money for the cheapest trophy counts as news too, but not while the player is still
    // on the first level.
    return record.CheapestPrice <= record.TrophyMoney && GetLevelNumber() > 1;
}

void CPlayerProfiles::AdvanceLevel() {
    CPlayerRecord& record = GetCurrentPlayer();
    record.LevelJustWon = true;
    // Once the game is completed a further win only sets the flag above; progress stays put and no
    // second high score is entered.
    if (record.GameCompleted) return;
    ++record.LevelInStage;
    // Still inside the stage. Otherwise the level returns to 1 and the next stage begins, or the
    // game ends if this was the last stage.
    if (record.LevelInStage <= StageLevelCount(record.CurrentStage)) return;
    record.StageFinished = true;
    record.LevelInStage = 1;
    if (record.CurrentStage < kStageCount) {
        ++record.CurrentStage;
        return;
    }
    AddHighScore();
    record.GameCompleted = true;
    // Puts the level back on the last one of the last stage, so the finished record still names a
    // valid level.
    record.LevelInStage = LevelsPerStage[kStageCount - 1];
}

void CPlayerProfiles::UpdateMilestoneTrophies() {
    CPlayerRecord& record = GetCurrentPlayer();
    const auto award = [&record](int trophy) {
        int& state = record.TrophyState[static_cast<std::size_t>(trophy)];
        // Only a trophy not yet owned becomes new, so repeated calls do not turn an owned trophy
        // back into news.
        if (state == kTrophyNotOwned) state = kTrophyNew;
    };
    // Stage and level are compared for equality, so the call has to come while the player stands
    // at that level; a later call does not make up for it.
    for (const tagMilestone& milestone : kMilestones)
        if (record.LevelInStage == milestone.levelInStage && record.CurrentStage == milestone.stage)
            award(milestone.trophy);
    const auto topRanks = std::count(record.LevelRank.begin(), record.LevelRank.end(), kTopRank);
    if (topRanks >= kRankTrophyLevels) award(kRankTrophy);
}

// Summed wide, so that hostile saved amounts cannot overflow.
int CPlayerProfiles::GetFinalScore() {
    const std::vector<int> prices = g_trofyPrices ? g_trofyPrices() : std::vector<int>();
    const CPlayerRecord& record = GetCurrentPlayer();
    long long score = record.TrophyMoney;
    // The price list and the saved states may differ in length, so only indices present in both
    // are used. Money of 500 with owned trophies priced 200 and 300 gives 1000; a trophy still
    // marked new adds nothing.
    const std::size_t items = std::min(prices.size(), record.TrophyState.size());
    for (std::size_t i = 0; i < items; ++i)
        if (record.TrophyState[i] == kTrophyOwned) score += prices[i];
    return static_cast<int>(std::clamp<long long>(score, INT_MIN, INT_MAX));
}

bool CPlayerProfiles::AddHighScore() {
    // The score is taken before the name, as braces evaluate from left to right: GetFinalScore may
    // switch the current player when the old name matches nobody, and the name must belong to the
    // record that was scored.
    const CHighScoreEntry entry{GetFinalScore(), m_currentName};
    const auto place = std::find_if(m_highScores.begin(), m_highScores.end(),
                                    [&entry](const CHighScoreEntry& old) { return old.Score <= entry.Score; });
    // No entry is equal or lower, so the score misses the table. A tie goes above the older entry:
    // in the default table 35876 takes third place, CLARA moves to fourth and HUGO drops out.
    if (place == m_highScores.end()) return false;
    m_highScores.insert(place, entry);
    m_highScores.pop_back();
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->SetInt("NewHighScore", entry.Score);
    properties->At("NewHighScoreName") = entry.Name;
    return true;
}

void CPlayerProfiles::Save(QX::COutputStream& sink) {
    // The current player's settings are captured first, so that the record written below includes
    // them.
    const auto current = m_players.find(m_currentName);
    if (current != m_players.end()) current->second.CaptureSettings();
    QX::WriteWString(sink, m_currentName);
    QX::WriteInt32BE(sink, static_cast<int>(m_players.size()));
    for (const auto& [name, record] : m_players) {
        QX::WriteWString(sink, name);
        record.Write(sink);
    }
    // No count is written for the scores, so the reader depends on the table having the same
    // length when it loads.
    for (const CHighScoreEntry& entry : m_highScores) {
        QX::WriteInt32BE(sink, entry.Score);
        QX::WriteWString(sink, entry.Name);
    }
}

bool CPlayerProfiles::Load(QX::CInputStream& source) {
    QX::CEngineRef engine;
    // Read into memory first, so that a damaged player count can be read
    // past: the players are then told from the high scores by their form.
    std::vector<std::uint8_t> bytes(std::min(source.Remaining(), kMaxSavedProfilesBytes));
    // The read may deliver fewer bytes than asked for; the buffer shrinks to what arrived, so no
    // zero padding is parsed as data.
    if (!bytes.empty()) bytes.resize(source.Read(bytes.data(), static_cast<unsigned>(bytes.size())));
    if (source.Remaining() != 0)
        engine->System_Log("Saved profiles are larger than %u bytes; the rest is not read", kMaxSavedProfilesBytes);
    CByteSource memory(bytes);
    QX::CFieldReader reader(memory);
    std::wstring current;
    if (!reader.WString(current)) {
        engine->System_Log("Saved profiles end inside the current name; no players are loaded");
        return false;
    }
    m_currentName = current;
    int count = 0;
    bool whole = reader.Int32BE(count);
    if (!whole) engine->System_Log("Saved profiles end before the player count; no players are loaded");
    // Remembers where the first player begins, so that RecoverPlayers can start over from there.
    const std::size_t playersStart = memory.Position();
    whole = whole && ReadPlayers(reader, count);
    // ReadHighScores stands on the left so that it runs even when the players had faults; a
    // skipped or corrected player still leaves the reader at the right place.
    whole = ReadHighScores(reader) && whole;
    // The high scores close the file: bytes behind them, or a file that ends
    // before them, may mean a count that was changed.
    const bool leftOver = reader.Ok() && reader.Remaining() != 0;
    if (leftOver) {
        engine->System_Log("Saved profiles go on for %u bytes after the high scores; the player count may be damaged",
                           reader.Remaining());
        whole = false;
    }
    // A failed read or bytes left over both call for a second reading. If that fails too and bytes
    // were left over, the scores just read are dropped; in a file that ended early, the complete
    // score entries read so far stay. Even a successful recovery returns false, so the caller
    // learns of the damage.
    if ((!reader.Ok() || leftOver) && !RecoverPlayers(bytes, playersStart, count) && leftOver) {
        // What was read as the high scores were likely a player's bytes.
        engine->System_Log("The saved high scores cannot be told apart; the defaults are kept");
        ResetHighScores();
    }

    if (!m_currentName.empty() && m_players.empty()) {
        engine->System_Log("Saved profiles name the current player \"%s\" but hold no players; none is current",
                           Narrow(m_currentName).c_str());
        m_currentName.clear();
        whole = false;
    }
    // If the saved name is empty or matches no player, this lookup makes the first player current,
    // which is why the name is tested only afterwards.
    if (!m_players.empty()) LoadTutorialFlags(GetCurrentPlayer());
    if (!m_currentName.empty()) GetCurrentPlayer().ApplySettings();
    return whole;
}

bool CPlayerProfiles::ReadPlayers(QX::CFieldReader& reader, int count) {
    QX::CEngineRef engine;
    bool whole = count >= 0;
    const unsigned room = reader.Remaining() / kSmallestSavedPlayer;
    // The count is reported but not cut down: the loop below ends at the first read that fails,
    // and nothing is allocated from the count. A negative count runs no loop and only marks the
    // data as damaged.
    if (count > 0 && static_cast<unsigned>(count) > room) {
        engine->System_Log("Saved profiles claim %d players; the data holds at most %u", count, room);
        whole = false;
    }
    for (int i = 0; i < count; ++i) {
        std::wstring name;
        CPlayerRecord record;
        if (!reader.WString(name) || !record.Read(reader)) {
            engine->System_Log("Saved player %d of %d is cut short; the %d before it are kept", i + 1, count, i);
            return false;
        }
        // The call comes first in the condition, so later players are still added after one of
        // them had a fault.
        whole = AddSavedPlayer(i, std::move(name), record) && whole;
    }
    return whole;
}

// Returns false for anything that had to be corrected or dropped, though a player with corrected
// progress or volumes is still added. Only one without a name, or with a name already held, is
// left out.
bool CPlayerProfiles::AddSavedPlayer(int index, std::wstring name, CPlayerRecord record) {
    QX::CEngineRef engine;
    if (name.empty()) {
        engine->System_Log("Saved player %d has no name; it is skipped", index + 1);
        return false;
    }
    bool whole = true;
    // The saved values are copied before the clamp changes them, for the log message.
    const int stage = record.CurrentStage;
    const int level = record.LevelInStage;
    if (ClampProgress(record)) {
        engine->System_Log("Saved player \"%s\" is at stage %d, level %d, outside the game; now stage %d, level %d",
                           Narrow(name).c_str(), stage, level, record.CurrentStage, record.LevelInStage);
        whole = false;
    }
    const int music = record.MusicVolume;
    const int sound = record.SoundVolume;
    if (ClampVolumes(record)) {
        engine->System_Log(
            "Saved player \"%s\" has music volume %d and sound volume %d, outside 0 to 100; now %d "
            "and %d",
            Narrow(name).c_str(), music, sound, record.MusicVolume, record.SoundVolume);
        whole = false;
    }
    if (!m_players.try_emplace(name, record).second) {
        engine->System_Log("Saved player \"%s\" is listed twice; the first is kept", Narrow(name).c_str());
        whole = false;
    }
    return whole;
}

bool CPlayerProfiles::ReadHighScores(QX::CFieldReader& reader) {
    for (std::size_t i = 0; i < m_highScores.size(); ++i) {
        CHighScoreEntry entry;
        if (!reader.Int32BE(entry.Score) || !reader.WString(entry.Name)) {
            QX::CEngineRef engine;
            engine->System_Log("Saved high scores end after %u of %u entries; the rest keep their defaults",
                               static_cast<unsigned>(i), static_cast<unsigned>(m_highScores.size()));
            return false;
        }
        // Stored only when score and name were both read, so an entry cut in half keeps its
        // default as a whole.
        m_highScores[i] = std::move(entry);
    }
    return true;
}

// The players are read one by one until what follows them is exactly the
// high-score table and nothing after it; only a file of that form is taken,
// so a file merely cut short keeps what the first reading kept.
bool CPlayerProfiles::RecoverPlayers(const std::vector<std::uint8_t>& bytes, std::size_t start, int count) {
    // Players and scores are gathered in local lists, so every false return leaves the first
    // reading untouched.
    std::vector<std::pair<std::wstring, CPlayerRecord>> players;
    std::vector<CHighScoreEntry> scores(m_highScores.size());
    // Each pass first tries the score table at this position and, if that does not end exactly
    // with the data, reads one player and moves behind it. With a stored count of 1000 and three
    // real players, the fourth pass finds the table. When neither form fits, the search gives up.
    for (std::size_t at = start;;) {
        CByteSource tail(bytes, at);
        QX::CFieldReader tailReader(tail);
        bool isTable = true;
        for (CHighScoreEntry& entry : scores)
            isTable = isTable && tailReader.Int32BE(entry.Score) && tailReader.WString(entry.Name);
        if (isTable && tail.Remaining() == 0) break;
        // A new reader is needed, because the one that tried the table may have failed and would
        // then refuse every later read.
        QX::CFieldReader playerReader(tail.Restart(at));
        std::wstring name;
        CPlayerRecord record;
        if (!playerReader.WString(name) || !record.Read(playerReader)) return false;
        players.emplace_back(std::move(name), record);
        at = tail.Position();
    }
    // The count was right: the damage lies elsewhere.
    if (count >= 0 && players.size() == static_cast<std::size_t>(count)) return false;
    QX::CEngineRef engine;
    engine->System_Log(
        "Saved profiles give a player count of %d, but %u players stand before the high scores; all "
        "are kept",
        count, static_cast<unsigned>(players.size()));
    // The first reading is replaced, not added to, since with a wrong count it may have taken
    // score bytes for a player. The recovered players pass through the same checks as in a normal
    // load.
    m_players.clear();
    for (std::size_t i = 0; i < players.size(); ++i)
        AddSavedPlayer(static_cast<int>(i), std::move(players[i].first), players[i].second);
    m_highScores = std::move(scores);
    return true;
}

void CPlayerProfiles::ResetHighScores() {
    m_highScores.clear();
    for (const tagDefaultScore& entry : kDefaultHighScores) m_highScores.push_back({entry.score, entry.name});
}

// The profiles come from a service, so callers share one set of players and scores.
QX::THolder<CPlayerProfiles> GetPlayerProfiles() { return QX::TService<CPlayerProfiles>::Get(); }
