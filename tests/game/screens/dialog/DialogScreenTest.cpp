// The story dialog screen on the demo pack: the dialogs of the story played
// through with the buttons, the button states along a small script of its
// own, the choice and spending of the record's entry, and the balloon
// colours of the speakers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/shell/Keyset.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Sprite.h"
#include "framework/core/TextEncoding.h"
#include "framework/media/Resource.h"
#include "game/data/GameRandom.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Speech.h"
#include "game/screens/dialog/DialogScreen.h"
#include "tests/game/screens/MenuFixture.h"

namespace gamescreens {
namespace {

using QX::THolder;
using QX::IScreen;
using Kind = DialogStepKind;

// Frames of the fixture's 50 ms that a click, the layout's "_hide" and
// "_show" and the first characters of a line take.
constexpr int kAdvanceFrames = 16;

class DialogTest : public MenuTest {
protected:
    void LoadContent() override {
        ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
        LoadDescription();
    }
    void SetUp() override {
        MenuTest::SetUp();
        manager->RegisterScreen("DialogScreen", &CDialogScreen::Create);
        GetPlayerProfiles()->AddPlayer(L"Ann");
        Player().SelectedLevel = 1;
        QX::GetGameProperties()->SetInt("start_level_dialog", 0);
        CurrentMusic.clear();
    }
    void TearDown() override {
        CDialogScreen::SetScriptSource(nullptr);
        screen.Reset();
        MenuTest::TearDown();
    }

    static CPlayerRecord& Player() { return GetPlayerProfiles()->GetCurrentPlayer(); }

    struct CResultLog : QX::CRefCount {
        // What the flow's handler sees on the deactivated list.
        void OnDeactivated(THolder<IScreen> s) { results.push_back(s->GetResult()); }
        std::vector<std::string> results;
    };

    CDialogScreen* OpenScreen() {
        log = new CResultLog();
        screen = Open("DialogScreen", "dialog.dialog_screen");
        auto* dialogScreen = dynamic_cast<CDialogScreen*>(screen.Get());
        EXPECT_TRUE(dialogScreen);
        if (dialogScreen)
            screen->GetDeactivatedEvent().push_back(QX::MakeDelegate(log.Get(), &CResultLog::OnDeactivated));
        return dialogScreen;
    }
    // The dialog as the map table's intro entry, shown after a level.
    CDialogScreen* OpenDialog(int dialog) {
        Player().MapDialog[0] = dialog;
        return OpenScreen();
    }
    bool Ended() const { return !log->results.empty() && log->results.back() == "escape"; }

    // The pack's text for the key, as the screen shows it.
    static std::string PackText(const std::string& key) {
        const THolder<QX::IResource> resource = QX::HGENS::GetResource();
        const wchar_t* text = resource ? resource->GetText(key) : nullptr;
        return text ? QX::WideToUtf8(text) : std::string();
    }
    // Runs frames until the line being typed is complete, one character a frame.
    void TypeOut(const CDialogScreen& dialog) {
        for (int frame = 0; frame < 200 && !dialog.IsLineComplete(); ++frame) Frame();
    }

    bool Enabled(const char* button) const {
        const THolder<QX::HGENS::CBaseControl> control = screen->FindControl(button);
        return control && control->IsEnabled();
    }
    // "next skip ok", each 1 when enabled.
    std::string Buttons() const {
        return std::string(Enabled("next") ? "1" : "0") + (Enabled("skip") ? "1" : "0") + (Enabled("ok") ? "1" : "0");
    }

    static std::string DataName(const QX::AnimationHolder& animation) {
        return animation && animation->GetName() ? animation->GetName() : "-";
    }

    // What a waiting dialog shows: who speaks which line, who stands on
    // either side, and the final picture.
    static std::string Describe(const CDialogScreen& dialog) {
        const QX::AnimationHolder& balloon = dialog.GetBalloon();
        std::string side = "-";
        if (balloon) side = balloon->GetScale().x < 0.0f ? "R" : "L";
        std::string text = QX::WideToUtf8(dialog.GetFullText());
        if (text == " ") text = "_";
        return side + " " + text + " " + DataName(dialog.GetLeftCharacter()) + "/" +
               DataName(dialog.GetRightCharacter()) + (dialog.GetFinal() ? " " + DataName(dialog.GetFinal()) : "");
    }

    // Plays the open dialog to its end with "next", and "ok" once that is
    // the only way on: one entry per wait for the player.
    std::vector<std::string> PlayThrough(CDialogScreen* dialog, int limit = 60) {
        std::vector<std::string> waits;
        for (int frame = 0; frame < 4000 && waits.size() < static_cast<std::size_t>(limit); ++frame) {
            Frame();
            if (Ended()) break;
            if (dialog->GetStepTimer() > 0.0f || !dialog->IsLineComplete()) continue;
            const char* button = Enabled("next") ? "next" : Enabled("ok") ? "ok" : nullptr;
            if (!button) continue;
            waits.push_back(Describe(*dialog));
            Click(screen, button);
            RunFrames(kAdvanceFrames);
        }
        return waits;
    }

    std::vector<std::string> SoundsLoaded() const {
        std::vector<std::string> names;
        for (const auto& call : engine->Sounds().Calls(Engine::ESoundCall::StreamLoad)) names.push_back(call.name);
        return names;
    }

    THolder<IScreen> screen;
    THolder<CResultLog> log{new CResultLog()};
};

TEST_F(DialogTest, ThePackHoldsEveryPictureAndLineTheScriptNames) {
    std::vector<DialogStep> steps;
    BuildScript(steps);
    const THolder<QX::IResource> resource = QX::HGENS::GetResource();
    for (const DialogStep& step : steps) {
        if (step.Name.empty()) continue;
        SCOPED_TRACE(step.Name);
        if (step.Kind == Kind::Text) {
            EXPECT_NE(std::wstring(resource->GetText(step.Name)), L"");
        } else {
            EXPECT_TRUE(resource->GetAnimationDataByPath(step.Name));
        }
    }
    for (const char* name : {"dialog.dialog_baloon", "dialog.dialog_baloon_2", "dialog.blender_2"})
        EXPECT_TRUE(resource->GetAnimationDataByPath(name)) << name;

    CDialogScreen* dialog = OpenDialog(-1);
    ASSERT_TRUE(dialog);
    const QX::AnimationHolder layout = screen->GetAnimation();
    ASSERT_TRUE(layout);
    for (const char* part : {"_phone", "_border", "_left_blender", "_right_blender", "_text", "_baloon_place",
                             "_pers_place_left", "_pers_place_right"})
        EXPECT_TRUE(layout->FindDrawable(part)) << part;
    for (const char* button : {"next", "skip", "ok"}) EXPECT_TRUE(screen->FindControl(button)) << button;
    EXPECT_TRUE(dialog->GetPhone());
    EXPECT_TRUE(dialog->GetBorder());
}

// Each with its characters, balloons and pictures found, every speaker with
// a balloon colour of its own.
TEST_F(DialogTest, EveryDialogPlaysToItsEndOnThePack) {
    std::vector<DialogStep> steps;
    BuildScript(steps);
    std::vector<int> dialogs;
    for (const DialogStep& step : steps)
        if (dialogs.empty() || dialogs.back() != step.Dialog) dialogs.push_back(step.Dialog);
    ClearLog();
    for (int number : dialogs) {
        SCOPED_TRACE(number);
        CDialogScreen* dialog = OpenDialog(number);
        ASSERT_TRUE(dialog);
        PlayThrough(dialog, 100);
        EXPECT_TRUE(Ended());
        // The advance that found the dialog over took the next dialog's first step, unplayed.
        const auto end = std::find_if(steps.begin(), steps.end(), [number](const DialogStep& s) { return s.Dialog > number; });
        EXPECT_EQ(dialog->GetNextStep(), static_cast<int>(end - steps.begin()) + (end == steps.end() ? 0 : 1));
        manager->DestroyAllScreens();
        screen.Reset();
    }
    EXPECT_EQ(CountLogged("[W] DIALOG"), 0);
}

TEST_F(DialogTest, TheIntroRingsThePhoneBeforeTheScreenSplits) {
    CDialogScreen* dialog = OpenDialog(0);
    ASSERT_TRUE(dialog);
    // Spent at once, whether watched or skipped.
    EXPECT_EQ(Player().MapDialog[0], -1);
    EXPECT_EQ(dialog->GetCurrentDialog(), 0);
    ASSERT_TRUE(dialog->GetBackground()->GetLeftBackground());
    EXPECT_STREQ(dialog->GetBackground()->GetLeftBackground()->GetName(), "trofy_dialog");
    EXPECT_FALSE(dialog->GetBackground()->GetRightBackground());
    ASSERT_TRUE(dialog->GetBorder());
    EXPECT_FALSE(dialog->GetBorder()->IsShown());

    TypeOut(*dialog);
    Click(screen, "next");
    RunFrames(kAdvanceFrames);
    TypeOut(*dialog);
    Click(screen, "next");
    RunFrames(kAdvanceFrames);
    // The phone rings: the buttons wait, the step comes by itself.
    EXPECT_GT(dialog->GetStepTimer(), 0.0f);
    EXPECT_EQ(Buttons(), "000");
    EXPECT_FALSE(dialog->GetBackground()->GetRightBackground());
    RunFrames(80);
    EXPECT_EQ(dialog->GetStepTimer(), 0.0f);
    ASSERT_TRUE(dialog->GetBackground()->GetRightBackground());
    EXPECT_STREQ(dialog->GetBackground()->GetRightBackground()->GetName(), "background");
    EXPECT_TRUE(dialog->GetBorder()->IsShown());
    EXPECT_EQ(CurrentMusic, "music_1");
    EXPECT_EQ(Describe(*dialog), "L " + PackText("level_0_3") + " pers_lili/pers_jo");

    const std::vector<std::string> sounds = SoundsLoaded();
    for (const char* sound : {"Sound\\story_fadein.ogg", "Sound\\story_phone.ogg"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound), sounds.end()) << sound;
    EXPECT_EQ(PlayThrough(dialog), (std::vector<std::string>{"L " + PackText("level_0_3") + " pers_lili/pers_jo",
                                                             "R " + PackText("level_0_4") + " pers_lili/pers_jo"}));
    EXPECT_EQ(Take(), (std::vector<std::string>(4, "DialogScreen continue")));
    EXPECT_EQ(log->results, (std::vector<std::string>{"continue", "continue", "continue", "continue", "escape"}));
}

TEST_F(DialogTest, DialogsOfTheStoryPlayTheirStepsInOrder) {
    struct Case {
        int dialog;
        std::vector<std::string> waits;
    };
    const std::vector<std::string> eight = [] {
        std::vector<std::string> w;
        for (int line = 1; line <= 9; ++line)
            w.push_back(std::string(line % 2 ? "R" : "L") + " " + PackText("level_8_" + std::to_string(line)) +
                        " pers_lili/pers_andy");
        // The blender, the trophy room on both halves, the heroine anew.
        w.push_back("L " + PackText("level_9_1") + " pers_lili/-");
        for (int line = 2; line <= 8; ++line)
            w.push_back(std::string(line % 2 ? "R" : "L") + " " + PackText("level_9_" + std::to_string(line)) +
                        " pers_lili/pers_enrique");
        return w;
    }();
    const std::vector<std::string> twentyFour = [] {
        std::vector<std::string> w;
        for (int line = 1; line <= 7; ++line)
            w.push_back(std::string(line % 2 ? "R" : "L") + " " + PackText("level_24_" + std::to_string(line)) +
                        " pers_lili/pers_vinsent");
        // The partner leaves: the text is cleared, and the heroine speaks alone.
        w.push_back("L " + PackText("level_24_8") + " pers_lili/-");
        return w;
    }();
    const std::vector<std::string> last = [] {
        std::vector<std::string> w;
        for (int line = 18; line <= 22; ++line)
            w.push_back(std::string(line % 2 ? "L" : "R") + " " + PackText("level_28_" + std::to_string(line)) +
                        " pers_lili/pers_henry_2");
        w.push_back("- _ pers_lili/pers_henry_3");
        w.push_back("- _ pers_lili/pers_henry_2 final_back");
        w.push_back("L " + PackText("final_1") + " pers_lili/pers_henry_2");
        w.push_back("- _ pers_lili/last_baloon");
        w.push_back("- _ pers_lili/last_baloon final_screen");
        return w;
    }();
    const Case kCases[] = {{8, eight}, {24, twentyFour}, {63, last}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dialog);
        CDialogScreen* dialog = OpenDialog(c.dialog);
        ASSERT_TRUE(dialog);
        RunFrames(4);
        EXPECT_EQ(PlayThrough(dialog), c.waits);
        EXPECT_TRUE(Ended());
        EXPECT_EQ(Take(), std::vector<std::string>(c.waits.size(), "DialogScreen continue"));
        EXPECT_EQ(Player().MapDialog[0], -1);
        manager->DestroyAllScreens();
        screen.Reset();
    }
}

TEST_F(DialogTest, TheLastDialogEndsWithAClickOnItsFinalPicture) {
    CDialogScreen* dialog = OpenDialog(63);
    ASSERT_TRUE(dialog);
    // Every step but the last, then a click anywhere.
    PlayThrough(dialog, 9);
    ASSERT_TRUE(dialog->GetFinal());
    EXPECT_STREQ(dialog->GetFinal()->GetName(), "final_screen");
    EXPECT_TRUE(dialog->IsLastStepReached());
    EXPECT_EQ(Buttons(), "001");
    // The left button anywhere, as the keyset reports it.
    Press(QX::KEY_LBUTTON);
    RunFrames(kAdvanceFrames);
    // The deactivated list sees the advance that found no step, then the end.
    ASSERT_GE(log->results.size(), 2u);
    EXPECT_EQ(log->results[log->results.size() - 2], "continue");
    EXPECT_EQ(log->results.back(), "escape");
}

// ---- a script of the test's own ----

int SmallScript(std::vector<DialogStep>& steps) {
    const std::vector<DialogStep> script = {
        {true, Kind::Background, "back_2.background", 6},
        {true, Kind::Background, "back_2.background", 7},
        {true, Kind::Character, "dialog.pers_lili", 7},
        {true, Kind::Text, "level_0_1", 7},
        {true, Kind::Phone, "", 7},
        {false, Kind::Background, "back_3.background", 7},
        {false, Kind::Character, "dialog.pers_jo", 7},
        {false, Kind::Text, "level_0_2", 7},
        {true, Kind::Blender, "", 7},
        {true, Kind::Text, "level_0_3", 7},
        {true, Kind::Background, "back_2.background", 8},
    };
    steps.insert(steps.end(), script.begin(), script.end());
    return 9;
}

TEST_F(DialogTest, TheButtonsFollowTheLinesThePhoneAndTheLastStep) {
    CDialogScreen::SetScriptSource(&SmallScript);
    CDialogScreen* dialog = OpenDialog(7);
    ASSERT_TRUE(dialog);
    // At the first line: all three wait for the line to be typed.
    EXPECT_EQ(Buttons(), "000");
    EXPECT_EQ(dialog->GetNextStep(), 4);
    TypeOut(*dialog);
    EXPECT_EQ(QX::WideToUtf8(dialog->GetShownText()), PackText("level_0_1"));
    EXPECT_EQ(Buttons(), "110");

    // The phone disables "next" and "skip" until its time is up.
    Click(screen, "next");
    RunFrames(kAdvanceFrames);
    EXPECT_EQ(Buttons(), "000");
    RunFrames(80);
    EXPECT_EQ(dialog->GetNextStep(), 8);
    TypeOut(*dialog);
    EXPECT_EQ(Buttons(), "110");

    // The blender leaves them as the line before it left them.
    Click(screen, "next");
    for (int i = 0; i < 20 && dialog->GetStepTimer() == 0.0f; ++i) Frame();
    ASSERT_GT(dialog->GetStepTimer(), 0.0f);
    EXPECT_EQ(Buttons(), "110");
    for (int i = 0; i < 20 && dialog->GetStepTimer() > 0.0f; ++i) Frame();
    // The last step is a line: "ok" only once it is typed.
    EXPECT_TRUE(dialog->IsLastStepReached());
    EXPECT_EQ(Buttons(), "000");
    TypeOut(*dialog);
    EXPECT_EQ(Buttons(), "001");
    EXPECT_EQ(dialog->GetNextStep(), 10);

    Click(screen, "ok");
    RunFrames(kAdvanceFrames);
    EXPECT_EQ(log->results, (std::vector<std::string>{"continue", "continue", "continue", "escape"}));
    // The step of the next dialog was never played.
    EXPECT_EQ(dialog->GetBackground()->GetRightBackground()->GetName(), std::string("background"));
}

TEST_F(DialogTest, EscapeEndsTheDialogWhileThePhoneRings) {
    CDialogScreen::SetScriptSource(&SmallScript);
    CDialogScreen* dialog = OpenDialog(7);
    ASSERT_TRUE(dialog);
    TypeOut(*dialog);
    Click(screen, "next");
    RunFrames(kAdvanceFrames);
    ASSERT_GT(dialog->GetStepTimer(), 0.0f);
    Press(QX::KEY_ESCAPE);
    RunFrames(8);
    EXPECT_EQ(Take(), (std::vector<std::string>{"DialogScreen continue", "DialogScreen escape"}));
    EXPECT_EQ(log->results, (std::vector<std::string>{"continue", "escape"}));
}

TEST_F(DialogTest, TheRecordsEntryChoosesTheDialogAndIsSpent) {
    struct Case {
        const char* what;
        int startLevelDialog;
        int selectedLevel;
        int expectedDialog;
    };
    // Level 5 has the bonus dialog 36 before it and dialog 3 after level 5.
    const Case kCases[] = {
        {"before a level", 1, 5, 36},
        {"after a level", 0, 6, 3},
        {"no dialog for the level", 0, 3, -1},
        {"a level before the first has no map entry", 0, 0, -1},
        {"past the last level", 1, 51, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CPlayerRecord& record = Player();
        record.Reset();
        record.SelectedLevel = c.selectedLevel;
        const CPlayerRecord before = record;
        QX::GetGameProperties()->SetInt("start_level_dialog", c.startLevelDialog);
        ClearLog();
        CDialogScreen* dialog = OpenScreen();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->GetCurrentDialog(), c.expectedDialog);
        CPlayerRecord expected = before;
        if (c.expectedDialog != -1) {
            (c.startLevelDialog == 1 ? expected.LevelStartDialog[static_cast<std::size_t>(c.selectedLevel)]
                                     : expected.MapDialog[static_cast<std::size_t>(c.selectedLevel - 1)]) = -1;
        }
        EXPECT_EQ(Player().MapDialog, expected.MapDialog);
        EXPECT_EQ(Player().LevelStartDialog, expected.LevelStartDialog);
        if (c.expectedDialog == -1) {
            // Nothing plays; "next" ends the screen at once.
            EXPECT_EQ(Buttons(), "110");
            RunFrames(kAdvanceFrames);
            Click(screen, "next");
            RunFrames(kAdvanceFrames);
            EXPECT_EQ(log->results, (std::vector<std::string>{"continue", "escape"}));
            if (c.selectedLevel == 0 || c.selectedLevel == 51) {
                EXPECT_EQ(CountLogged("[W] DIALOG no "), 1);
            }
        }
        manager->DestroyAllScreens();
        screen.Reset();
        Take();
    }
}

TEST_F(DialogTest, ALineTypesOneCharacterAFrameAndNoFasterThanEveryTenMs) {
    CDialogScreen::SetScriptSource(&SmallScript);
    CDialogScreen* dialog = OpenDialog(7);
    ASSERT_TRUE(dialog);
    struct Step {
        float ms;
        int frames;
        std::size_t shown;
    };
    // 5 ms frames reach past 10 ms every third frame; longer ones add one each.
    const Step kSteps[] = {{5.0f, 2, 0}, {5.0f, 1, 1}, {5.0f, 6, 3}, {50.0f, 3, 6}, {200.0f, 3, 9}};
    for (const Step& step : kSteps) {
        for (int i = 0; i < step.frames; ++i) Frame(step.ms);
        EXPECT_EQ(dialog->GetShownText().size(), step.shown) << step.ms;
    }
    const std::wstring& full = dialog->GetFullText();
    ASSERT_EQ(QX::WideToUtf8(full), PackText("level_0_1"));
    ASSERT_GT(full.size(), 9u);
    EXPECT_EQ(dialog->GetShownText(), full.substr(0, 9));
    for (std::size_t shown = 10; shown <= full.size(); ++shown) {
        Frame(50.0f);
        EXPECT_EQ(dialog->GetShownText().size(), shown);
    }
    EXPECT_EQ(dialog->GetShownText(), full);
    EXPECT_FALSE(dialog->IsLineComplete());
    Frame(50.0f);
    EXPECT_TRUE(dialog->IsLineComplete());
}

TEST_F(DialogTest, TheHeroineBlinksOnlyOnceHerShowHasPlayed) {
    SeedGameRandom(7);
    CDialogScreen* dialog = OpenDialog(1);
    ASSERT_TRUE(dialog);
    const QX::AnimationHolder heroine = dialog->GetLeftCharacter();
    ASSERT_TRUE(heroine);
    // Her "_show" starts at 0 and her "_blink" at 400 ms of her animation.
    RunFrames(100);
    EXPECT_EQ(heroine->GetStartTime(), 0.0f);
    RunFrames(90);
    EXPECT_EQ(heroine->GetStartTime(), 400.0f);
}

int ColourScript(std::vector<DialogStep>& steps) {
    const std::vector<DialogStep> script = {
        {true, Kind::Background, "back_2.background", 1},
        {true, Kind::Character, "dialog.pers_lili", 1},
        {false, Kind::Character, "dialog.pers_jo", 1},
        {true, Kind::Text, "level_0_1", 1},
        {false, Kind::Text, "level_0_2", 1},
        // A character the colour table does not know.
        {false, Kind::Character, "dialog.final_back", 1},
        {false, Kind::Text, "level_0_3", 1},
        {true, Kind::BalloonStyle, "", 1},
        {true, Kind::Text, "level_0_4", 1},
        {true, Kind::Text, "level_1_1", 1},
    };
    steps.insert(steps.end(), script.begin(), script.end());
    return 2;
}

TEST_F(DialogTest, BalloonsTakeTheSpeakersColourAndSide) {
    CDialogScreen::SetScriptSource(&ColourScript);
    CDialogScreen* dialog = OpenDialog(1);
    ASSERT_TRUE(dialog);
    struct Expect {
        const char* balloon;
        float scaleX;
        std::uint32_t colour;
    };
    const Expect kLines[] = {
        {"dialog_baloon", 1.0f, 0xFFFFFFFF},
        {"dialog_baloon", -1.0f, 0xFFF8F7A4},
        {"dialog_baloon", -1.0f, 0xFFFFFFFF},
        {"dialog_baloon_2", 1.0f, 0xFFFFFFFF},
        {"dialog_baloon", 1.0f, 0xFFFFFFFF},
    };
    for (const Expect& line : kLines) {
        SCOPED_TRACE(QX::WideToUtf8(dialog->GetFullText()));
        const QX::AnimationHolder& balloon = dialog->GetBalloon();
        ASSERT_TRUE(balloon);
        EXPECT_STREQ(balloon->GetName(), line.balloon);
        EXPECT_EQ(balloon->GetScale().x, line.scaleX);
        for (int i = 0; i < 2; ++i) {
            const QX::TSmartIPtr<QX::ISprite, QX::IID_ISprite> sprite(balloon->GetDrawable(i));
            ASSERT_TRUE(sprite);
            // The alpha is the balloon's opacity as it fades in.
            EXPECT_EQ(sprite->GetColor() & 0xFFFFFFu, line.colour & 0xFFFFFFu) << i;
        }
        TypeOut(*dialog);
        Click(screen, Enabled("next") ? "next" : "ok");
        RunFrames(kAdvanceFrames);
    }
    EXPECT_EQ(CountLogged("[W] DIALOG no balloon colour for \"final_back\""), 1);
}

}  // namespace
}  // namespace gamescreens

namespace gamescreens {
namespace {

// The trophy room's picture for the dialogs, with three places, and the
// furnishings of the starting room and of the first two shop items.
class DialogTrofyTest : public DialogTest {
protected:
    void LoadContent() override {
        std::string s = "r.CreateModule(\"trofyroom\");";
        const auto animation = [&s](const std::string& name) {
            s += "r.CreateAnimationData(\"" + name + "\"); r.AddNamedPart(\"_idle\", 0, 1000, 0);";
        };
        animation("trofy_dialog");
        for (const char* place : {"_glas", "_table", "_floor"})
            s += std::string("r.CreateSpriteObjectData(\"") + place + "\");";
        for (const char* item : {"glas_bad", "glas", "table_1", "floor_bad", "floor"}) animation(item);
        LoadScript(s);
    }
};

int TrofyScript(std::vector<DialogStep>& steps) {
    steps.push_back({true, Kind::Background, "trofyroom.trofy_dialog", 3});
    steps.push_back({false, Kind::Background, "trofyroom.trofy_dialog", 3});
    steps.push_back({true, Kind::Text, "level_0_1", 3});
    return 4;
}

TEST_F(DialogTrofyTest, TheTrophyRoomShowsWhatThePlayerOwns) {
    CDialogScreen::SetScriptSource(&TrofyScript);
    // The first shop item, the new floor, is owned; the second, the new
    // window, is not.
    Player().TrophyState[1] = kTrophyOwned;
    CDialogScreen* dialog = OpenDialog(3);
    ASSERT_TRUE(dialog);
    struct Place {
        const char* part;
        std::vector<std::string> hosted;
    };
    const Place kPlaces[] = {{"_glas", {"glas_bad"}}, {"_table", {"table_1"}}, {"_floor", {"floor"}}};
    for (const QX::AnimationHolder& picture :
         {dialog->GetBackground()->GetLeftBackground(), dialog->GetBackground()->GetRightBackground()}) {
        ASSERT_TRUE(picture);
        for (const Place& place : kPlaces) {
            SCOPED_TRACE(place.part);
            const QX::HostHolder host(picture->FindDrawable(place.part));
            ASSERT_TRUE(host);
            std::vector<std::string> hosted;
            for (int i = 0; const QX::HostedHolder item = host->GetSubstituted(i); ++i) hosted.push_back(item->GetName());
            EXPECT_EQ(hosted, place.hosted);
        }
    }
}

}  // namespace
}  // namespace gamescreens
