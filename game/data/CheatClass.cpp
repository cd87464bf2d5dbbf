/*
 * Matches typed characters one by one against a stored phrase, with m_position as the index of the
 * next one expected. A full match flips the flag, rewinds the index and overwrites progress in the
 * current player's record.
 */
#include "game/data/CheatClass.h"

#include "framework/core/Service.h"
#include "game/data/PlayerProfiles.h"

namespace {

// The levels before the fourth level of stage 7.
constexpr int kRankedLevels = 46;
constexpr int kFilledStage = 7;
constexpr int kFilledLevelInStage = 4;
constexpr int kFilledRecipes = 1000;
constexpr int kFilledRank = 3;
constexpr int kFilledTrophies[] = {21, 22, 23, 24};

}  // namespace

void CCheatClass::OnChar(wchar_t character) {
    if (character != m_phrase[static_cast<std::size_t>(m_position)]) {
        m_position = 0;
        return;
    }
    if (++m_position < static_cast<int>(m_phrase.size())) return;
    CheatEnabled = !CheatEnabled;
    // Without the rewind the next character would be compared past the phrase's last one.
    m_position = 0;
    // Runs whichever way the flag went, so switching it off fills the record too.
    FillProgress();
}

void CCheatClass::FillProgress() {
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    if (profiles->GetCurrentName().empty()) return;
    CPlayerRecord& record = profiles->GetCurrentPlayer();
    // Covers ranks 0 to 45; later entries keep their values.
    for (int level = 0; level < kRankedLevels; ++level) record.LevelRank[static_cast<std::size_t>(level)] = kFilledRank;
    record.LevelInStage = kFilledLevelInStage;
    record.CurrentStage = kFilledStage;
    record.RecipesLearned = kFilledRecipes;
    record.HelpBeforeFirstLevel = false;
    for (const int trophy : kFilledTrophies) record.TrophyState[static_cast<std::size_t>(trophy)] = kTrophyNew;
    record.LevelJustWon = true;
}

QX::THolder<CCheatClass> GetCheatClass() { return QX::TService<CCheatClass>::Get(); }
