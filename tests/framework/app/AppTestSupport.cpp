/*
 * Turns what the application does into lines of text that tests can compare. Test screens write
 * each step into one shared journal, a listener collects the game manager's events, and CallNames
 * spells out the engine's drawing calls. The journal, the screen counter, the services and the
 * save folder variable belong to the whole process, so AppTest puts them into a known state before
 * each test. TearDown lets go of the manager and the services while the engine is still alive.
 */
#include "tests/framework/app/AppTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Window.h"
#include "framework/core/Service.h"

namespace QX::Testing {

namespace {
// Raised before use, and set to 0 by SetUp, so the first screen of every test is number 1.
int g_screenCount = 0;
}  // namespace

// Built on first use and shared by all tests in the program, which is why SetUp empties it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

CTestScreen::CTestScreen(std::string tag) : m_tag(std::move(tag)), m_number(++g_screenCount) {}

CTestScreen::~CTestScreen() { Note("Deleted"); }

// The name given by SetName replaces the tag, while the number stays: a first screen tagged "test"
// is "test#1" and, once named A, "A#1".
std::string CTestScreen::Id() const { return (m_name.empty() ? m_tag : m_name) + "#" + std::to_string(m_number); }

void CTestScreen::Note(const std::string& what) const { Journal().push_back(Id() + " " + what); }

void CTestScreen::Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>& scene, const char* extra) {
    Note("Load " + layout + (scene ? " shared" : "") + (extra ? std::string(" ") + extra : ""));
}
void CTestScreen::Render() { Note("Render"); }
// Noted before the name is taken, so the journal shows which factory made it.
void CTestScreen::SetName(const std::string& name) {
    Note("SetName " + name);
    m_name = name;
}
bool CTestScreen::Update(const float& dt) {
    // Takes the next queued answer. With {true, false} queued, the first call returns true, the
    // second returns false and notes "finished", and the third finds the queue empty and returns
    // true again.
    const bool running = updates.empty() ? true : updates.front();
    if (!updates.empty()) updates.pop_front();
    // The cast drops the fraction, so a dt of 16.7 is noted as "Update 16".
    Note("Update " + std::to_string(static_cast<int>(dt)) + (running ? "" : " finished"));
    return running;
}
void CTestScreen::Begin() { Note("Begin"); }
void CTestScreen::End() { Note("End"); }
void CTestScreen::Destroy() { Note("Destroy"); }
void CTestScreen::SetPopup(bool popup) {
    m_popup = popup;
    Note(popup ? "SetPopup 1" : "SetPopup 0");
}

// The delegates keep this object's address and nothing here takes them out again, so the listener
// must stay in place for as long as the manager may raise events.
CManagerListener::CManagerListener(QX::HGENS::CGameManager& manager) {
    manager.GetPauseEvent().push_back(QX::MakeDelegate(this, &CManagerListener::OnPause));
    manager.GetResumeEvent().push_back(QX::MakeDelegate(this, &CManagerListener::OnResume));
    manager.GetCharEvent().push_back(QX::MakeDelegate(this, &CManagerListener::OnChar));
    manager.GetScreenResultEvent().push_back(QX::MakeDelegate(this, &CManagerListener::OnResult));
}

// The two factories differ only in the tag, so the journal shows which one made a screen.
void CreateTestScreen(QX::THolder<QX::IScreen>& screen) { screen = new CTestScreen("test"); }
void CreateOtherTestScreen(QX::THolder<QX::IScreen>& screen) { screen = new CTestScreen("other"); }

// Calls of other kinds become "other" instead of being skipped, so an unexpected one still changes
// the list a test compares.
std::vector<std::string> CallNames(const Headless::CHeadlessEngine& engine) {
    std::vector<std::string> names;
    for (const Headless::SCall& call : engine.Calls()) {
        switch (call.kind) {
            case Headless::ECall::BeginScene: names.push_back("BeginScene " + std::to_string(call.target)); break;
            case Headless::ECall::EndScene: names.push_back("EndScene"); break;
            case Headless::ECall::TextureClamp: names.push_back(call.clamp ? "TextureClamp 1" : "TextureClamp 0"); break;
            case Headless::ECall::Transform: {
                // A float printed with %g takes at most 12 characters, so the line needs no more
                // than 12 + 7 * 13 = 103 and is never cut.
                char line[160];
                const float* t = call.transform;
                std::snprintf(line, sizeof line, "SetTransform %g %g %g %g %g %g %g", t[0], t[1], t[2], t[3], t[4],
                              t[5], t[6]);
                names.emplace_back(line);
                break;
            }
            default: names.push_back("other"); break;
        }
    }
    return names;
}

void AppTest::SetUp() {
    ASSERT_TRUE(engine.Hge()->System_Initiate());
    engine.Hge()->System_SetStateBool(HGE_WINDOWED, true);
    Headless::ClearMessageBoxes();
    Headless::SetMessageBoxAnswer(1);
    Headless::SetDesktopBitsPerPixel(32);
    Headless::SetDesktopHeight(1080);
    Journal().clear();
    g_screenCount = 0;
    // Drops services left from an earlier test before the manager is fetched at the end, when the
    // desktop values, save folder and program state are in place.
    QX::ReleaseAllServices();
    QX::HGENS::BuildKeyTable();

    // mkdtemp writes the final name into this array, so it cannot be a pointer to a literal.
    char folder[] = "/tmp/quendolin-app-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    dataFolder = folder;
    setenv("XDG_DATA_HOME", folder, 1);

    QX::HGENS::tagProgramState& program = QX::HGENS::GetProgramState();
    // Points into this fixture, so the program state must not be used with it once the test object
    // is gone.
    program.settings = &settings;
    program.desktopDepth = 32;
    program.programPath = "/opt/quendolin/quendolin";
    manager = QX::HGENS::GetGameManager();
}

void AppTest::TearDown() {
    // The fixture's own hold on the manager goes first, then the services. The engine member is
    // destroyed only after TearDown.
    manager.Reset();
    QX::ReleaseAllServices();
    // With an error code, remove_all reports a failure here instead of throwing out of TearDown.
    std::error_code error;
    std::filesystem::remove_all(dataFolder, error);
    unsetenv("XDG_DATA_HOME");
}

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    // A stream that failed to open gives an iterator already at its end, so the result is empty.
    std::ifstream file(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // trunc drops the file's old contents, so a shorter write leaves no tail behind.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace QX::Testing
