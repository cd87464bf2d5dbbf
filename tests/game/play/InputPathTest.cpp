// Scripted input reaches the running program as a person's would, on either
// engine: the pointer in the game's coordinates, held keys, typed text, and
// the control keys as characters too.
#include <gtest/gtest.h>

#include <string>

#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/Delegate.h"
#include "tests/support/ProgramRun.h"

namespace {

std::wstring g_typed;

void OnChar(wchar_t c) { g_typed.push_back(c); }

TEST(ScriptedRun, PointerKeysAndTextReachTheProgram) {
    g_typed.clear();
    QX::Testing::CProgramRun program;
    QX::Testing::CInputScript script;
    script.TimeLimit(3000)
        .At(100)
        .MoveMouse(123, 456)
        .KeyDown(HGEK_SHIFT)
        .At(200)
        .KeyUp(HGEK_SHIFT)
        .Type("Ann \xC3\xA9")
        .Press(HGEK_BACKSPACE)
        .Press(HGEK_ENTER)
        .Wait(100)
        .Press(HGEK_ESCAPE)
        .Wait(200)
        .Close()
        .WaitForLog("Create screen \"confirm_screen\"", 2000)
        .Wait(600)
        .Press(HGEK_ENTER);
    bool pointerSeen = false, shiftHeld = false, shiftReleased = false;
    program.SetFrameObserver([&](int frame) {
        if (frame == 0) QX::HGENS::GetGameManager()->GetCharEvent().push_back(QX::MakeDelegate(&OnChar));
        HGE* hge = hgeCreate(HGE_VERSION);
        // Frame 5 took the input of 100 ms in; the program's mouse follows in its frame.
        if (frame == 7) {
            const auto mouse = QX::GetMouse();
            pointerSeen = mouse->m_x == 123 && mouse->m_y == 456;
            shiftHeld = hge->Input_GetKeyState(HGEK_SHIFT);
        }
        if (frame == 12) shiftReleased = !hge->Input_GetKeyState(HGEK_SHIFT);
        hge->Release();
    });
    const auto result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_TRUE(pointerSeen);
    EXPECT_TRUE(shiftHeld);
    EXPECT_TRUE(shiftReleased);
    // The last Enter answers the quit question.
    EXPECT_EQ(g_typed, L"Ann \u00e9\b\r\x1b\r");
}

}  // namespace
