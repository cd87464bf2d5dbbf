#include "game/data/DataFiles.h"

#include "framework/app/shell/DataInputStream.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/core/TextEncoding.h"
#include "framework/media/BlobReader.h"

namespace {
constexpr const char* kTestLevelProperty = "TestLevelFromLevelEditor";
// The narrow path is built in a buffer of 512 bytes with its terminator.
constexpr std::size_t kMaxPathBytes = 511;

// A path cut at the limit without splitting a UTF-8 sequence.
std::string CutPath(std::string path) {
    if (path.size() <= kMaxPathBytes) return path;
    std::size_t end = kMaxPathBytes;
    while (end > 0 && (static_cast<unsigned char>(path[end]) & 0xC0) == 0x80) --end;
    path.resize(end);
    return path;
}
}  // namespace

std::string TableFilePath(const char* fileName) {
    const std::wstring testLevel = QX::GetGameProperties()->GetString(kTestLevelProperty);
    if (testLevel.empty()) return std::string("Binary\\") + fileName;
    // The level editor writes Windows paths; a path written here may use '/'.
    const std::size_t slash = testLevel.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : testLevel.substr(0, slash + 1);
    return CutPath(QX::WideToUtf8(folder + QX::Utf8ToWide(fileName)));
}

QX::THolder<QX::IDataInputStream> OpenDataFile(const std::string& path) {
    // Only the command line's level file and the tables beside it are named
    // by an absolute path; every other name is the resource loader's.
    QX::THolder<QX::IDataInputStream> stream =
        !path.empty() && path[0] == '/' ? QX::HGENS::CreateDataInputStream() : QX::HGENS::CreateBlobReader();
    if (!stream->Open(path.c_str())) stream.Reset();
    return stream;
}

QX::THolder<QX::IDataInputStream> OpenTableFile(const char* fileName, std::string& path) {
    path = TableFilePath(fileName);
    QX::THolder<QX::IDataInputStream> stream = OpenDataFile(path);
    // The pack's own tables may be left out of a small pack; a level under
    // test is meant to bring its tables.
    if (!stream && !TestLevelFilePath().empty()) {
        QX::CEngineRef engine;
        engine->System_Log("The test level's table \"%s\" cannot be opened; it is left empty", path.c_str());
    }
    return stream;
}

std::string TestLevelFilePath() {
    const std::wstring testLevel = QX::GetGameProperties()->GetString(kTestLevelProperty);
    return testLevel.empty() ? std::string() : CutPath(QX::WideToUtf8(testLevel));
}

std::string LevelFilePath(int levelNumber) { return "Binary\\level_" + std::to_string(levelNumber) + ".bin"; }

std::string BonusFilePath(int bonusNumber) { return "Binary\\bonus_" + std::to_string(bonusNumber) + ".bin"; }
