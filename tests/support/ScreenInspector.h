#pragma once
// Looks at the running program's top screen as a player would: from a
// scripted run's capture observer (between two frames) it draws the screen's
// scene again, its own way, and lists what a player would find wrong:
//
// - a picture that depends on what was shown before: drawn over two loud
//   colours, a pixel that differs shows through every picture;
// - a text or control that cannot be seen, or is partly covered by what is
//   drawn over it, or a text whose colour reads below 3:1 (WCAG) against
//   what lies under it;
// - a text outside its box (the smallest picture of its screen under it
//   that holds its anchor, of its own animation or one that hosts it) or
//   outside the screen, two texts that overlap;
// - a shown text that is a key of the text table or a broken fragment, or
//   not French (an English word, or a French one without its accents);
// - for a popup, which shares the scene beneath it: a picture of that scene
//   drawn over the popup, or a control off the popup's panel. What the popup
//   added to the scene after its layout (its fireworks) is its own.
//
// Each inspection also writes the settled picture as <gallery>/<label>.png.
//
//   CScreenInspector inspector(GalleryFolder());
//   program.SetFrameObserver([&](int) { inspector.Watch(); });
//   program.SetCaptureObserver([&](const SCapturedFrame& f) { inspector.Inspect(f.name); });
//   ...
//   EXPECT_TRUE(inspector.Violations().empty()) << inspector.Report();

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace QX::Testing {

class CScreenInspector {
public:
    explicit CScreenInspector(std::string galleryFolder);

    // Inspects the top screen as it stands now, under the label.
    void Inspect(const std::string& label);
    // Called once a frame: keeps the scene as it stood before the top screen
    // came, so that a popup without a layout of its own (the help opened
    // over a level) is told from the screen beneath by what it has added.
    void Watch();

    // "<label>: <what is wrong>", in the order found.
    const std::vector<std::string>& Violations() const { return m_violations; }
    // The labels inspected.
    const std::vector<std::string>& Inspected() const { return m_inspected; }
    // Every violation, one a line.
    std::string Report() const;

    // A drawable of the top screen as an inspection found it.
    struct SPart {
        std::string path;  // "animation.part > hosted animation.part"
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    // The top screen's drawables at the inspection of that label; empty when none.
    std::vector<SPart> Parts(const std::string& label) const;

private:
    std::string m_gallery;
    std::vector<std::string> m_violations;
    std::vector<std::string> m_inspected;
    std::vector<std::vector<SPart>> m_parts;  // one list for each label inspected
    const void* m_watchedTop = nullptr;
    std::vector<const void*> m_lastSeen;  // the top scene's animations at the last frame
    std::vector<const void*> m_beneath;   // the same, before the top screen came
};

// <build folder>/gallery/, made when missing.
std::string GalleryFolder();

// The pixels, by index, through which what was shown before stays visible:
// they differ between the frame drawn over magenta and over green. A pixel
// that differs between two draws over magenta moves by itself each time it
// is drawn (a wave that advances as it renders): it says nothing of what
// lies under it and is left out.
std::vector<std::size_t> OpenPixels(const std::vector<std::uint32_t>& overMagenta,
                                    const std::vector<std::uint32_t>& overGreen,
                                    const std::vector<std::uint32_t>& overMagentaAgain);

// A picture of a popup, as its panel is chosen from them.
struct SPopupPicture {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool ofLayout = false;  // of the popup's layout, not an effect it made
    bool control = false;   // of one of its controls
    bool text = false;      // with the text's anchor in (anchorX, anchorY)
    float anchorX = 0, anchorY = 0;
};
// The popup's panel: the largest picture of its layout, short of the whole
// screen and outside its controls, that carries one of its texts (not a
// control's); -1 when none does, as for a cup over a veil.
int PopupPanel(const std::vector<SPopupPicture>& pictures);

// WCAG contrast ratio of two opaque RGB colours (0xRRGGBB), 1 to 21.
double ContrastRatio(std::uint32_t a, std::uint32_t b);

// Why a shown text looks like a key or a fragment rather than words; empty
// when it reads as words.
std::string KeyOrFragment(const std::wstring& text);

// Why a shown text is not the game's French (an English word, a French word
// without its accents); empty when nothing of the kind is found.
std::string NotFrench(const std::wstring& text);

}  // namespace QX::Testing
