// The settings file "Setting" in the save folder: four big-endian integers
// (sound volume, music volume, custom cursor, full screen), then whatever the
// save event's subscribers write.

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/app/shell/Application.h"
#include "framework/app/shell/DataInputStream.h"
#include "framework/app/shell/DataOutputStream.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/SettingsWriter.h"
#include "framework/core/EngineRef.h"
#include "framework/core/FieldReader.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Platform.h"
#include "framework/core/StreamEncoding.h"
#include "framework/core/TextEncoding.h"

namespace QX::HGENS {

namespace {

struct tagSettingField {
    const char* key;
    int defaultValue;
    // A value read outside this range is brought to its nearest end.
    int lowest;
    int highest;
};

// In file order. The fourth is written from the engine's windowed state and
// read into "FullScreen".
constexpr tagSettingField kFields[] = {
    {"SoundVolume", 50, 0, 100},
    {"MusicVolume", 50, 0, 100},
    {"CustomCursor", 0, INT_MIN, INT_MAX},
    {"FullScreen", 1, 0, 1},
};
constexpr unsigned kFieldCount = sizeof(kFields) / sizeof(kFields[0]);

const wchar_t kSettingFile[] = L"Setting";

// Characters that may not stand in a folder name.
bool IsForbiddenInFolderName(char c) {
    for (const char forbidden : std::string("\\/:*?\"<>|")) {
        if (c == forbidden) return true;
    }
    return false;
}

enum class EFileAccess { Missing, Readable, Unreadable };

// Only a file that is not there may be made anew by the next save; one that
// is there but cannot be read (no permission, another owner, a folder) holds
// players that a save would lose. `reason` says why it cannot be read.
EFileAccess ProbeFile(const std::string& path, std::string& reason) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return EFileAccess::Missing;
    if (error) {
        reason = error.message();
        return EFileAccess::Unreadable;
    }
    if (std::filesystem::is_directory(status)) {
        reason = "it is a folder, not a file";
        return EFileAccess::Unreadable;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        const int code = errno;
        if (code == ENOENT) return EFileAccess::Missing;
        reason = std::strerror(code);
        return EFileAccess::Unreadable;
    }
    std::fclose(file);
    return EFileAccess::Readable;
}

}  // namespace

std::wstring CGameManager::GetSavePath(const std::wstring& fileName) {
    CEngineRef engine;
    const std::string dataFolder = Platform::GetUserDataFolder();
    std::string name;
    for (const char c : std::string(GetApplicationTitle())) {
        if (!IsForbiddenInFolderName(c)) name.push_back(c);
    }
    // Without a data folder or a usable name there is no save folder: the
    // file never goes to the root or the working folder instead.
    if (dataFolder.empty() || name.empty() || name == "." || name == "..") {
        engine->System_Log("No save folder for \"%s\"", name.c_str());
        return {};
    }
    const std::string folder = dataFolder + "/" + name;
    if (!Platform::MakeFolders(folder)) {
        engine->System_Log("Can't create the save folder \"%s\"", folder.c_str());
        return {};
    }
    return Utf8ToWide(folder + "/") + fileName;
}

// The bytes are gathered here, so that they are what the game holds at this
// moment; the writer puts them beside the old file and in its place only
// when every write and the close succeeded, so a failed save or a power
// loss leaves the old file whole.
void CGameManager::SaveSettings() {
    CEngineRef engine;
    LogFinishedSaves();
    const std::wstring path = GetSavePath(kSettingFile);
    if (m_keepSettingFile) {
        engine->System_Log("%s", kSettingSaveFailed);
        engine->System_Log("The settings file \"%s\" could not be read at the start; it is not written over",
                           WideToUtf8(path).c_str());
        return;
    }
    if (path.empty()) {
        engine->System_Log("%s", kSettingSaveFailed);
        return;
    }

    const THolder<CMemoryOutputStream> stream(new CMemoryOutputStream());
    const THolder<CGameProperties> properties = GetGameProperties();
    WriteInt32BE(*stream, properties->GetInt(kFields[0].key));
    WriteInt32BE(*stream, properties->GetInt(kFields[1].key));
    WriteInt32BE(*stream, properties->GetInt(kFields[2].key));
    WriteInt32BE(*stream, engine->System_GetStateBool(HGE_WINDOWED) ? 0 : 1);
    FireSave(stream);
    m_settingsWriter->Save(WideToUtf8(path), std::move(stream->bytes));
}

void CGameManager::WaitForSaves() {
    m_settingsWriter->Wait();
    LogFinishedSaves();
}

void CGameManager::LogFinishedSaves() {
    const std::vector<std::string> lines = m_settingsWriter->TakeLogLines();
    if (lines.empty()) return;
    CEngineRef engine;
    for (const std::string& line : lines) engine->System_Log("%s", line.c_str());
}

void CGameManager::LoadSettings() {
    CEngineRef engine;
    m_keepSettingFile = false;
    const std::wstring path = GetSavePath(kSettingFile);
    const std::string name = WideToUtf8(path);
    std::string reason;
    const EFileAccess access = path.empty() ? EFileAccess::Missing : ProbeFile(name, reason);
    const THolder<IDataInputStream> stream = CreateDataInputStream();
    if (access == EFileAccess::Readable && !stream->OpenW(path)) reason = "it cannot be opened";
    if (access == EFileAccess::Missing) {
        ResetSettings();
    } else if (!reason.empty()) {
        engine->System_Log(
            "Can't read the settings file \"%s\": %s; the game plays on the defaults and does not "
            "write over the file",
            name.c_str(), reason.c_str());
        m_keepSettingFile = true;
        ResetSettings();
    } else {
        ReadSettings(stream);
    }
    engine->System_SetStateBool(HGE_WINDOWED, GetGameProperties()->GetInt("FullScreen") == 0);
}

// A file cut short loads the values that are whole; the rest take their
// defaults, and the subscribers hear of a reset, not a load.
void CGameManager::ReadSettings(const THolder<IDataInputStream>& stream) {
    CEngineRef engine;
    const THolder<CGameProperties> properties = GetGameProperties();
    CFieldReader reader(*stream);
    unsigned whole = 0;
    for (; whole < kFieldCount; ++whole) {
        const tagSettingField& field = kFields[whole];
        int value = 0;
        if (!reader.Int32BE(value)) break;
        const int kept = value < field.lowest ? field.lowest : value > field.highest ? field.highest : value;
        if (kept != value) {
            engine->System_Log("Setting \"%s\" is %d, outside %d to %d; it is now %d", field.key, value, field.lowest,
                               field.highest, kept);
        }
        properties->SetInt(field.key, kept);
    }
    if (whole == kFieldCount) {
        FireLoad(stream);
        return;
    }
    engine->System_Log("Setting file is cut short after %u of %u values; the rest take their defaults", whole,
                       kFieldCount);
    for (unsigned i = whole; i < kFieldCount; ++i) properties->SetInt(kFields[i].key, kFields[i].defaultValue);
    FireSettingsReset();
}

void CGameManager::ResetSettings() {
    const THolder<CGameProperties> properties = GetGameProperties();
    for (const tagSettingField& field : kFields) properties->SetInt(field.key, field.defaultValue);
    FireSettingsReset();
}

}  // namespace QX::HGENS
