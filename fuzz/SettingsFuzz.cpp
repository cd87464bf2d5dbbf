// Feeds the settings reader arbitrary "Setting" files: the four values, then
// a load subscriber that reads the rest the way a profile store does, with
// counts, strings and skips taken from the data.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/headless/HeadlessEngine.h"
#include "framework/app/shell/Application.h"
#include "framework/app/shell/GameManager.h"
#include "framework/core/Platform.h"
#include "framework/core/StreamEncoding.h"

namespace {

struct ProfileReader {
    void OnLoad(QX::THolder<QX::IDataInputStream> stream) {
        std::uint8_t version[4];
        stream->Read(version, sizeof version);
        std::string name;
        std::wstring text;
        // Every record takes at least one byte, so the loop ends with the data.
        while (stream->Remaining() > 0) {
            const unsigned kind = QX::ReadVarUInt(*stream) % 3;
            if (kind == 0) QX::ReadString(*stream, name);
            if (kind == 1) QX::ReadWString(*stream, text);
            if (kind == 2) stream->Skip(QX::ReadVarUInt(*stream));
        }
    }
};

const QX::HGENS::tagApplicationSettings kSettings{"Quendolin", true, nullptr, 1, 5};
std::string g_folder;
std::string g_settingPath;
ProfileReader g_reader;

void RemoveFolder() {
    std::error_code error;
    std::filesystem::remove_all(g_folder, error);
}

void SetUp() {
    char folder[] = "/tmp/quendolin-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    g_folder = folder;
    std::atexit(&RemoveFolder);
    setenv("XDG_DATA_HOME", folder, 1);
    QX::HGENS::GetProgramState().settings = &kSettings;
    g_settingPath = std::string(folder) + "/Quendolin/Setting";
    QX::Platform::MakeFolders(std::string(folder) + "/Quendolin");
    QX::HGENS::GetGameManager()->GetLoadEvent().push_back(QX::MakeDelegate(&g_reader, &ProfileReader::OnLoad));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (SetUp(), true);
    (void)ready;
    std::FILE* file = std::fopen(g_settingPath.c_str(), "wb");
    if (!file) std::abort();
    if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    QX::HGENS::GetGameManager()->LoadSettings();
    // The engine keeps every log line; a long run must not pile them up.
    if (Headless::CHeadlessEngine* engine = Headless::Engine()) engine->ClearLog();
    return 0;
}
