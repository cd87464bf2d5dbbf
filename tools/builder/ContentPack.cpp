#include "tools/builder/ContentPack.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tools/builder/ContentModule.h"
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

// The text with comments blanked out; string literals are kept whole.
std::string StripComments(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"') {
            for (++i; i < out.size() && out[i] != '"'; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = out.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool AddTextures(const std::string& description, std::vector<CPackEntry>& entries) {
    std::map<std::string, const CPainting*> paintings;
    for (const CContentModule* module : ContentModules())
        for (const CPainting& p : module->paintings) paintings[p.texture] = &p;

    const std::vector<std::string> names = DescriptionTextureNames(description);
    bool ok = true;
    for (std::size_t id = 0; id < names.size(); ++id) {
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
            entries.push_back({FontPageName(wanted.number, static_cast<int>(page)) + ".png", WritePng(font.pages[page])});
    }
    return true;
}

void AddTexts(std::vector<CPackEntry>& entries) {
    std::vector<TextEntry> texts;
    for (const CContentModule* module : ContentModules())
        for (const CText& t : module->texts) texts.push_back({t.key, Utf8ToUtf16(t.text)});
    entries.push_back({kTextTableName, WriteTextTable(texts)});
}

void AddDataFiles(std::vector<CPackEntry>& entries) {
    for (const CContentModule* module : ContentModules()) {
        if (!module->dataFiles) continue;
        std::vector<CDataFile> files;
        module->dataFiles(files);
        for (CDataFile& file : files) entries.push_back({std::move(file.name), std::move(file.data)});
    }
}

}  // namespace

std::vector<std::string> DescriptionTextureNames(const std::string& description) {
    static const std::string kCall = "AddTexture";
    std::vector<std::string> names;
    const std::string code = StripComments(description);
    for (std::size_t at = code.find(kCall); at != std::string::npos; at = code.find(kCall, at + 1)) {
        if (at > 0 && IsNameChar(code[at - 1])) continue;
        std::size_t i = at + kCall.size();
        while (i < code.size() && IsSpace(code[i])) ++i;
        if (i >= code.size() || code[i] != '(') continue;
        for (++i; i < code.size() && IsSpace(code[i]);) ++i;
        if (i >= code.size() || code[i] != '"') continue;
        const std::size_t end = code.find('"', i + 1);
        if (end == std::string::npos) break;
        names.push_back(code.substr(i + 1, end - i - 1));
    }
    return names;
}

std::string TextureFileName(int id) { return "Texture\\" + std::to_string(id); }

bool BuildContentPack(const CPackSources& sources, std::vector<CPackEntry>& entries) {
    std::string description;
    if (!ReadFile(sources.contentFolder + "/Animation/effects.as", description)) return false;
    entries.push_back({kDescriptionName, Bytes(description.begin(), description.end())});
    bool ok = AddTextures(description, entries);
    ok = AddFonts(sources.fontFolder, entries) && ok;
    AddTexts(entries);
    AddDataFiles(entries);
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
    for (const CPackEntry& e : entries) ok = ok && pack.Add(e.name, e.data);
    ok = pack.Close() && ok;
    std::error_code error;
    if (ok) std::filesystem::rename(partial, path, error);
    if (!ok || error) {
        std::filesystem::remove(partial, error);
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace QX::Content
