// Feeds the text table reader arbitrary "Binary\textdata.txt" files; every
// text it adds must be found again by its number.
#include <cstdint>
#include <cstdlib>
#include <cwchar>

#include "framework/core/Service.h"
#include "framework/media/TextTable.h"
#include "fuzz/GameDataFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamedatafuzz::Serve("Binary\\textdata.txt", data, size);
    QX::ReleaseAllServices();
    QX::HGENS::LoadTextTable();
    const int count = QX::HGENS::GetTextCount();
    if (count < 0 || static_cast<std::size_t>(count) > size) std::abort();
    std::size_t total = 0;
    for (int i = 0; i < count; ++i) total += std::wcslen(QX::HGENS::GetTextByNumber(i));
    if (total > size) std::abort();
    if (*QX::HGENS::GetTextByNumber(count) != L'\0') std::abort();
    QX::HGENS::FindText("intro");
    return 0;
}
