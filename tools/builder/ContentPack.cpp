/*
 * Gathers the files of the pack in memory as names with bytes, then writes such a list out as one
 * archive. BuildContentPack joins the description first, because the texture names and their ids
 * are read back from the joined text. Pictures, fonts, texts and the modules' own files follow,
 * appended to the same entries vector, and the finished list is checked for clashing names and
 * empty data. Failures are printed where they are found and carried up as false. WriteContentPack
 * is a separate step that writes whatever list it is given.
 */
#include "tools/builder/ContentPack.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "tools/builder/ContentModule.h"
#include "tools/builder/Description.h"
#include "tools/builder/FontBuilder.h"
#include "tools/writers/PackFile.h"
#include "tools/writers/TextTable.h"

namespace QX::Content {
namespace {

constexpr int kFontPageSize = 256;

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// A texture's id is its position among the names in the joined description, so fillers are skipped
// but still counted: the names a, unused.texture_1, b give Texture\0.png and Texture\2.png. A
// missing picture does not stop the loop, so one run reports them all.
bool AddTextures(const std::string& description, std::vector<CPackEntry>& entries) {
    std::map<std::string, const CPainting*> paintings;
    for (const CContentModule* module : ContentModules())
        for (const CPainting& p : module->paintings) paintings[p.texture] = &p;

    const std::vector<std::string> names = DescriptionTextureNames(description);
    bool ok = true;
    for (std::size_t id = 0; id < names.size(); ++id) {
        if (names[id].rfind(kFillerTexturePrefix, 0) == 0) continue;
        const auto found = paintings.find(names[id]);
        if (found == paintings.end()) {
            std::fprintf(stderr, "no picture for the texture \"%s\"\n", names[id].c_str());
            ok = false;
            continue;
        }
        const CPainting& painting = *found->second;
        CPicture picture(painting.width, painting.height);
        CCanvas canvas(picture);
        painting.paint(canvas);
        entries.push_back({TextureFileName(static_cast<int>(id)) + ".png", WritePng(picture)});
    }
    return ok;
}

bool AddFonts(const std::string& fontFolder, std::vector<CPackEntry>& entries) {
    for (const CFontSpec& wanted : ContentFonts()) {
        CBuiltFont font;
        if (!BuildFont(fontFolder + "/" + wanted.file, wanted.pixelSize, DemoCharacters(), kFontPageSize, font))
            return false;
        entries.push_back({FontFileName(wanted.number), WriteFontFile(font.file)});
        for (std::size_t page = 0; page < font.pages.size(); ++page)
            entries.push_back(
                {FontPageName(wanted.number, static_cast<int>(page)) + ".png", WritePng(font.pages[page])});
    }
    return true;
}

// Every Name.as under the folder, ordered by path so the numbers do not
// depend on the order the file system lists them in.
bool ReadModuleScripts(const std::string& folder, std::vector<CDescriptionPart>& scripts) {
    if (folder.empty()) return true;
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    // Opening and advancing the iterator report through error, which also ends the loop. The check
    // after the loop tells a walk that was cut short from one that reached the end.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".as") paths.push_back(it->path());
    if (error) {
        std::fprintf(stderr, "cannot list the module scripts in %s\n", folder.c_str());
        return false;
    }
    std::sort(paths.begin(), paths.end());
    for (const std::filesystem::path& path : paths) {
        // Splash.as becomes the part Splash, the prefix of its step functions. The folder is
        // dropped, so equal file names in two folders clash and JoinDescription refuses them.
        CDescriptionPart script{path.stem().string(), {}};
        if (!ReadFile(path.string(), script.text)) return false;
        scripts.push_back(std::move(script));
    }
    return true;
}

// Walks modules and texts in the same order as AddTexts. JoinDescription numbers these keys from
// 0, so the TEXT_ constants match positions in the text table only while both loops agree.
std::vector<std::string> TextKeys() {
    std::vector<std::string> keys;
    for (const CContentModule* module : ContentModules())
        for (const CText& t : module->texts) keys.push_back(t.key);
    return keys;
}

// A table that would not read back as written fails the build, naming the
// texts: the game would show fragments and every later text by the wrong number.
bool AddTexts(std::vector<CPackEntry>& entries) {
    std::vector<TextEntry> texts;
    for (const CContentModule* module : ContentModules())
        for (const CText& t : module->texts) texts.push_back({t.key, Utf8ToUtf16(t.text)});
    const std::vector<std::string> faults = TextTableFaults(texts);
    for (const std::string& fault : faults) std::fprintf(stderr, "text table: %s\n", fault.c_str());
    // All faults are printed first; the table is then left out of the entries.
    if (!faults.empty()) return false;
    entries.push_back({kTextTableName, WriteTextTable(texts)});
    return true;
}

void AddModuleFiles(std::vector<CPackEntry>& entries) {
    for (const CContentModule* module : ContentModules())
        for (const CPackFile& file : module->files) entries.push_back({file.name, file.make()});
}

// A second entry of one name would hide the first in the archive.
bool NamesAreUnique(const std::vector<CPackEntry>& entries) {
    std::set<std::string> names;
    bool ok = true;
    for (const CPackEntry& e : entries)
        if (!names.insert(e.name).second) {
            std::fprintf(stderr, "two files of the pack are named %s\n", e.name.c_str());
            ok = false;
        }
    return ok;
}

}  // namespace

std::vector<std::string> DescriptionTextureNames(const std::string& description) {
    return DescriptionCallNames(description, "AddTexture");
}

std::string TextureFileName(int id) { return "Texture\\" + std::to_string(id); }

bool BuildContentPack(const CPackSources& sources, std::vector<CPackEntry>& entries) {
    std::string head;
    std::vector<CDescriptionPart> scripts;
    if (!ReadFile(sources.contentFolder + "/Animation/effects.as", head)) return false;
    if (!ReadModuleScripts(sources.moduleFolder, scripts)) return false;
    std::string description;
    std::vector<CPinnedTexture> pinned;
    for (const CContentModule* module : ContentModules())
        pinned.insert(pinned.end(), module->pinnedTextures.begin(), module->pinnedTextures.end());
    if (!JoinDescription(head, scripts, TextKeys(), description, pinned)) return false;
    entries.push_back({kDescriptionName, Bytes(description.begin(), description.end())});
    bool ok = AddTextures(description, entries);
    // The call stands before ok so that it runs even after an earlier failure, and one build can
    // report the faults of several steps.
    ok = AddFonts(sources.fontFolder, entries) && ok;
    ok = AddTexts(entries) && ok;
    AddModuleFiles(entries);
    ok = NamesAreUnique(entries) && ok;
    // Empty bytes are taken as a failed encoding, so a module file whose make() returns nothing
    // also fails the build.
    for (const CPackEntry& e : entries)
        if (e.data.empty() && e.name != kDescriptionName) {
            std::fprintf(stderr, "could not encode %s\n", e.name.c_str());
            ok = false;
        }
    return ok;
}

bool WriteContentPack(const std::string& path, const std::vector<CPackEntry>& entries) {
    const std::string partial = path + ".partial";
    CPackWriter pack;
    bool ok = pack.Open(partial);
    // After the first failure no more entries are added, but Close still runs. It has to come
    // before the rename, so that the archive is finished while it still has its partial name.
    for (const CPackEntry& e : entries) ok = ok && pack.Add(e.name, e.data);
    ok = pack.Close() && ok;
    std::error_code error;
    // An older pack at path is replaced only once the new one is complete; a failed write leaves
    // it as it was.
    if (ok) std::filesystem::rename(partial, path, error);
    if (!ok || error) {
        // This call overwrites error, but the branch is already chosen and returns false either
        // way.
        std::filesystem::remove(partial, error);
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace QX::Content
