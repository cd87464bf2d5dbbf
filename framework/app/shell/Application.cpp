#include "framework/app/shell/Application.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <filesystem>
#include <system_error>

#include "framework/app/shell/CommandLine.h"
#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/screens/NewPlayerMenuScreen.h"
#include "framework/app/screens/PublisherScreen.h"
#include "framework/app/shell/Window.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Platform.h"
#include "framework/core/Service.h"
#include "framework/media/Resource.h"
#include "framework/media/ResourceReader.h"

namespace QX::HGENS {
namespace {

// States the entry point sets that this engine accepts and ignores: the
// engine's own start-up splash (off), a bool state, and two int states.
constexpr auto kStateSplash = static_cast<hgeIntState>(14);
constexpr int kSplashOff = 0;
constexpr auto kStateBool18 = static_cast<hgeBoolState>(18);
constexpr auto kStateInt20 = static_cast<hgeIntState>(20);
constexpr auto kStateInt21 = static_cast<hgeIntState>(21);

constexpr unsigned kStartupErrorFlags = Platform::MB_SYSTEMMODAL | Platform::MB_ICONEXCLAMATION;

// The argument is converted into a buffer of 511 characters and a terminator;
// a longer one is cut there.
constexpr std::size_t kArgumentCapacity = 511;

// What the entry point keeps and the application it made, as one service:
// releasing the services (program exit, test set-up) forgets both.
class CProgram : public CRefCount {
public:
    tagProgramState state;
    // Deleted when the entry point ends, after the engine has shut down.
    std::unique_ptr<CApplication> application;
};

CProgram& Program() { return *TService<CProgram>::Get(); }

// The level file named on the command line, as the user typed it: absolute,
// or relative to the working folder, made absolute so that it still names
// the same file later. A name not found so is kept as it is, for the
// resource loader to look up beside the program.
std::string CommandLineFilePath(const std::string& argument) {
    std::error_code error;
    const std::filesystem::path typed(argument);
    if (!std::filesystem::is_regular_file(typed, error)) return argument;
    const std::filesystem::path absolute = std::filesystem::absolute(typed, error);
    return error ? argument : absolute.lexically_normal().string();
}

std::wstring ToWide(const std::string& text) {
    std::wstring wide(kArgumentCapacity + 1, L'\0');
    std::mbstate_t state{};
    const char* source = text.c_str();
    std::size_t count = std::mbsrtowcs(wide.data(), &source, kArgumentCapacity, &state);
    if (count == static_cast<std::size_t>(-1)) {
        // Bytes that are no character of the current code page come through one by one.
        count = 0;
        for (unsigned char c : text) {
            if (count == kArgumentCapacity) break;
            wide[count++] = c;
        }
    }
    wide.resize(count);
    return wide;
}

void SetScreenSize(HGE* hge, int mode) {
    static constexpr int kSizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
    if (mode < 0 || mode > 2) return;
    const int width = kSizes[mode][0];
    const int height = kSizes[mode][1];
    hge->System_SetStateInt(HGE_SCREENWIDTH, width);
    hge->System_SetStateInt(HGE_SCREENHEIGHT, height);
    GetProgramState().windowWidth = width;
    auto properties = GetGameProperties();
    properties->m_width = width;
    properties->m_height = height;
}

int RunCompileMode(const CCommandLine& line) { return CompileDescriptionScript(line[2], line[3]) ? 0 : 1; }

// Without its resources the game would show an empty window: the start
// stops with a box that names the pack and what is wrong.
void ReportMissingResources(const std::string& descriptionError) {
    const tagProgramState& program = GetProgramState();
    std::string text;
    if (!program.packError.empty()) {
        text = program.packError + ".\n";
    } else if (!program.packPath.empty()) {
        text = "Resource pack " + program.packPath + " holds no usable resource description.\n";
    }
    text += "The resource description cannot be loaded: " + descriptionError + ".";
    Platform::ShowMessageBox(text, GetApplicationTitle(), kStartupErrorFlags);
}

}  // namespace

CApplication::~CApplication() {
    if (Platform::IsSingleInstanceHeld()) {
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_Log("mutext rel");
        hge->Release();
        Platform::ReleaseSingleInstance();
    }
    m_gameManager.Reset();
}

bool CApplication::Init() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    THolder<CResource> registry = CResource::GetInstance();
    if (!registry->LoadDescription()) {
        // A program asked to end while it starts ends without a box to answer.
        if (Platform::TerminationRequested()) {
            m_engine->System_Log("The start is stopped: the program was asked to end");
        } else {
            ReportMissingResources(registry->GetDescriptionError());
        }
        return false;
    }
    m_gameManager = GetGameManager();
    m_gameManager->RegisterScreen(CConfirmMenuScreen::kTypeName, &CConfirmMenuScreen::Create);
    m_gameManager->RegisterScreen(CNewPlayerMenuScreen::kTypeName, &CNewPlayerMenuScreen::Create);
    m_gameManager->RegisterScreen(CPublisherScreen::kTypeName, &CPublisherScreen::Create);
    if (m_engine->System_GetStateHwnd(HGE_HWND)) m_engine->System_SetMessageFunc(&WindowProc);
    return true;
}

void CApplication::Shutdown() {
    if (m_gameManager) {
        m_gameManager->Shutdown();
        m_gameManager->SaveSettings();
        // The program ends next: this save and any still being written
        // must be on the disk first.
        m_gameManager->WaitForSaves();
    }
    GetResource()->ReleaseAll();
}

bool CApplication::Frame(float milliseconds) {
    if (milliseconds > 50.0f) {
        m_engine->System_Log("if(fDeltaTimeTmp > 50) fDeltaTimeTmp == %f", static_cast<double>(milliseconds));
        milliseconds = 50.0f;
    }
    return GetGameManager()->Frame(&milliseconds);
}

void SetApplication(CApplication* application) {
    auto& holder = Program().application;
    if (holder.get() == application) return;
    holder.reset(application);
}

CApplication* GetApplication() { return Program().application.get(); }

void DestroyApplication() { Program().application.reset(); }

tagProgramState& GetProgramState() { return Program().state; }

const char* GetApplicationTitle() {
    const tagProgramState& program = GetProgramState();
    return program.settings && program.settings->title ? program.settings->title : "";
}

int FramesPerSecondForPeriod(int period) {
    if (period > 0) return 1000 / period;
    return period == 0 ? 0 : -1;
}

bool CheckSystem() {
    const int depth = Platform::GetDesktopBitsPerPixel();
    GetProgramState().desktopDepth = depth;
    if (depth != 16 && depth != 32) {
        Platform::ShowMessageBox("Please change color depth to 16 or 32 bit", GetApplicationTitle(),
                                 kStartupErrorFlags);
        return false;
    }
    return true;
}

bool CheckSingleInstance() { return Platform::AcquireSingleInstance(GetApplicationTitle()); }

int ProgramMain(const tagApplicationSettings& settings, int argc, char** argv) {
    tagProgramState& program = GetProgramState();
    program.settings = &settings;
    std::setlocale(LC_CTYPE, "");

    const CCommandLine line(argc, argv);
    if (line.IsCompileMode()) return RunCompileMode(line);

    program.programPath = Platform::GetProgramPath();
    if (program.programPath.empty() && line.Count() > 0) program.programPath = line[0];

    if (!CheckSystem()) return kStartupFailed;
    if (!CheckSingleInstance()) return 0;
    const std::string programDirectory = Platform::GetProgramDirectory();

    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetStateFunc(HGE_FRAMEFUNC, &FrameFunc);
    hge->System_SetStateInt(kStateSplash, kSplashOff);
    hge->System_SetStateString(HGE_TITLE, settings.title);
    hge->System_SetStateBool(HGE_WINDOWED, settings.windowed);
    hge->System_SetStateFunc(HGE_FOCUSGAINFUNC, &FocusGainFunc);
    hge->System_SetStateFunc(HGE_FOCUSLOSTFUNC, &FocusLostFunc);
    hge->System_SetStateFunc(HGE_EXITFUNC, &ExitFunc);
    hge->System_SetStateBool(kStateBool18, true);
    hge->System_SetStateInt(kStateInt20, 0);
    hge->System_SetStateInt(kStateInt21, 0);

    auto properties = GetGameProperties();
    const std::string argument = line.Argument();
    if (!argument.empty()) properties->At("TestLevelFromLevelEditor") = ToWide(CommandLineFilePath(argument));

    SetScreenSize(hge, settings.screenSizeMode);
    hge->System_SetStateInt(HGE_FPS, FramesPerSecondForPeriod(settings.framePeriod));
    hge->System_SetStateBool(HGE_HIDEMOUSE, false);

    int result = kStartupFailed;
    if (!hge->System_Initiate()) {
        Platform::ShowMessageBox(hge->System_GetErrorMessage(), settings.title, kStartupErrorFlags);
    } else {
        Platform::WatchTerminationSignals();
        FocusGainFunc();
        BuildKeyTable();
        // Files beside the program may stand in for a pack that is missing:
        // whether the start can go on is the description's to say.
        program.packPath = programDirectory + "resource.dat";
        program.packError.clear();
        if (!hge->Resource_AttachPack(program.packPath.c_str())) program.packError = hge->System_GetErrorMessage();
        SetApplication(settings.factory(hge));
        if (CApplication* application = GetApplication()) {
            if (application->Init() && hge->System_Start()) result = 0;
            application->Shutdown();
        }
    }

    hge->System_Shutdown();
    // The application goes before the engine's last reference, so that its
    // clean-up can still reach the engine's log.
    DestroyApplication();
    hge->Release();
    properties.Reset();
    return result;
}

}  // namespace QX::HGENS
