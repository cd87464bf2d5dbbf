#pragma once
// The profile store: every player's record by name, the current player, the
// eight best final scores and the tables of the bonus levels. The current
// player's settings are the live ones: selecting and loading a player make
// them live, selecting another and saving take them back into the record.

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/DataStream.h"
#include "framework/core/Holder.h"
#include "game/data/PlayerRecord.h"

namespace QX {
class CFieldReader;
}

struct CHighScoreEntry {
    int Score = 0;
    std::wstring Name;
};

// The trophy room's item prices, item i for trophy i. The room builds its
// catalogue for this and may mark the initial room owned in the current
// record while it does. With no source set there are no prices.
using TTrofyPrices = std::vector<int> (*)();
void SetTrofyPriceSource(TTrofyPrices source);

// Copies a record's due tutorials into the tutorial table of the level play.
using TTutorialFlagsLoader = void (*)(const std::array<bool, kTutorialCount>& due);
void SetTutorialFlagsLoader(TTutorialFlagsLoader loader);

class CPlayerProfiles : public QX::CRefCount {
public:
    // Listed in name order, which does not change while the table does not.
    using TPlayers = std::map<std::wstring, CPlayerRecord>;

    static constexpr int kVersion = 36;

    CPlayerProfiles();

    // The current player's record; when the current name names no player,
    // the first player is selected first. Valid until that player is removed.
    CPlayerRecord& GetCurrentPlayer();
    void SelectPlayer(const std::wstring& name);
    // A new record under a new, non-empty name; made current when no player is.
    void AddPlayer(const std::wstring& name);
    // The number of players erased, 0 or 1; the current name is left alone.
    int RemovePlayer(const std::wstring& name);
    // What the change-player screen does after removing the current player.
    void ClearCurrentName() { m_currentName.clear(); }

    // The global number of the current player's progress level.
    int GetLevelNumber();
    // The dialogs for the chosen level; -1 for none.
    int GetMapDialog();
    int GetLevelStartDialog();
    // The chosen level's bonus kind (0 for a normal level) and bonus number (-1).
    int GetBonusKind();
    int GetBonusNumber();
    bool HasTrophyNews();
    // After the progress level was won for the first time.
    void AdvanceLevel();
    void UpdateMilestoneTrophies();
    // Trophy money and the price of every trophy owned.
    int GetFinalScore();
    // Enters the final score in front of the first entry not above it; false
    // when it is below all eight.
    bool AddHighScore();

    // The block behind the version in the settings file.
    void Save(QX::COutputStream& sink);
    // Keeps every player that reads whole, and logs what it drops or mends;
    // false when anything was dropped or mended.
    bool Load(QX::CInputStream& source);

    const TPlayers& GetPlayers() const { return m_players; }
    const std::vector<CHighScoreEntry>& GetHighScores() const { return m_highScores; }
    const std::wstring& GetCurrentName() const { return m_currentName; }

private:
    bool ReadPlayers(QX::CFieldReader& reader, int count);
    // Checks and mends one saved player and adds it; false when it was mended or dropped.
    bool AddSavedPlayer(int index, std::wstring name, CPlayerRecord record);
    bool ReadHighScores(QX::CFieldReader& reader);
    // Reads the players past a damaged count, when the file's form allows it;
    // false when it does not.
    bool RecoverPlayers(const std::vector<std::uint8_t>& bytes, std::size_t start, int count);
    void ResetHighScores();

    TPlayers m_players;
    std::vector<CHighScoreEntry> m_highScores;
    std::unordered_map<int, int> m_bonusKindByLevel;
    std::unordered_map<int, int> m_bonusNumberByLevel;
    std::wstring m_currentName;
    // Answers a request for the current record while there are no players.
    CPlayerRecord m_noPlayer;
};

// The store, a program-wide service.
QX::THolder<CPlayerProfiles> GetPlayerProfiles();
