// Feeds the bitmap font reader arbitrary font files, with one small page in
// the pack; what loads is measured and drawn.
#include <cstdint>
#include <string>

#include "framework/media/Font.h"
#include "fuzz/GameDataFuzz.h"
#include "tools/writers/FontFile.h"
#include "tools/writers/PngFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        gamedatafuzz::Engine();
        Headless::Engine()->AddFile(QX::Content::FontPageName(3, 0) + ".png",
                                    QX::Content::WritePng(QX::Content::CPicture(16, 16, 0xFFFFFFFF)));
        return true;
    }();
    (void)ready;
    gamedatafuzz::Serve(QX::Content::FontFileName(3), data, size);
    QX::THolder<QX::IFont> font(new QX::HGENS::CFont());
    if (!font->Load(3)) return 0;
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size && i < 64; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | data[i + 1] << 8));
    font->GetTextWidth(text.c_str());
    font->RenderAt(0, 0, text.c_str(), 0);
    return 0;
}
