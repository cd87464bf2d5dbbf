#include "framework/media/TextTable.h"

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "framework/core/EngineRef.h"
#include "framework/core/FieldReader.h"
#include "framework/core/PackFile.h"
#include "framework/core/RefCount.h"
#include "framework/core/Service.h"

namespace QX::HGENS {

namespace {

struct TextTable : CRefCount {
    // A deque keeps the texts in place as it grows, so handed-out
    // pointers stay valid.
    std::deque<std::wstring> texts;
    std::unordered_map<std::string, int> numbers;
};

// A service, so a second start in one process (or the next test) begins
// with an empty table instead of doubling it.
TextTable& Table() { return *TService<TextTable>::Get(); }

constexpr const char* kTextTableName = "Binary\\textdata.txt";
constexpr std::size_t kPrefixUnits = 8;
constexpr char16_t kByteOrderMark = 0xFEFF;

// UTF-16 little-endian units of a file; a last odd byte is no unit.
class CUnitReader {
public:
    CUnitReader(const std::uint8_t* data, std::uint32_t size) : m_fields(data, size) {}

    bool AtEnd() { return m_fields.Remaining() < 2; }
    char16_t Next() {
        int unit = 0;
        m_fields.UInt16LE(unit);
        return static_cast<char16_t>(unit);
    }
    // The units up to a line feed, which is consumed; a carriage return
    // before it is dropped. False when the end came first.
    bool ReadLine(std::wstring& line) {
        line.clear();
        while (!AtEnd()) {
            const char16_t unit = Next();
            if (unit == u'\n') {
                if (!line.empty() && line.back() == L'\r') line.pop_back();
                return true;
            }
            line.push_back(static_cast<wchar_t>(unit));
        }
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        return false;
    }

private:
    CFieldReader m_fields;
};

void ReadPairs(CUnitReader& reader) {
    std::wstring keyLine, textLine;
    while (!reader.AtEnd()) {
        if (!reader.ReadLine(keyLine)) break;
        reader.ReadLine(textLine);
        // A text line shorter than its prefix holds no text.
        const std::wstring text = textLine.size() > kPrefixUnits ? textLine.substr(kPrefixUnits) : std::wstring();
        std::string key;
        key.reserve(keyLine.size());
        for (wchar_t unit : keyLine) key.push_back(static_cast<char>(unit & 0xFF));
        AddText(key, text);
    }
}

}  // namespace

int AddText(const std::string& key, const std::wstring& text) {
    TextTable& table = Table();
    const int number = static_cast<int>(table.texts.size());
    table.numbers.emplace(key, number);
    table.texts.push_back(text);
    return number;
}

const wchar_t* FindText(const std::string& key) {
    const TextTable& table = Table();
    const auto found = table.numbers.find(key);
    return found == table.numbers.end() ? L"" : table.texts[static_cast<std::size_t>(found->second)].c_str();
}

bool HasText(const std::string& key) { return Table().numbers.count(key) != 0; }

const wchar_t* GetTextByNumber(int number) {
    const TextTable& table = Table();
    if (number < 0 || static_cast<std::size_t>(number) >= table.texts.size()) return L"";
    return table.texts[static_cast<std::size_t>(number)].c_str();
}

int GetTextCount() { return static_cast<int>(Table().texts.size()); }

void LoadTextTable() {
    CEngineRef hge;
    const CPackFile file(hge.Get(), kTextTableName);
    CUnitReader reader(file.Bytes(), file.Size());
    if (!reader.AtEnd() && reader.Next() == kByteOrderMark) ReadPairs(reader);
}

}  // namespace QX::HGENS
