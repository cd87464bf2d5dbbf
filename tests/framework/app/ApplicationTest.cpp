/*
 * Starts the program in-process on a headless engine and checks the traces a start leaves: exit
 * code, message boxes, game properties, log lines and the engine's frame rate. Most tests fill
 * settings, pass an argument list to ProgramMain through Run and look at those traces afterwards;
 * two build a CApplication directly on the fixture's engine instead. A factory that counts its
 * calls tells whether a start got as far as making the application. Properties, boxes and the
 * counter outlast a run, so loops over several cases reset what they check or compare it with an
 * earlier reading.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/app/shell/Application.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Platform.h"
#include "framework/media/ResourceReader.h"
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
        // The counter is static because the factory is a plain function with no fixture to reach,
        // so its count would carry over from the test before.
        g_factoryCalls = 0;
        settings.factory = CreateStoppingApplication;
        // The instance lock is named after the title, and ctest runs tests side by side.
        m_title = std::string(kTitle) + " " +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        settings.title = m_title.c_str();
        auto properties = QX::GetGameProperties();
        properties->m_width = 640;
        properties->m_height = 480;
    }

    // Takes the strings by value because argv needs writable char pointers, and the copies live
    // until ProgramMain returns. As in a real main, argv ends with a null that the count leaves
    // out.
    int Run(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return QX::HGENS::ProgramMain(settings, static_cast<int>(args.size()), argv.data());
    }

    // An application with no screen: when its Init succeeds the frame loop
    // ends at its first frame; when it fails no frame runs.
    template <bool kInitResult>
    static QX::HGENS::CApplication* CreateScreenlessApplication(HGE* hge) {
        ++g_factoryCalls;
        struct CScreenless : QX::HGENS::CApplication {
            using CApplication::CApplication;
            bool Init() override { return kInitResult; }
        };
        return new CScreenless(hge);
    }
    static constexpr auto CreateStoppingApplication = &CreateScreenlessApplication<true>;
    static constexpr auto CreateFailingApplication = &CreateScreenlessApplication<false>;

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
    // The limit is not itself over the limit: 50 passes without a log line, while 75 is logged and
    // cut to 50.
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
        // Two cases expect the same update line, so an entry left over from 75 would let the case
        // of 50 pass by itself.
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
        // The property outlives a run; without this the value of the case before would still be
        // there.
        properties->At("TestLevelFromLevelEditor").clear();
        Run(c.args);
        const std::wstring value = properties->GetString("TestLevelFromLevelEditor");
        if (c.property) {
            EXPECT_EQ(value, c.property);
        } else if (c.args.size() > 1) {
            // A null property together with an argument marks the long case: 600 characters go in
            // and the first 511 come out.
            EXPECT_EQ(value, std::wstring(511, L'x'));
        } else {
            EXPECT_TRUE(value.empty());
        }
    }
}

// A level file that lies in the working folder is named by its absolute
// path, so that it is found wherever the game's own folder is.
TEST_F(ApplicationTest, ALevelFileInTheWorkingFolderIsTakenAsTyped) {
    // The process id keeps this folder apart from that of a test process running at the same time.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quendolin-working-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "sub");
    std::ofstream(folder / "mine.bin") << "level";
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder / "sub");
    const std::string level = (folder / "mine.bin").string();
    struct Case {
        std::string typed;
        std::string property;
    };
    // Relative paths start from folder/sub. "./../sub/../mine.bin" climbs to folder, enters sub
    // and climbs again, so it names the same file as "../mine.bin", and both must come out as the
    // plain absolute path.
    const Case kCases[] = {
        {"../mine.bin", level},
        {"./../sub/../mine.bin", level},
        {level, level},
        {"Binary/level_3.bin", "Binary/level_3.bin"},  // not here: the resource loader's to find
    };
    for (const Case& c : kCases) {
        auto properties = QX::GetGameProperties();
        properties->At("TestLevelFromLevelEditor").clear();
        Run({"quendolin", c.typed});
        const std::wstring value = properties->GetString("TestLevelFromLevelEditor");
        EXPECT_EQ(std::string(value.begin(), value.end()), c.property) << c.typed;
    }
    // The working folder belongs to the whole process, so it is put back for later tests, and
    // before the folder it stands in is removed.
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
}

TEST_F(ApplicationTest, ScreenModeAndFramePeriodSetTheEngine) {
    struct Case {
        int mode, period;
        int width, height, fps;
    };
    // The rate is 1000 divided by the period, cut to a whole number: 5 gives 200 and 3 gives 333.
    // A period of 0 gives 0 and -1 gives -1.
    const Case cases[] = {
        {0, 5, 640, 480, 200},
        {2, 3, 1024, 768, 333},
        {3, -1, 640, 480, -1},  // no such mode: nothing is set
        {1, 0, 800, 600, 0},
    };
    for (const Case& c : cases) {
        auto properties = QX::GetGameProperties();
        // The case before may have left 1024 by 768 behind; starting from 640 by 480 again is what
        // shows that mode 3 sets nothing.
        properties->m_width = 640;
        properties->m_height = 480;
        settings.screenSizeMode = c.mode;
        settings.framePeriod = c.period;
        Run({"quendolin"});
        EXPECT_EQ(properties->m_width, c.width) << c.mode;
        EXPECT_EQ(properties->m_height, c.height) << c.mode;
        EXPECT_EQ(engine.Hge()->System_GetStateInt(HGE_FPS), c.fps) << c.period;
    }
}

TEST_F(ApplicationTest, EngineStartFailureShowsItsTextAndMakesNoApplication) {
    engine->FailInitiate("No window could be opened");
    EXPECT_EQ(Run({"quendolin"}), QX::HGENS::kStartupFailed);
    ASSERT_EQ(Headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(Headless::MessageBoxes()[0].text, "No window could be opened");
    EXPECT_EQ(Headless::MessageBoxes()[0].caption, m_title);
    EXPECT_EQ(Headless::MessageBoxes()[0].flags, 0x1030u);
    // The engine is started before the factory is called, so a failed start leaves no application
    // behind.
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
        // Earlier cases may already have called the factory, so the refused depth is checked
        // against this reading and not against zero.
        const int factoryCalls = g_factoryCalls;
        const int result = Run({"quendolin"});
        if (c.starts) {
            // A later start on the same engine can fail for other reasons and show its own box, so
            // an accepted depth is judged just by the absence of the depth message.
            for (const auto& box : Headless::MessageBoxes())
                EXPECT_NE(box.text, "Please change color depth to 16 or 32 bit") << c.depth;
        } else {
            EXPECT_EQ(result, QX::HGENS::kStartupFailed);
            EXPECT_EQ(g_factoryCalls, factoryCalls);
            ASSERT_EQ(Headless::MessageBoxes().size(), 1u);
            EXPECT_EQ(Headless::MessageBoxes()[0].text, "Please change color depth to 16 or 32 bit");
            EXPECT_EQ(Headless::MessageBoxes()[0].flags, 0x1030u);
        }
    }
}

// Every start that fails says so in the exit code; a second copy leaves
// quietly, without a box.
TEST_F(ApplicationTest, FailedStartsExitNonZeroButASecondCopyExitsQuietly) {
    settings.factory = CreateFailingApplication;
    EXPECT_EQ(Run({"quendolin"}), QX::HGENS::kStartupFailed);
    EXPECT_EQ(g_factoryCalls, 1);

    // Another process holds the instance lock until the pipe closes.
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The child inherited its own copy of the write end. While that stays open the read below
        // cannot see the end of the pipe, even after the parent has closed its copy.
        close(release[1]);
        const char held = QX::Platform::AcquireSingleInstance(m_title) ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        char done;
        (void)!read(release[0], &done, 1);
        // Leaves without running the exit handlers and the test framework's clean-up that the
        // child copied from its parent.
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried for the lock, so the run below surely meets a lock that is
    // already held.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    Headless::ClearMessageBoxes();
    EXPECT_EQ(Run({"quendolin"}), 0);
    EXPECT_TRUE(Headless::MessageBoxes().empty());
    EXPECT_EQ(g_factoryCalls, 1);
    // Closing the last write end ends the child's read and lets it exit. This has to come before
    // waitpid, or parent and child would wait for each other.
    close(release[1]);
    waitpid(child, nullptr, 0);
    for (const int fd : {ready[0], ready[1], release[0]}) close(fd);
}

// Without a resource description the game would open an empty window: Init
// fails with a box naming the pack and the reason, and nothing is saved.
TEST_F(ApplicationTest, InitWithoutADescriptionSaysWhyAndSavesNothing) {
    engine->SetFileFolders({dataFolder + "/"});
    QX::HGENS::SetByteCodeFolders({dataFolder + "/"});
    const std::string pack = "/opt/quendolin/resource.dat";
    const std::string reason = "The resource description cannot be loaded: Animation\\effects.as is not found.";
    struct Case {
        std::string packError;
        std::string box;
    };
    // The box starts with the pack error when there is one, closed by a full stop. An empty error
    // means a sentence about the pack's content takes its place; the reason follows on a new line
    // in both cases.
    const Case kCases[] = {
        {"Resource pack " + pack + " is not found", "Resource pack " + pack + " is not found.\n" + reason},
        {"", "Resource pack " + pack + " holds no usable resource description.\n" + reason},
    };
    for (const Case& c : kCases) {
        QX::HGENS::tagProgramState& program = QX::HGENS::GetProgramState();
        program.packPath = pack;
        program.packError = c.packError;
        Headless::ClearMessageBoxes();
        QX::HGENS::CApplication application(engine.Hge());
        EXPECT_FALSE(application.Init());
        application.Shutdown();
        ASSERT_EQ(Headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(Headless::MessageBoxes()[0].text, c.box);
        EXPECT_EQ(Headless::MessageBoxes()[0].caption, m_title);
        EXPECT_EQ(Headless::MessageBoxes()[0].flags, 0x1030u);
        // Checked after Shutdown, so that it also covers a save made on the way out.
        EXPECT_FALSE(QX::Testing::FileExists(dataFolder + "/" + m_title + "/Setting"));
    }
}

}  // namespace
