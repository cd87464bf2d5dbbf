// Writes the demo pack's tables, a level file and a saved profile block into
// the four corpus folders of the game-data fuzz targets:
//   fuzz_game_data_seeds CORPUS_FOLDER
// makes CORPUS_FOLDER/objects, recepts, level and profiles.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/builder/ContentModule.h"
#include "tools/writers/BigEndian.h"

namespace {

void Write(const std::filesystem::path& path, const QX::Content::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// Two players, one current, and the eight scores: the block behind the version.
QX::Content::Bytes ProfileBlock() {
    QX::Content::Bytes out;
    QX::Content::PutWString(out, u"Ann");
    QX::Content::PutUInt32BE(out, 2);
    for (const char16_t* name : {u"Ann", u"Bob"}) {
        QX::Content::PutWString(out, name);
        QX::Content::Bytes record(665, 0);
        record[33] = 2;  // stage
        record[37] = 3;  // level in stage
        out.insert(out.end(), record.begin(), record.end());
    }
    for (int i = 0; i < 8; ++i) {
        QX::Content::PutUInt32BE(out, static_cast<std::uint32_t>(40000 - 1000 * i));
        QX::Content::PutWString(out, u"CHEF");
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 1;
    }
    const std::filesystem::path corpus = argv[1];
    const std::pair<const char*, std::filesystem::path> seeds[] = {
        {"Binary\\objects.obj", "objects/demo"},  {"Binary\\recepts.bin", "recepts/demo"},
        {"Binary\\level_5.bin", "level/level_5"}, {"Binary\\level_8.bin", "level/level_8"},
        {"Binary\\bonus_1.bin", "level/bonus_1"},
    };
    for (const QX::Content::CContentModule* module : QX::Content::ContentModules())
        for (const QX::Content::CPackFile& file : module->files)
            for (const auto& [name, seed] : seeds)
                if (file.name == name) Write(corpus / seed, file.make());
    Write(corpus / "profiles" / "two_players", ProfileBlock());
    return 0;
}
