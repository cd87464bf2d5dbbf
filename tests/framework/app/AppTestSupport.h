#pragma once
// Shared by the application tests: a fresh engine, platform and game manager
// for every test, a save folder of its own, and a screen type that writes
// what is done to it into a journal.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/app/shell/Application.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/screens/ScreenAbstract.h"

namespace QX::Testing {

// "A#1 Begin", "B#3 Update", ... in the order things happened.
std::vector<std::string>& Journal();

// A screen that finishes when its queued update results say so (true when
// the queue is empty).
class CTestScreen : public QX::HGENS::CScreenAbstract {
public:
    explicit CTestScreen(std::string tag);
    ~CTestScreen() override;

    void Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>& scene, const char* extra) override;
    void Render() override;
    const std::string& GetResult() override { return result; }
    void SetName(const std::string& name) override;
    bool Update(const float& dt) override;
    void Begin() override;
    void End() override;
    void Destroy() override;
    void SetPopup(bool popup) override;

    // "A#1": the type name and the creation number.
    std::string Id() const;

    std::deque<bool> updates;
    std::string result;

private:
    void Note(const std::string& what) const;

    std::string m_tag;
    int m_number;
};

// Notes the game manager's pause, resume, character and screen-result
// events: "pause", "resume", "char 233", "result A".
struct CManagerListener {
    explicit CManagerListener(QX::HGENS::CGameManager& manager);

    void OnPause() { heard.push_back("pause"); }
    void OnResume() { heard.push_back("resume"); }
    void OnChar(wchar_t c) { heard.push_back("char " + std::to_string(static_cast<int>(c))); }
    void OnResult(QX::THolder<QX::IScreen> screen) { heard.push_back("result " + screen->GetName()); }

    std::vector<std::string> heard;
};

// Factories of the test screen type.
void CreateTestScreen(QX::THolder<QX::IScreen>& screen);
void CreateOtherTestScreen(QX::THolder<QX::IScreen>& screen);

// The engine's drawing calls as text: "BeginScene 0", "EndScene",
// "SetTransform 0 0 0 0 0 1 1", "TextureClamp 1".
std::vector<std::string> CallNames(const Headless::CHeadlessEngine& engine);

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fresh for every test: the game manager, which holds the engine, is
    // dropped before it.
    Headless::CScopedEngine engine;
    QX::THolder<QX::HGENS::CGameManager> manager;
    std::string dataFolder;
    QX::HGENS::tagApplicationSettings settings{"Quendolin", true, nullptr, 1, 5};
};

// The bytes of a file; empty when it cannot be read.
std::vector<unsigned char> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);
bool FileExists(const std::string& path);

}  // namespace QX::Testing
