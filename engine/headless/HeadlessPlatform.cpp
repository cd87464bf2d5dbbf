// The headless engine records message boxes instead of showing them and
// answers the desktop questions with values a test may set.
#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Platform.h"

namespace Headless {

namespace {
std::vector<SMessageBox> g_boxes;
int g_answer = QX::Platform::IDOK;
int g_bitsPerPixel = 32;
int g_desktopHeight = 1080;
}  // namespace

const std::vector<SMessageBox>& MessageBoxes() { return g_boxes; }
void ClearMessageBoxes() { g_boxes.clear(); }
void SetMessageBoxAnswer(int answer) { g_answer = answer; }
void SetDesktopBitsPerPixel(int bits) { g_bitsPerPixel = bits; }
void SetDesktopHeight(int height) { g_desktopHeight = height; }

}  // namespace Headless

namespace QX::Platform {

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    Headless::g_boxes.push_back({text, caption, flags});
    return Headless::g_answer;
}

int GetDesktopBitsPerPixel() { return Headless::g_bitsPerPixel == 24 ? 32 : Headless::g_bitsPerPixel; }

int GetDesktopHeight() { return Headless::g_desktopHeight; }

}  // namespace QX::Platform
