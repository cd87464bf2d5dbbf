// The change-player screen on the profile store: the sorted list, new names,
// deletions answered yes and no, and the choice made on leaving.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/app/shell/Keyset.h"
#include "framework/app/controls/ListBoxControl.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/menus/VeskChangePlayerScreen.h"
#include "tests/game/screens/MenuFixture.h"

namespace gamescreens {
namespace {

using QX::THolder;
using QX::IScreen;

class ChangePlayerTest : public MenuTest {
protected:
    THolder<IScreen> OpenList(const std::vector<std::wstring>& players, const std::wstring& current) {
        const THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
        for (const std::wstring& name : players) profiles->AddPlayer(name);
        profiles->SelectPlayer(current);
        screen = Open("VeskChangePlayerScreen", "main_menu.changeplayer_screen");
        list = dynamic_cast<CVeskChangePlayerScreen*>(screen.Get())->GetListBox();
        RunUntilActive();
        return screen;
    }
    std::vector<std::wstring> Rows() const { return {list->m_entries.begin(), list->m_entries.end()}; }
    void AddName(const std::wstring& name) {
        Click(screen, "new");
        RunFrames(2);
        ASSERT_EQ(manager->GetTopScreen()->GetName(), "new_player_screen");
        SetNameToEnter(name);
        RunUntilActive();
        Press(QX::KEY_ENTER);
        RunFrames(4);
    }
    // Selects the row, clicks "remove" and answers the question.
    void Remove(int row, bool yes) {
        list->SetSelection(row);
        Click(screen, "remove");
        RunFrames(2);
        ASSERT_EQ(manager->GetTopScreen()->GetName(), "confirm_screen");
        RunUntilActive();
        Press(yes ? QX::KEY_ENTER : QX::KEY_ESCAPE);
        RunFrames(8);
    }
    const std::wstring& Current() const { return GetPlayerProfiles()->GetCurrentName(); }

    THolder<IScreen> screen;
    THolder<QX::HGENS::CListBoxControl> list;
};

TEST_F(ChangePlayerTest, NamesAreSortedByCodeUnitsAndNewNamesAddedOnce) {
    // U+FF21 sorts after U+1F600 in UTF-16 (a surrogate pair starts D8..).
    OpenList({L"bea", L"Ann", L"Zed", L"\uFF21", L"\U0001F600"}, L"Zed");
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Ann", L"Zed", L"bea", L"\U0001F600", L"\uFF21"}));
    EXPECT_EQ(list->m_selection, 1);

    // Trailing spaces go; a name of spaces only is a cancelled entry.
    AddName(L"Cy  ");
    EXPECT_EQ(Current(), L"Cy");
    EXPECT_EQ(list->m_entries[static_cast<std::size_t>(list->m_selection)], L"Cy");
    AddName(L"   ");
    EXPECT_EQ(GetPlayerProfiles()->GetPlayers().size(), 6u);
    EXPECT_EQ(Current(), L"Cy");

    // A name that exists is refused with the message box and selected.
    AddName(L"Ann");
    EXPECT_EQ(manager->GetTopScreen()->GetName(), "CreditsScreen");
    EXPECT_EQ(list->m_selection, 0);
    EXPECT_EQ(GetPlayerProfiles()->GetPlayers().size(), 6u);
    RunUntilActive();
    Press(QX::KEY_ENTER);
    RunFrames(4);
    EXPECT_EQ(manager->GetTopScreen().Get(), screen.Get());
    // Another capitalisation is another player.
    AddName(L"ann");
    EXPECT_EQ(GetPlayerProfiles()->GetPlayers().size(), 7u);
}

TEST_F(ChangePlayerTest, DeletionsMoveTheSelectionAndLeavingSavesTheChoice) {
    OpenList({L"Ann", L"Bob", L"Cy", L"Dee"}, L"Dee");
    Remove(0, true);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Bob", L"Cy", L"Dee"}));
    EXPECT_EQ(list->m_selection, 0);
    EXPECT_EQ(Current(), L"Bob");
    Remove(2, true);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Bob", L"Cy"}));
    EXPECT_EQ(list->m_selection, 1);
    EXPECT_EQ(Current(), L"Cy");
    // Declined: the remembered row comes back.
    Remove(0, false);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(list->m_selection, 1);

    // The last players go; leaving then chooses nobody.
    Remove(0, true);
    Remove(0, true);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(screen->FindControl("ok")->IsEnabled());
    manager->DestroyAllScreens();
    EXPECT_EQ(Current(), L"");
    EXPECT_TRUE(GetPlayerProfiles()->GetPlayers().empty());
}

TEST_F(ChangePlayerTest, LeavingMakesTheSelectedPlayerCurrent) {
    OpenList({L"Ann", L"Bob"}, L"Ann");
    list->SetSelection(1);
    Press(QX::KEY_ESCAPE);
    RunFrames(4);
    EXPECT_EQ(Take(), std::vector<std::string>{"VeskChangePlayerScreen back"});
    EXPECT_EQ(Current(), L"Bob");
    // Asked for at once, and on the disk once the save is finished.
    manager->WaitForSaves();
    int settings = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ByteCodeFolder()))
        settings += entry.path().filename() == "Setting";
    EXPECT_EQ(settings, 1) << testing::PrintToString(LogLines());
}

}  // namespace
}  // namespace gamescreens
