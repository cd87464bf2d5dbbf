// The edit field with a font whose glyphs all advance 10 pixels and have no
// lower case, in a 45-pixel rectangle: the filters, the width and length
// limits, the editing keys with the cursor's place, and the focus.
#include <gtest/gtest.h>

#include "framework/app/shell/GameManager.h"
#include "tests/framework/app/ControlFixture.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;

class EditControlTest : public ControlTest {
protected:
    void Create(const std::string& name = "name", int maxLength = -1) {
        edit = screen->CreateEdit(name, maxLength);
        Show();
        journal.Watch(*edit);
    }
    static void Type(const std::wstring& text) {
        for (const wchar_t c : text) HGENS::GetGameManager()->FireChar(c);
    }
    std::wstring Shown() const { return edit->GetAnimation()->GetText("_text"); }
    int CursorX() const { return edit->GetCursorPosition().x; }
    void Key(int key) { Frame(5, 5, false, key); }

    THolder<HGENS::CEditControl> edit;
};

TEST_F(EditControlTest, ANewFieldHasTheFocusAndShowsASpace) {
    Create();
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_STREQ(edit->GetText(), L"");
    EXPECT_EQ(Shown(), L" ");
    EXPECT_EQ(edit->GetCursorPosition(), (TPoint<int>{100, 200}));
    Key(HGEK_BACKSPACE);
    Key(HGEK_DELETE);
    EXPECT_STREQ(edit->GetText(), L"");
    EXPECT_TRUE(journal.Take().empty());
}

struct TypingCase {
    const wchar_t* filter;
    const wchar_t* typed;
    const wchar_t* kept;
};

const TypingCase kTyping[] = {
    {L"*", L"AB1.", L"AB1."},
    {L"", L"A1", L"A1"},
    // Four glyphs are 40 pixels; a fifth would make 50, not under 45.
    {L"*", L"AAAAA", L"AAAA"},
    // Letters the font lacks come in as capitals; others it lacks are dropped.
    {L"*", L"ab", L"AB"},
    {L"*", L"\b\t\x00E9", L""},
    {L"$", L"A1b.", L"AB"},
    {L"$",
     L"\x00C9"
     L"A",
     L"A"},
    {L"#", L"A1B2", L"12"},
    {L"#$", L"A1", L"A"},
    {L"AB", L"ABCA", L"ABA"},
};

TEST_F(EditControlTest, TypingPassesTheFilterAndTheWidth) {
    Create();
    for (const TypingCase& c : kTyping) {
        SCOPED_TRACE(testing::Message() << "filter " << c.filter);
        edit->SetFilter(c.filter);
        edit->SetText(L"");
        Type(c.typed);
        EXPECT_STREQ(edit->GetText(), c.kept);
    }
}

TEST_F(EditControlTest, TheMaximumLengthHoldsForTypingAndSetText) {
    Create("name", 2);
    Type(L"ABC");
    EXPECT_STREQ(edit->GetText(), L"AB");
    edit->SetText(L"1x2345");
    // SetText keeps what passes, up to the maximum, without upper-casing.
    EXPECT_STREQ(edit->GetText(), L"12");
    EXPECT_EQ(edit->GetCursorIndex(), 0);
}

TEST_F(EditControlTest, KeysMoveTheCursorAndDelete) {
    Create();
    Type(L"ABC");
    EXPECT_EQ(journal.Take(), (Lines{"name text A", "name text AB", "name text ABC"}));
    EXPECT_EQ(CursorX(), 130);
    Key(HGEK_LEFT);
    EXPECT_EQ(CursorX(), 120);
    Type(L"D");
    EXPECT_STREQ(edit->GetText(), L"ABDC");
    EXPECT_EQ(edit->GetCursorIndex(), 3);
    // A held key's repeats move it on, one a frame.
    engine->PushKey(HGEK_LEFT, true, true);
    Frame(5, 5, false);
    EXPECT_EQ(edit->GetCursorIndex(), 2);
    engine->PushKey(HGEK_LEFT, true, true);
    Frame(5, 5, false);
    EXPECT_EQ(edit->GetCursorIndex(), 1);
    Key(HGEK_HOME);
    Key(HGEK_BACKSPACE);
    EXPECT_STREQ(edit->GetText(), L"ABDC");
    Key(HGEK_DELETE);
    EXPECT_STREQ(edit->GetText(), L"BDC");
    EXPECT_EQ(edit->GetCursorIndex(), 0);
    Key(HGEK_END);
    Key(HGEK_DELETE);
    Key(HGEK_RIGHT);
    EXPECT_EQ(edit->GetCursorIndex(), 3);
    Key(HGEK_BACKSPACE);
    EXPECT_STREQ(edit->GetText(), L"BD");
    EXPECT_EQ(CursorX(), 120);
}

TEST_F(EditControlTest, TheCursorFollowsACentredText) {
    Create("title");
    const int origin = CursorX();
    Type(L"AB");
    // before 20, total 20: 20 - 20 / 2.
    EXPECT_EQ(CursorX(), origin + 10);
    Type(L"C");
    EXPECT_EQ(CursorX(), origin + 15);
}

TEST_F(EditControlTest, APressElsewhereTakesTheFocusUntilTheFieldIsClicked) {
    Create();
    const auto cursor = HGENS::FirstHosted(edit->GetAnimation()->FindDrawable("_item_cursor"));
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->IsShown());
    Type(L"AB");
    Frame(5, 5, true);
    Frame(5, 5, false);
    EXPECT_FALSE(edit->IsFocused());
    EXPECT_FALSE(cursor->IsShown());
    Type(L"C");
    Key(HGEK_HOME);
    EXPECT_STREQ(edit->GetText(), L"AB");
    const TPoint<int> at = Centre(*edit);
    ClickAt(at.x, at.y);
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_TRUE(cursor->IsShown());
    EXPECT_EQ(edit->GetCursorIndex(), 0);
    Type(L"C");
    EXPECT_STREQ(edit->GetText(), L"CAB");

    // With keep-focus a press elsewhere changes nothing; a change of the
    // enabled flag still takes the focus.
    edit->m_keepFocus = true;
    Frame(5, 5, true);
    EXPECT_TRUE(edit->IsFocused());
    edit->SetEnabled(false);
    EXPECT_FALSE(edit->IsFocused());
}

TEST_F(EditControlTest, ADetachedFieldTakesNoMoreCharacters) {
    Create();
    screen->Destroy();
    Type(L"A");
    EXPECT_STREQ(edit->GetText(), L"");
    EXPECT_TRUE(HGENS::GetGameManager()->GetCharEvent().empty());
}

}  // namespace
}  // namespace QX::Testing
