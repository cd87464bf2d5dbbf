// The typed-code listener: what completes the phrase, what breaks it, and
// what a completion does to the current player.
#include "game/data/CheatClass.h"

#include "tests/game/data/DataTestSupport.h"

namespace {

// Nineteen letters with z only at the front; the cases below rely on both.
constexpr const wchar_t* kPhrase = L"zorplemintquaskbeet";

class CheatClassTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        cheat = GetCheatClass();
    }
    void TearDown() override {
        // The test's own handle goes first, before the base class releases the services.
        cheat.Reset();
        DataTest::TearDown();
    }

    void Type(const std::wstring& text) {
        for (const wchar_t c : text) cheat->OnChar(c);
    }

    QX::THolder<CCheatClass> cheat;
};

struct TypedCase {
    const char* what;
    std::wstring typed;
    bool enabled;
};

// The flag toggles on each completion, so two phrases in a row end with it off. A mismatching
// letter is used up: in "z" plus the phrase, the second z breaks the match and the remaining
// "orple..." cannot start one.
std::vector<TypedCase> TypedCases() {
    const std::wstring phrase = kPhrase;
    return {
        {"the phrase", phrase, true},
        {"the phrase twice", phrase + phrase, false},
        {"after other letters", L"hello" + phrase, true},
        {"the first letter twice is a mismatch and no new start", L"z" + phrase, false},
        {"the first letter twice, then the phrase again", L"z" + phrase + phrase, true},
        {"an upper-case letter", L"Zorplemintquaskbeet", false},
        {"the phrase less its last letter", phrase.substr(0, 18), false},
        {"a broken phrase, then the whole one", L"zorplemX" + phrase, true},
        {"a mismatch that is the phrase's start is not retried", L"zorz" + phrase.substr(1), false},
    };
}

TEST_F(CheatClassTest, TypedCases) {
    store->AddPlayer(L"Ann");
    for (const TypedCase& c : TypedCases()) {
        // The handle is dropped and the service released before fetching it again, so neither the
        // flag nor a half-typed phrase carries into the next case.
        cheat.Reset();
        QX::TService<CCheatClass>::Release();
        cheat = GetCheatClass();
        Type(c.typed);
        EXPECT_EQ(cheat->CheatEnabled, c.enabled) << c.what;
    }
}

TEST_F(CheatClassTest, EachCompletionFillsTheCurrentPlayersProgress) {
    store->AddPlayer(L"Ann");
    CPlayerRecord& r = store->GetCurrentPlayer();
    r.TrophyMoney = 123;
    r.TrophyState[5] = kTrophyOwned;
    // Trophy 22 lies in the range 21 to 24 that completion resets to new, while 5 lies outside it
    // and must stay owned.
    r.TrophyState[22] = kTrophyOwned;
    Type(kPhrase);
    EXPECT_TRUE(cheat->CheatEnabled);
    EXPECT_EQ(r.CurrentStage, 7);
    EXPECT_EQ(r.LevelInStage, 4);
    EXPECT_EQ(r.RecipesLearned, 1000);
    EXPECT_FALSE(r.HelpBeforeFirstLevel);
    EXPECT_TRUE(r.LevelJustWon);
    // The count and the two edge checks together place the filled ranks at indexes 0 to 45.
    EXPECT_EQ(std::count(r.LevelRank.begin(), r.LevelRank.end(), 3), 46);
    EXPECT_EQ(r.LevelRank[45], 3);
    EXPECT_EQ(r.LevelRank[46], 0);
    for (int t = 21; t <= 24; ++t) EXPECT_EQ(r.TrophyState[t], kTrophyNew) << t;
    EXPECT_EQ(r.TrophyState[5], kTrophyOwned);
    EXPECT_EQ(r.TrophyMoney, 123);

    // A second completion switches the flag off and fills the record again.
    r.CurrentStage = 1;
    Type(kPhrase);
    EXPECT_FALSE(cheat->CheatEnabled);
    EXPECT_EQ(r.CurrentStage, 7);
}

TEST_F(CheatClassTest, WithoutACurrentPlayerOnlyTheFlagSwitches) {
    Type(kPhrase);
    EXPECT_TRUE(cheat->CheatEnabled);
    EXPECT_TRUE(store->GetPlayers().empty());
    // The missing player must be noticed before the store is asked for the current one, or this
    // line would be logged.
    EXPECT_FALSE(engine->HasLogLine("no players"));
}

}  // namespace
