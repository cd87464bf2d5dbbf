#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/Application.h"
#include "framework/core/GameProperties.h"
#include "tests/framework/app/AppTestSupport.h"

namespace {

using QX::Testing::Journal;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

class ApplicationTest : public QX::Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        g_factoryCalls = 0;
        settings.factory = &CreateStoppingApplication;
        // The instance lock is named after the title, and ctest runs tests side by side.
        m_title = std::string(kTitle) + " " +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        settings.title = m_title.c_str();
        auto properties = QX::GetGameProperties();
        properties->m_width = 640;
        properties->m_height = 480;
    }

    int Run(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return QX::HGENS::ProgramMain(settings, static_cast<int>(args.size()), argv.data());
    }

    // An application whose Init fails, so the entry point runs no frames.
    static QX::HGENS::CApplication* CreateStoppingApplication(HGE* hge) {
        ++g_factoryCalls;
        struct CStopping : QX::HGENS::CApplication {
            using CApplication::CApplication;
            bool Init() override { return false; }
        };
        return new CStopping(hge);
    }

    static constexpr const char* kTitle = "Quendolin application test";
    std::string m_title;
    static inline int g_factoryCalls = 0;
};

TEST_F(ApplicationTest, FrameTimeIsClampedToFiftyMilliseconds) {
    struct Case {
        float milliseconds;
        const char* logLine;  // null: nothing logged
        const char* update;
    };
    const Case cases[] = {
        {75.0f, "if(fDeltaTimeTmp > 50) fDeltaTimeTmp == 75.000000", "A#1 Update 50"},
        {50.0f, nullptr, "A#1 Update 50"},
        {20.0f, nullptr, "A#1 Update 20"},
    };
    QX::HGENS::CApplication application(engine.Hge());
    manager->RegisterScreen("A", &QX::Testing::CreateTestScreen);
    manager->CreateScreen("A", "", nullptr, nullptr);
    for (const Case& c : cases) {
        engine->ClearLog();
        Journal().clear();
        EXPECT_TRUE(application.Frame(c.milliseconds));
        EXPECT_TRUE(Contains(Journal(), c.update)) << c.milliseconds;
        if (c.logLine) {
            EXPECT_EQ(engine->LogLines(), std::vector<std::string>{c.logLine});
        } else {
            EXPECT_TRUE(engine->LogLines().empty()) << c.milliseconds;
        }
    }
}

TEST_F(ApplicationTest, TheArgumentBecomesTheLevelToTest) {
    struct Case {
        std::vector<std::string> args;
        const wchar_t* property;  // null: the property stays absent
    };
    const Case cases[] = {
        {{"quendolin"}, nullptr},
        {{"quendolin", "/cr", "effects.as"}, L"/cr effects.as"},
        {{"quendolin", "Binary/level_3.bin"}, L"Binary/level_3.bin"},
        {{"quendolin", std::string(600, 'x')}, nullptr},  // cut, not refused
    };
    for (const Case& c : cases) {
        auto properties = QX::GetGameProperties();
        properties->At("TestLevelFromLevelEditor").clear();
        EXPECT_EQ(Run(c.args), 0);
        const std::wstring value = properties->GetString("TestLevelFromLevelEditor");
        if (c.property) {
            EXPECT_EQ(value, c.property);
        } else if (c.args.size() > 1) {
            EXPECT_EQ(value, std::wstring(511, L'x'));
        } else {
            EXPECT_TRUE(value.empty());
        }
    }
}

TEST_F(ApplicationTest, ScreenModeAndFramePeriodSetTheEngine) {
    struct Case {
        int mode, period;
        int width, height, fps;
    };
    const Case cases[] = {
        {0, 5, 640, 480, 200},
        {2, 3, 1024, 768, 333},
        {3, -1, 640, 480, -1},  // no such mode: nothing is set
        {1, 0, 800, 600, 0},
    };
    for (const Case& c : cases) {
        auto properties = QX::GetGameProperties();
        properties->m_width = 640;
        properties->m_height = 480;
        settings.screenSizeMode = c.mode;
        settings.framePeriod = c.period;
        EXPECT_EQ(Run({"quendolin"}), 0);
        EXPECT_EQ(properties->m_width, c.width) << c.mode;
        EXPECT_EQ(properties->m_height, c.height) << c.mode;
        EXPECT_EQ(engine.Hge()->System_GetStateInt(HGE_FPS), c.fps) << c.period;
    }
}

TEST_F(ApplicationTest, EngineStartFailureShowsItsTextAndMakesNoApplication) {
    engine->FailInitiate("No window could be opened");
    EXPECT_EQ(Run({"quendolin"}), 0);
    ASSERT_EQ(Headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(Headless::MessageBoxes()[0].text, "No window could be opened");
    EXPECT_EQ(Headless::MessageBoxes()[0].caption, m_title);
    EXPECT_EQ(Headless::MessageBoxes()[0].flags, 0x1030u);
    EXPECT_EQ(g_factoryCalls, 0);
}

TEST_F(ApplicationTest, DesktopDepthIsCheckedBeforeTheEngine) {
    struct Case {
        int depth;
        bool starts;
    };
    // One engine per test: only the first start gets as far as the application.
    const Case cases[] = {{16, true}, {32, true}, {8, false}};
    for (const Case& c : cases) {
        Headless::ClearMessageBoxes();
        Headless::SetDesktopBitsPerPixel(c.depth);
        const int factoryCalls = g_factoryCalls;
        EXPECT_EQ(Run({"quendolin"}), 0);
        if (c.starts) {
            for (const auto& box : Headless::MessageBoxes())
                EXPECT_NE(box.text, "Please change color depth to 16 or 32 bit") << c.depth;
        } else {
            EXPECT_EQ(g_factoryCalls, factoryCalls);
            ASSERT_EQ(Headless::MessageBoxes().size(), 1u);
            EXPECT_EQ(Headless::MessageBoxes()[0].text, "Please change color depth to 16 or 32 bit");
            EXPECT_EQ(Headless::MessageBoxes()[0].flags, 0x1030u);
        }
    }
}

}  // namespace
