// Tutorial rows shown once per player, the hint state the hint screen reads,
// the follow-up row, and the heroine's phrase balloons on the demo pack.
#include <string>
#include <vector>

#include "framework/app/shell/GameManager.h"
#include "framework/app/screens/ScreenAbstract.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/kitchen/Pers.h"
#include "game/level/talk/PhraseBalloons.h"
#include "tests/game/level/LevelFixture.h"

namespace leveltest {
namespace {

// The layouts the hint screen was opened with, in order.
std::vector<std::string> g_hintLayouts;

// Stands in for the real hint screen: it notes the layout it is asked to load and builds nothing,
// so tests can count and name the hints that were opened.
class CHintScreen : public QX::HGENS::CScreenAbstract {
public:
    CHintScreen() { m_popup = true; }
    void Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>&, const char*) override {
        g_hintLayouts.push_back(layout);
    }
    bool Update(const float&) override { return true; }
    void Begin() override {}
};

// Has the form RegisterScreen expects: the new screen is handed over through the holder, which
// then owns it.
void CreateHintScreen(QX::THolder<QX::IScreen>& screen) { screen = new CHintScreen(); }

class TutorialTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The list is global to these tests and would still hold the layouts of the previous one.
        g_hintLayouts.clear();
        QX::HGENS::GetGameManager()->RegisterScreen("HintScreen", &CreateHintScreen);
    }
    // Reads the flag kept with the player. TutorialTable has its own Due flag for the same row,
    // and the tests check that the two change together.
    bool RecordDue(int row) { return GetPlayerProfiles()->GetCurrentPlayer().TutorialDue[row]; }
};

TEST_F(TutorialTest, TheTableHoldsEighteenRowsInRecordOrder) {
    EXPECT_EQ(TutorialTable.size(), 18u);
    // Rows 14 and 15 have their keys the other way round, so a row's index can't be worked out
    // from the number in its key.
    EXPECT_EQ(TutorialTable[14].Key, "tutorials.tutorial_16");
    EXPECT_EQ(TutorialTable[15].Key, "tutorials.tutorial_15");
    EXPECT_EQ(TutorialTable[15].DeviceKey, "Devices.griddle");
    EXPECT_EQ(TutorialTable[9].NextRow, 10);
    for (const TutorialRow& row : TutorialTable) EXPECT_TRUE(row.Due) << row.Key;
}

TEST_F(TutorialTest, ADueRowIsShownOnceAndRecordedForThePlayer) {
    // Row 3 opens tutorial_4. Showing it clears the flag both in the table and in the player's
    // record.
    ShowTutorialAtRect(3, scene, {10, 20, 30, 40});
    EXPECT_EQ(g_hintLayouts, (std::vector<std::string>{"tutorials.tutorial_4"}));
    EXPECT_EQ(TutorialState.CurrentRow, 3);
    EXPECT_EQ(TutorialState.TargetRect.right, 30);
    EXPECT_TRUE(TutorialState.UseHintScreen);
    EXPECT_FALSE(TutorialTable[3].Due);
    EXPECT_FALSE(RecordDue(3));

    // The row is no longer due, so no second layout is opened.
    ShowTutorialAtRect(3, scene, {});
    EXPECT_EQ(g_hintLayouts.size(), 1u);

    // A row without the hint screen is only recorded.
    QX::AnimationHolder object = scene->CreateAnimation("lily.idle");
    // Row 1 still becomes the current row and keeps the object as its target, though the hint
    // screen isn't opened.
    ShowTutorialAtObject(1, scene, object);
    EXPECT_EQ(g_hintLayouts.size(), 1u);
    EXPECT_EQ(TutorialState.CurrentRow, 1);
    EXPECT_EQ(TutorialState.Target.Get(), object.Get());
    EXPECT_FALSE(RecordDue(1));
    // Clears the current row to -1 and releases the target object.
    ResetHintState();
    EXPECT_EQ(TutorialState.CurrentRow, -1);
    EXPECT_FALSE(TutorialState.Target);
}

TEST_F(TutorialTest, RowTenFollowsRowNineOnlyOnEscape) {
    ShowTutorialAtRect(9, scene, {});
    // Row 9 names row 10 as its NextRow, so this opens tutorial_11. The same call again opens
    // nothing more.
    ShowNextTutorial(scene);
    EXPECT_EQ(g_hintLayouts, (std::vector<std::string>{"tutorials.tutorial_10", "tutorials.tutorial_11"}));
    ShowNextTutorial(scene);
    EXPECT_EQ(g_hintLayouts.size(), 2u);

    // A player who has seen row 9 never gets row 10 through it.
    g_hintLayouts.clear();
    GetPlayerProfiles()->AddPlayer(L"Bob");
    GetPlayerProfiles()->SelectPlayer(L"Bob");
    // The table still holds the first player's flags, with rows 9 and 10 used up, until it is
    // loaded again for the selected player.
    LoadTutorialFlags();
    SetTutorialDone(9);
    ShowTutorialAtRect(3, scene, {});
    // Row 9 is already done, so this changes nothing and row 3 stays current. The call below
    // therefore has no way to row 10.
    ShowTutorialAtRect(9, scene, {});
    ShowNextTutorial(scene);
    EXPECT_EQ(g_hintLayouts, (std::vector<std::string>{"tutorials.tutorial_4"}));
    EXPECT_TRUE(TutorialTable[10].Due);
}

TEST_F(TutorialTest, TheFirstUseOfADeviceEndsItsRow) {
    ClearDeviceTutorial("Devices.griddle");
    EXPECT_FALSE(TutorialTable[15].Due);
    EXPECT_TRUE(TutorialTable[14].Due);
    EXPECT_FALSE(RecordDue(15));
    // No row due a change has this device, so the loop below finds row 15 as the one row that is
    // no longer due.
    ClearDeviceTutorial("Devices.oven");
    for (int row = 0; row < 18; ++row) EXPECT_EQ(TutorialTable[row].Due, row != 15) << row;
    // An empty name matches the first row without a device.
    ClearDeviceTutorial("");
    EXPECT_FALSE(TutorialTable[0].Due);
}

// Adds a field, a heroine and the balloons bound to both on top of the tutorial fixture.
class PhraseTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        field = FieldHolder(new CGameFieldBase());
        CreatePers(heroine, field);
        phrases.Bind(field, heroine, scene);
    }
    // Undoes SetUp in reverse: the balloon is hidden and the balloons released while the heroine,
    // field and scene they were bound to still exist.
    void TearDown() override {
        phrases.HideBalloon();
        phrases.Release();
        heroine->Detach();
        heroine.Reset();
        field.Reset();
        TutorialTest::TearDown();
    }
    std::wstring BalloonText() {
        const wchar_t* text = phrases.GetBalloon() ? phrases.GetBalloon()->GetText("_text") : nullptr;
        // A wstring can't be built from a null pointer, so a missing balloon or text becomes a
        // visible "(none)" that fails the comparison instead.
        return text ? text : L"(none)";
    }

    FieldHolder field;
    PersHolder heroine;
    PhraseBalloons phrases;
};

TEST_F(PhraseTest, TheDuePhraseTeachesItsRowThenTheFallbackAlternates) {
    // The number returned goes with the row the phrase teaches: row 1 is no longer due afterwards.
    EXPECT_EQ(phrases.ShowDue(), 1);
    EXPECT_FALSE(TutorialTable[1].Due);
    ASSERT_TRUE(phrases.GetBalloon());
    EXPECT_STREQ(phrases.GetBalloon()->GetName(), "baloon_3");
    EXPECT_EQ(phrases.GetBalloon()->GetLayer(), 10000);
    EXPECT_FLOAT_EQ(phrases.DisplayTime, -1.0f);
    // No second balloon while one is shown.
    EXPECT_EQ(phrases.ShowDue(), -1);

    std::vector<std::wstring> texts;
    // Four rounds are enough to see both texts twice and show that they take turns.
    for (int i = 0; i < 4; ++i) {
        phrases.HideBalloon();
        EXPECT_EQ(phrases.ShowDue(), 2);
        texts.push_back(BalloonText());
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Les clients attendent !", L"Au suivant !", L"Les clients attendent !",
                                                L"Au suivant !"}));
    EXPECT_FLOAT_EQ(phrases.DisplayTime, 1000.0f);
    // The fallback phrase doesn't use up row 2, which is why it can come back again and again.
    EXPECT_TRUE(TutorialTable[2].Due);

    // An enabled phrase whose row is due comes first.
    phrases.EnablePhrase(1);
    phrases.HideBalloon();
    EXPECT_EQ(phrases.ShowDue(), 3);
    EXPECT_FALSE(RecordDue(3));
}

TEST_F(PhraseTest, BalloonsArePickedByTheLinesOfTheirText) {
    struct Case {
        std::wstring text;
        int lines;
    };
    // Breaks are the two characters backslash and n. One at the very start or end adds no line,
    // and the count stops at 3, so four lines still give 3.
    const Case cases[] = {
        {L"one", 1},
        {L"one\\ntwo", 2},
        {L"a\\nb\\nc\\nd", 3},
        {L"at the end\\n", 1},
        {L"at the end\\nx", 2},
        {L"\\nfirst is not counted", 1},
        {L"\\nfirst\\nthen", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(CountBalloonLines(c.text), c.lines);
}

}  // namespace
}  // namespace leveltest
