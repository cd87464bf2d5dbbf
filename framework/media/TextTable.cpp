#include "framework/media/TextTable.h"

#include <deque>
#include <unordered_map>

namespace QX::HGENS {

namespace {

struct TextTable {
    // A deque keeps the texts in place as it grows, so handed-out
    // pointers stay valid.
    std::deque<std::wstring> texts;
    std::unordered_map<std::string, int> numbers;
};

// Lives until program exit, like the table it stands for.
TextTable& Table() {
    static TextTable table;
    return table;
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

const wchar_t* GetTextByNumber(int number) {
    const TextTable& table = Table();
    if (number < 0 || static_cast<std::size_t>(number) >= table.texts.size()) return L"";
    return table.texts[static_cast<std::size_t>(number)].c_str();
}

}  // namespace QX::HGENS
