/*
 * Looks for faults a player would see on the open screen: holes in the background, unreadable,
 * misplaced or overlapping texts, covered controls and popups drawn in the wrong depth. Inspect
 * builds one CInspection, whose Collect lists the scene's drawables in drawing order and whose Run
 * draws that list many times with chosen items left out; comparing the pixels shows what each item
 * adds. Findings gather as lines in one list that Report joins. Watch has to run while the earlier
 * screen is still on top, because it remembers what the scene held before a popup came.
 */
#include "tests/support/ScreenInspector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <map>

#include "framework/app/controls/BaseControl.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/effects/GfxEffect.h"
#include "framework/core/IFont.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/Platform.h"
#include "framework/core/Sprite.h"
#include "framework/core/TextDescrition.h"
#include "framework/core/TextEncoding.h"
#include "framework/media/Scene.h"
#include "framework/media/TextTable.h"
#include "tests/support/ProgramRun.h"

namespace QX::Testing {

namespace {

using Pixels = std::vector<std::uint32_t>;
using ElementHolder = TSmartIPtr<IObjectAnimation, IID_IObjectAnimation>;

// The size of every picture drawn and read here. A pixel's index is y * 800 + x, so 1605 is x 5, y
// 2.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The grounds for test drawings. Pictures compared with the whole frame must be drawn on black, as
// the frame is; on another ground the uncovered pixels would differ as well.
constexpr std::uint32_t kMagenta = 0xFFFF00FFu;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlack = 0xFF000000u;
// A pixel of a picture drawn alone on magenta that differs this much is its
// own ink, not an anti-aliased edge.
constexpr int kInkDifference = 64;
// On the scale of ContrastRatio, where 1 means equal brightness and 21 is black on white.
constexpr double kLeastContrast = 3.0;
// Magenta and green differ by 255 in each channel: this much of the difference
// left is an eighth of the last frame showing through.
constexpr int kPastShowsThrough = 32;
// A change of a few levels in a pixel (a cover at 254 of 255) is lost on a player.
constexpr int kUnseenChange = 4;
// Slack for rounding between the font's metrics and the pictures' edges.
constexpr float kSlack = 1.5f;
// How far a shadow lies from its text, at most.
constexpr float kShadowOffset = 6.0f;
// How much larger than a text a picture laid wholly over it is, at least,
// to be a page or a cover rather than the text's plate.
constexpr float kPageToText = 8.0f;

// The largest difference in one colour channel, from 0 to 255. The shifts stop at 16, so alpha is
// left out: 0xFF102030 against 0xFF10282C differs by 0, 8 and 4, which gives 8.
int Difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// Relative luminance as for sRGB: each channel is made linear first, then weighted, as the eye
// takes green for brighter than blue. Black gives 0 and white 1. The lambda masks the low byte, so
// the callers just shift.
double Luminance(std::uint32_t rgb) {
    const auto channel = [](std::uint32_t value) {
        const double c = static_cast<double>(value & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

std::string Quoted(const std::wstring& text) {
    std::string utf8 = WideToUtf8(text);
    // Counted in UTF-8 bytes, not letters: 61 bytes or more become 57 and three dots.
    if (utf8.size() > 60) utf8 = utf8.substr(0, 57) + "...";
    return "'" + utf8 + "'";
}

std::string RectText(const TRect<float>& r) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "(%d,%d)-(%d,%d)", static_cast<int>(std::lround(r.left)),
                  static_cast<int>(std::lround(r.top)), static_cast<int>(std::lround(r.right)),
                  static_cast<int>(std::lround(r.bottom)));
    return buffer;
}

TRect<float> ToFloat(const TRect<int>& r) {
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
            static_cast<float>(r.bottom)};
}

// A negative side counts as zero; otherwise a rectangle turned inside out on both axes would have
// a positive area.
float Area(const TRect<float>& r) { return std::max(0.0f, r.right - r.left) * std::max(0.0f, r.bottom - r.top); }

// All four edges belong to the rectangle, so an anchor lying exactly on a plate's border counts as
// on the plate.
bool Holds(const TRect<float>& r, const TPoint<float>& p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// One drawable of the scene, in drawing order.
struct SItem {
    // Items stand in the order they are drawn, and the checks lean on that: a higher index lies
    // above a lower one.
    SceneDrawableHolder drawable;
    AnimationHolder owner;  // the animation the element belongs to
    AnimationHolder root;   // the outermost host's animation
    // Filled by PathOf, the owner first and the root last. CheckPlace uses it to tell a plate
    // around the text from a neighbour's picture.
    std::vector<IAnimation*> hosts;  // the owner and the animations hosting it, outward
    std::string path;       // "animation.part > hosted animation.part", outermost first
    bool own = false;       // of the top screen
    bool disabled = false;  // of a disabled control
    TRect<float> bounds;
    // Texts only.
    bool text = false;
    std::wstring shown;
    // True when MeasureText could work out a box with some width. While it is false, textRect must
    // not be used.
    bool measured = false;
    TRect<float> textRect;
    // In screen pixels: the font's height times the vertical scale.
    float lineHeight = 0;
    TPoint<float> anchor;
};

// The element's names from the outermost host in, and that host's animation.
std::string PathOf(IDrawable* drawable, AnimationHolder& owner, AnimationHolder& root,
                   std::vector<IAnimation*>& hosts) {
    std::vector<std::string> parts;
    // Climbs from the element to its animation, and from there to the element hosting that
    // animation, until there is no host. A drawable that is no animation element leaves path,
    // owner and root empty.
    ElementHolder element(static_cast<IBase*>(drawable));
    // The limit of 16 ends the climb even if hosts should form a circle.
    for (int depth = 0; element && depth < 16; ++depth) {
        const AnimationHolder animation = element->GetAnimation();
        if (!animation) {
            parts.push_back(element->GetName());
            break;
        }
        if (depth == 0) owner = animation;
        // Overwritten at each step, so the last one left is the outermost, while the owner is set
        // at the first step alone.
        root = animation;
        hosts.push_back(animation.Get());
        const char* name = animation->GetName();
        parts.push_back(std::string(name ? name : "?") + "." + element->GetName());
        element = ElementHolder(animation->GetHost());
    }
    std::string path;
    // The parts were gathered from the inside out. "button.plate" and then "menu._item_ok" become
    // "menu._item_ok > button.plate"; the checks search this form for "._item_" and cut it at the
    // spaces.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : " > ") + *it;
    return path;
}

// The text's box by its font, as CFont::Render lays it out.
bool MeasureText(SItem& item) {
    const TSmartIPtr<ITextSprite, IID_ITextSprite> held(item.drawable.Base());
    // False means the drawable is no text. A text that cannot be measured still returns true, with
    // its words in place, so it is checked for wording and contrast but not for its position.
    if (!held) return false;
    const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> container(item.drawable.Base());
    const THolder<IFont> font = held->GetFont();
    const THolder<ITextDescrition> style = held->GetTextDescription();
    item.text = true;
    item.shown = held->GetText();
    if (!font || !style || !container) return true;
    const CTransform& transform = container->GetHostTransform();
    // A turned text has no upright box and a fully transparent one shows nothing, so both stay
    // unmeasured.
    if (transform.angle != 0.0f || transform.opacity <= 0.0f) return true;
    // Tracking and spacing are set on the font rather than passed to the measuring calls, so they
    // have to come before them.
    font->SetTracking(style->GetTracking());
    font->SetSpacing(style->GetSpacing());
    std::vector<std::wstring> lines(1);
    // A line break is written as two characters, a backslash and an n. The extra step of i skips
    // the n, which would otherwise begin the next line.
    for (std::size_t i = 0; i < item.shown.size(); ++i) {
        if (item.shown[i] == L'\\' && i + 1 < item.shown.size() && item.shown[i + 1] == L'n') {
            lines.emplace_back();
            ++i;
        } else {
            lines.back() += item.shown[i];
        }
    }
    const float height = font->GetHeight();
    const auto ascent = static_cast<float>(font->GetAscent());
    const auto count = static_cast<float>(lines.size());
    float y = 0;
    // y is the first line's baseline relative to the anchor. With height 20, ascent 15 and two
    // lines, 0x40 gives (15 + 20 * 0) * -0.5 = -7.5, floored to -8, so the box begins at -8 - 15 =
    // -23. Other values leave the baseline on the anchor.
    switch (style->GetVerticalAlign()) {
        case 0x10: y = height - ascent; break;
        case 0x20: y = ascent; break;
        case 0x40: y = (ascent + height * (count - 2.0f)) * -0.5f; break;
        default: break;
    }
    y = std::floor(y);
    const float top = y - ascent;
    // Start values beyond the reach of a screen, so the first line sets both edges.
    float left = 1e9f, right = -1e9f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) y = std::floor(y + height + static_cast<float>(style->GetSpacing()));
        const float width = font->GetTextWidth(lines[i].c_str());
        const int align = style->GetHorizontalAlign();
        const float x = std::floor(align == 2 ? -width : align == 1 ? -width * 0.5f : 0.0f);
        left = std::min(left, x);
        right = std::max(right, x + width);
    }
    const float bottom = y + height - ascent;
    const TPoint<float>& at = transform.position;
    const TPoint<float>& scale = transform.scale;
    item.textRect = {at.x + left * scale.x, at.y + top * scale.y, at.x + right * scale.x, at.y + bottom * scale.y};
    // A negative scale mirrors the text and swaps its edges; the later tests need left before
    // right and top before bottom.
    if (item.textRect.left > item.textRect.right) std::swap(item.textRect.left, item.textRect.right);
    if (item.textRect.top > item.textRect.bottom) std::swap(item.textRect.top, item.textRect.bottom);
    item.lineHeight = height * std::abs(scale.y);
    item.anchor = at;
    // An empty text has lines of zero width and so counts as not measured.
    item.measured = right > left;
    return true;
}

// Draws any selection of the items and gives back the pixels. It owns one engine reference, taken
// in the constructor and given back in the destructor, which is why it cannot be copied. The item
// list is only referred to and must outlive it.
class CFrameDrawer {
public:
    explicit CFrameDrawer(std::vector<SItem>& items) : m_items(items), m_hge(hgeCreate(HGE_VERSION)) {}
    ~CFrameDrawer() { m_hge->Release(); }
    CFrameDrawer(const CFrameDrawer&) = delete;
    CFrameDrawer& operator=(const CFrameDrawer&) = delete;

    // The scene as it draws itself, over `clear`, with only the items `drawn` picks.
    Pixels Draw(std::uint32_t clear, const std::function<bool(std::size_t)>& drawn) {
        HGENS::BeginSceneWithView(m_hge, HGENS::kDefaultViewTransform);
        m_hge->Gfx_Clear(clear);
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (drawn(i)) m_items[i].drawable->Render();
        // A drawable may leave a clipping rectangle set. Four zeros lift it, so that it cannot
        // reach into the next drawing.
        m_hge->Gfx_SetClipping(0, 0, 0, 0);
        Pixels pixels(static_cast<std::size_t>(kWidth) * kHeight, 0);
        // Read while the scene is still open. A failed read gives an empty vector, which Run tests
        // on its first drawing.
        if (!m_hge->Target_ReadPixels(0, pixels.data(), kWidth, kHeight)) pixels.clear();
        m_hge->Gfx_EndScene();
        return pixels;
    }
    Pixels All(std::uint32_t clear) {
        return Draw(clear, [](std::size_t) { return true; });
    }

private:
    std::vector<SItem>& m_items;
    HGE* m_hge;
};

// The topmost item drawn after `after` whose bounds hold the point.
std::string CovererAt(const std::vector<SItem>& items, std::size_t after, const TPoint<float>& at,
                      const std::function<bool(std::size_t)>& skip) {
    // Runs from the last item down to after + 1: with 5 items and after = 2 it looks at 4, then 3.
    // Bounds decide, not pixels, so the name is the likeliest coverer rather than a measured one.
    for (std::size_t i = items.size(); i-- > after + 1;)
        if (!skip(i) && Holds(items[i].bounds, at)) return items[i].path;
    return "something";
}

// One inspection of the screen on top. Collect goes first, and Run may follow only when it
// returned true; Parts works either way and is empty after a failed Collect. Violations go
// straight into the caller's list.
class CInspection {
public:
    CInspection(const std::string& label, std::vector<std::string>& violations,
                const std::vector<const void*>* beneath)
        : m_label(label), m_violations(violations), m_beneath(beneath) {}

    bool Collect() {
        const THolder<HGENS::CGameManager> manager = HGENS::GetGameManager();
        const THolder<IScreen> top = manager ? manager->GetTopScreen() : THolder<IScreen>();
        if (!top || !top->GetScene()) {
            Add("no screen is open");
            return false;
        }
        const AnimationHolder layout = top->GetAnimation();
        const bool popup = top->IsPopup();
        m_popup = popup;
        m_screen = top->GetName();
        m_layout = layout.Get();
        // A popup shares the scene of the screen beneath, which is not updated
        // while the popup is on top: its own are its layout and what entered
        // the scene after it, such as the fireworks it sets off.
        std::vector<IAnimation*> later;
        // The flag is raised after the push, so the layout itself stays out of the list: from A,
        // layout, B only B is taken.
        bool afterLayout = false;
        for (const SceneAnimationHolder& animation : top->GetScene()->GetAnimations()) {
            if (afterLayout) later.push_back(animation.Get());
            afterLayout = afterLayout || (layout && animation == layout);
        }
        for (const SceneDrawableHolder& drawable : top->GetScene()->GetDrawables()) {
            SItem item;
            item.drawable = drawable;
            item.path = PathOf(drawable.Get(), item.owner, item.root, item.hosts);
            // On an ordinary screen every item is its own. Under a popup, being own needs the
            // layout or a later animation as its root, as an inner animation would match neither.
            item.own = !popup || (layout && (item.root == layout || std::find(later.begin(), later.end(),
                                                                               item.root.Get()) != later.end()));
            // Without a layout: what was not in the scene before the popup came.
            if (popup && !layout && m_beneath && item.root)
                item.own = std::find(m_beneath->begin(), m_beneath->end(), item.root.Get()) == m_beneath->end();
            item.bounds = ToFloat(drawable->GetBoundingRect());
            // A disabled control may be faded: its contrast is not asked for.
            if (const std::size_t at = item.path.find("._item_"); at != std::string::npos) {
                // Seven is the length of "._item_". In "menu._item_ok > button.plate" the name
                // runs from 11 up to the space at 13: "ok". Without a space the count is far too
                // large, and substr then takes the rest.
                const std::size_t from = at + 7;
                const std::string name = item.path.substr(from, item.path.find(' ', from) - from);
                const THolder<HGENS::CBaseControl> control = top->FindControl(name);
                // A name with no control behind it counts as enabled, so its contrast is still
                // checked.
                item.disabled = control && !control->IsEnabled();
            }
            // The result is not needed, as the call marks the item as a text itself.
            MeasureText(item);
            m_items.push_back(std::move(item));
        }
        return true;
    }

    // Where each of the screen's own items lies, in whole pixels; what belongs to the screen
    // beneath a popup is left out.
    std::vector<CScreenInspector::SPart> Parts() const {
        std::vector<CScreenInspector::SPart> parts;
        for (const SItem& item : m_items) {
            if (!item.own) continue;
            const auto round = [](float v) { return static_cast<int>(std::lround(v)); };
            parts.push_back({item.path, round(item.bounds.left), round(item.bounds.top), round(item.bounds.right),
                             round(item.bounds.bottom)});
        }
        return parts;
    }

    void Run(const std::string& gallery) {
        CFrameDrawer drawer(m_items);
        // The reference for all later comparisons: the full scene on black. Each check draws the
        // same items with some left out, and the difference is what those add.
        const Pixels frame = drawer.All(kBlack);
        if (frame.empty()) {
            Add("the frame could not be read");
            return;
        }
        // Written before the checks, so that there is a picture to look at beside whatever they
        // report.
        WriteGallery(gallery, frame);
        if (m_popup && std::none_of(m_items.begin(), m_items.end(), [](const SItem& item) { return item.own; }))
            Add("the popup \"" + m_screen + "\" shows nothing of its own (its layout is missing or empty)");
        CheckBackground(drawer);
        std::vector<std::size_t> texts;
        // CheckText reports by itself, and its result says whether the text is visible and
        // measured. Only such texts go on to CheckOverlaps, which therefore has to come after this
        // loop.
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].own && m_items[i].text && Shows(m_items[i].shown) && CheckText(drawer, frame, i))
                texts.push_back(i);
        CheckOverlaps(drawer, frame, texts);
        CheckControls(drawer, frame);
        CheckOnPanel();
        CheckAbove(drawer, frame);
    }

private:
    void Add(const std::string& what) {
        const std::string line = m_label + ": " + what;
        // The same finding is kept once. The label is part of the line, so the same trouble under
        // another label is still listed.
        if (std::find(m_violations.begin(), m_violations.end(), line) == m_violations.end())
            m_violations.push_back(line);
    }

    // A text of nothing but blanks draws no ink, so there is nothing to check in it.
    static bool Shows(const std::wstring& text) {
        return std::any_of(text.begin(), text.end(), [](wchar_t c) { return !std::iswspace(static_cast<wint_t>(c)); });
    }

    void WriteGallery(const std::string& gallery, const Pixels& frame) {
        // A captured frame is borrowed here for its PNG writer. The label becomes the file's name.
        SCapturedFrame picture;
        picture.width = kWidth;
        picture.height = kHeight;
        picture.argb = frame;
        if (!picture.WritePng(gallery + m_label + ".png")) Add("the gallery picture could not be written");
    }

    void CheckBackground(CFrameDrawer& drawer) {
        // Where the ground's colour comes through, magenta and green give different pixels. The
        // second magenta drawing shows which pixels change by themselves from one drawing to the
        // next.
        const Pixels magenta = drawer.All(kMagenta);
        const Pixels green = drawer.All(kGreen);
        const Pixels magentaAgain = drawer.All(kMagenta);
        const std::vector<std::size_t> pixels = OpenPixels(magenta, green, magentaAgain);
        const std::size_t open = pixels.size();
        // Begins inside out, so that the first pixel sets all four edges. Right and bottom take
        // one more than the pixel: index 805 alone gives (5,1)-(6,2).
        TRect<float> where{1e9f, 1e9f, -1e9f, -1e9f};
        for (const std::size_t p : pixels) {
            const auto x = static_cast<float>(p % kWidth), y = static_cast<float>(p / kWidth);
            where = {std::min(where.left, x), std::min(where.top, y), std::max(where.right, x + 1),
                     std::max(where.bottom, y + 1)};
        }
        if (open > 0)
            Add(std::to_string(open) + " pixels within " + RectText(where) +
                " are covered by no opaque picture: what was shown before stays visible there (" +
                (m_popup ? "the screen beneath the popup" : "the screen") + " needs a full background)");
    }

    // False when the text draws nothing a player could see (faded out).
    bool CheckText(CFrameDrawer& drawer, const Pixels& frame, std::size_t index) {
        SItem& item = m_items[index];
        const std::string what = "text " + Quoted(item.shown) + " of " + item.path;
        // Drawn alone, the text shows which pixels are its ink, whatever lies around it. The later
        // steps look at those pixels only.
        const Pixels alone = drawer.Draw(kMagenta, [index](std::size_t i) { return i == index; });
        std::vector<std::size_t> ink;
        for (std::size_t p = 0; p < alone.size(); ++p)
            if (Difference(alone[p], kMagenta) >= kInkDifference) ink.push_back(p);
        if (ink.empty()) return false;

        // Three drawings around the text: what lies below it, the same with the text, and the
        // whole scene but for the text. Over against under is what the text adds at its own depth;
        // frame against without is what remains of it at the end.
        const Pixels under = drawer.Draw(kBlack, [index](std::size_t i) { return i < index; });
        const Pixels over = drawer.Draw(kBlack, [index](std::size_t i) { return i <= index; });
        const Pixels without = drawer.Draw(kBlack, [index](std::size_t i) { return i != index; });
        // The contrast a player meets, in the frame, and the one against what
        // lies under the text, before anything drawn over it.
        std::vector<double> seen, own;
        std::size_t shows = 0, covered = 0;
        double coverX = 0, coverY = 0;
        for (const std::size_t p : ink) {
            seen.push_back(ContrastRatio(frame[p], without[p]));
            own.push_back(ContrastRatio(over[p], under[p]));
            // Ink that already matches the ground at its own depth cannot be covered by anything
            // later, so it is kept out of both counts.
            if (Difference(over[p], under[p]) == 0) continue;
            ++shows;
            // The text's removal changes nothing worth seeing here, so something later hides it.
            // The places are summed up for a mean point, at which the coverer is looked for.
            if (Difference(frame[p], without[p]) > kUnseenChange) continue;
            ++covered;
            coverX += static_cast<double>(p % kWidth);
            coverY += static_cast<double>(p / kWidth);
        }
        // A page laid over it: the text is not shown at all, it does not count.
        if (shows > 0 && covered == shows && HiddenUnderPage(index)) return false;
        // A question's later lines go on from its first one.
        const bool goesOn = item.path.find("._phrase_") != std::string::npos && item.path.back() != '1';
        // The two word checks look at the words alone, so they hold for disabled controls too.
        if (const std::string why = KeyOrFragment(item.shown); !why.empty() && !goesOn) Add(what + " " + why);
        if (const std::string why = NotFrench(item.shown); !why.empty()) Add(what + " " + why);
        // The contrast that a fifth of the ink reaches or passes: of 100 pixels sorted downwards,
        // the one at index 20. Soft edges would pull a mean down, and a single bright pixel would
        // lift a maximum. The ink is not empty here, so the index is valid.
        const auto strongest = [](std::vector<double>& ratios) {
            std::sort(ratios.begin(), ratios.end(), std::greater<>());
            return ratios[ratios.size() / 5];
        };
        const double inFrame = strongest(seen);
        const double underIt = strongest(own);
        char number[64];
        // A shadow is meant to be dark on the ground: the text over it is what reads.
        if (underIt < kLeastContrast && !item.disabled && !IsShadow(index)) {
            std::snprintf(number, sizeof number, "%.2f:1", underIt);
            Add(what + " reads at a contrast of " + number + " against what lies under it (at least 3:1 is needed)");
        }
        // More than a fifth of the showing ink is hidden: of 10 pixels, 3 are enough (15 > 10) and
        // 2 are not. A later picture over the whole screen, such as a fade, does not count as a
        // wrong cover.
        const bool opaque = shows > 0 && covered * 5 > shows && !CoveredByWholeScreen(index, item.textRect);
        // The second half catches a veil that hides no pixel fully but brings a text that was
        // readable at its own depth below the limit.
        if (opaque || (underIt >= kLeastContrast && inFrame < kLeastContrast && !item.disabled)) {
            TPoint<float> at{(item.textRect.left + item.textRect.right) / 2,
                             (item.textRect.top + item.textRect.bottom) / 2};
            // The mean of the hidden pixels points at the cover better than the text's middle,
            // which may be free when only one end is hidden.
            if (covered > 0)
                at = {static_cast<float>(coverX / static_cast<double>(covered)),
                      static_cast<float>(coverY / static_cast<double>(covered))};
            std::snprintf(number, sizeof number, "%.2f:1 (%d%% of it hidden)", inFrame,
                          shows > 0 ? static_cast<int>(100 * covered / shows) : 0);
            Add(what + " shows at a contrast of " + number + " under " +
                CovererAt(m_items, index, at, [](std::size_t) { return false; }) + ", drawn over it");
        }
        if (item.measured) CheckPlace(index, what);
        // An unmeasured text stays out of the overlap check, which works on the boxes.
        return item.measured;
    }

    // Wholly hidden under one later picture that holds its box and is far
    // larger: a page, a logo or a cover laid over it, not the text's own plate
    // drawn in the wrong order.
    bool HiddenUnderPage(std::size_t index) const {
        const TRect<float>& r = m_items[index].textRect;
        // Looks at the bounds alone. The caller has already found by the pixels that nothing of
        // the text comes through.
        if (!m_items[index].measured) return false;
        for (std::size_t i = index + 1; i < m_items.size(); ++i) {
            const SItem& cover = m_items[i];
            // A text of 100x20 has an area of 2000, so a picture must have at least 16000 to pass
            // for a page. Smaller ones are left to be reported as covers.
            if (cover.text || Area(cover.bounds) < Area(r) * kPageToText) continue;
            if (cover.bounds.left <= r.left && cover.bounds.top <= r.top && cover.bounds.right >= r.right &&
                cover.bounds.bottom >= r.bottom)
                return true;
        }
        return false;
    }

    // The same text drawn again just after it, a few pixels off: it is that text's shadow.
    bool IsShadow(std::size_t index) const {
        const SItem& item = m_items[index];
        if (!item.measured) return false;
        // Searched upwards only: the lower of the two is the shadow, and the upper one must still
        // reach the contrast by itself.
        for (std::size_t i = index + 1; i < m_items.size(); ++i) {
            const SItem& over = m_items[i];
            // Both must have the same words and a measured box, as the distance is taken between
            // the boxes' top left corners.
            if (!over.own || !over.text || !over.measured || over.shown != item.shown) continue;
            const float dx = std::abs(over.textRect.left - item.textRect.left);
            const float dy = std::abs(over.textRect.top - item.textRect.top);
            if (dx <= kShadowOffset && dy <= kShadowOffset) return true;
        }
        return false;
    }

    void CheckPlace(std::size_t index, const std::string& what) {
        const SItem& item = m_items[index];
        const TRect<float>& r = item.textRect;
        const TRect<float> screen{0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
        // Tested for every measured text, with or without a plate under it.
        if (const std::string side = Outside(r, screen); !side.empty())
            Add(what + " at " + RectText(r) + " runs " + side + " the 800x600 screen");
        // The box: the smallest picture of the screen drawn under the text that holds its anchor.
        const SItem* box = nullptr;
        const bool control = item.path.find("._item_") != std::string::npos;
        // Stops before the text: a plate has to be drawn earlier, and what is drawn later is a
        // cover.
        for (std::size_t i = 0; i < index; ++i) {
            const SItem& candidate = m_items[i];
            if (!candidate.own || candidate.text || !Holds(candidate.bounds, item.anchor)) continue;
            // A control's text lies on the control's own plate, not on what passes behind it.
            if (control && candidate.owner != item.owner) continue;
            // A picture of an animation hosted beside the text, such as a house
            // standing over its number, is a thing on the screen, not the text's plate.
            if (std::find(item.hosts.begin(), item.hosts.end(), candidate.owner.Get()) == item.hosts.end())
                continue;
            // Past the screen's edges or as high as the screen: a backdrop, a
            // beam or a half of the screen, not a plate made for the text.
            const TRect<float>& b = candidate.bounds;
            if (b.left < 0 || b.top < 0 || b.right > kWidth || b.bottom > kHeight || (b.top <= 0 && b.bottom >= kHeight))
                continue;
            // Far narrower or lower than the text: an icon or a rule beside it, not its plate.
            if (candidate.bounds.right - candidate.bounds.left < (r.right - r.left) * 0.5f ||
                candidate.bounds.bottom - candidate.bounds.top < item.lineHeight * 0.6f)
                continue;
            // The smallest is the tightest plate. A panel that also holds the anchor would hide
            // that the text runs over its own button.
            if (!box || Area(candidate.bounds) < Area(box->bounds)) box = &candidate;
        }
        // A text on the bare background has no box to leave.
        if (!box) return;
        if (const std::string side = Outside(r, box->bounds); !side.empty())
            Add(what + " at " + RectText(r) + " runs " + side + " its box " + box->path + " " + RectText(box->bounds));
    }

    // How the rectangle passes the frame's edges, e.g. "14 px below"; empty inside.
    static std::string Outside(const TRect<float>& r, const TRect<float>& frame) {
        std::string sides;
        const auto side = [&sides](float by, const char* where) {
            // Overruns up to 1.5 px pass as rounding; larger ones are rounded up, so 1.6 is told
            // as 2 px.
            if (by <= kSlack) return;
            sides += (sides.empty() ? "" : " and ") + std::to_string(static_cast<int>(std::ceil(by))) + " px " + where;
        };
        // Each distance is positive when the rectangle passes that edge. For (10,10)-(120,30) in
        // (0,0)-(100,50) only the right one is: "20 px out right of". Several are joined with
        // "and".
        side(frame.left - r.left, "out left of");
        side(r.right - frame.right, "out right of");
        side(frame.top - r.top, "out above");
        side(r.bottom - frame.bottom, "out below");
        return sides;
    }

    // Two texts overlap: both of the screen, or one of it and one beneath
    // that still shows where they meet.
    void CheckOverlaps(CFrameDrawer& drawer, const Pixels& frame, const std::vector<std::size_t>& texts) {
        // Boxes that lie apart give a rectangle turned inside out, whose negative sides "meets"
        // rejects.
        const auto overlap = [](const TRect<float>& a, const TRect<float>& b) {
            return TRect<float>{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                                std::min(a.bottom, b.bottom)};
        };
        const auto report = [this](const SItem& one, const SItem& two, const TRect<float>& both) {
            Add("texts " + Quoted(one.shown) + " of " + one.path + " and " + Quoted(two.shown) + " of " + two.path +
                " overlap by " + std::to_string(static_cast<int>(both.right - both.left)) + "x" +
                std::to_string(static_cast<int>(both.bottom - both.top)) + " px");
        };
        // More than 3 px in both directions: each box may be off by the slack.
        const auto meets = [](const TRect<float>& both) {
            return both.right - both.left > 2 * kSlack && both.bottom - both.top > 2 * kSlack;
        };
        for (std::size_t a = 0; a < texts.size(); ++a) {
            const SItem& one = m_items[texts[a]];
            // Begins after a, so that each pair is looked at once and no text is compared with
            // itself.
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const SItem& two = m_items[texts[b]];
                // A shadow is the same text again, a little offset.
                const TRect<float> both = overlap(one.textRect, two.textRect);
                if (one.shown != two.shown && meets(both)) report(one, two, both);
            }
            for (std::size_t i = 0; i < m_items.size(); ++i) {
                const SItem& beneath = m_items[i];
                // Items that are not own exist only under a popup, so this loop finds nothing on
                // an ordinary screen.
                if (beneath.own || !beneath.text || !Shows(beneath.shown)) continue;
                const TRect<float> both = overlap(one.textRect, beneath.textRect);
                if (!beneath.measured || !meets(both)) continue;
                // Drawn only once the boxes are known to meet, as each such test costs a drawing
                // of the whole scene.
                const Pixels without = drawer.Draw(kBlack, [i](std::size_t j) { return j != i; });
                bool shows = false;
                for (int y = static_cast<int>(both.top); y < static_cast<int>(both.bottom) && !shows; ++y)
                    for (int x = static_cast<int>(both.left); x < static_cast<int>(both.right) && !shows; ++x) {
                        // A text's box may reach past the screen, and there the index would fall
                        // outside the pixels.
                        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                        const auto p = static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
                        // One pixel with a clear change is enough, and it ends both loops. Traces
                        // of 24 levels or fewer, as under a dark veil, do not count as showing.
                        shows = Difference(frame[p], without[p]) > 24;
                    }
                if (shows) report(one, beneath, both);
            }
        }
    }

    // A popup's controls lie on its panel (PopupPanel); a popup without one,
    // such as a cup over a veil, leaves its controls where they stand.
    void CheckOnPanel() {
        if (!m_popup) return;
        std::vector<SPopupPicture> pictures;
        // Kept in step with the pictures: PopupPanel answers with an index, and the same index
        // here leads back to the item.
        std::vector<const SItem*> of;
        for (const SItem& item : m_items) {
            // A text that was not measured has no anchor to go by, so it cannot help to find the
            // panel.
            if (!item.own || (item.text && !item.measured)) continue;
            const TRect<float>& b = item.bounds;
            SPopupPicture picture{b.left, b.top, b.right, b.bottom};
            picture.ofLayout = m_layout && item.root.Get() == m_layout;
            picture.control = item.path.find("._item_") != std::string::npos;
            picture.text = item.text && Shows(item.shown);
            picture.anchorX = item.anchor.x;
            picture.anchorY = item.anchor.y;
            pictures.push_back(picture);
            of.push_back(&item);
        }
        const int chosen = PopupPanel(pictures);
        // No panel was found, so there is nothing to measure the controls against.
        if (chosen < 0) return;
        const SItem* panel = of[static_cast<std::size_t>(chosen)];
        std::vector<std::string> seen;
        for (const SItem& item : m_items) {
            const std::size_t at = item.path.find("._item_");
            if (!item.own || item.text || at == std::string::npos || &item == panel || Area(item.bounds) <= 0) continue;
            // The path up to the first space after "._item_": "menu._item_ok > button.plate"
            // becomes "menu._item_ok", one name for all the pictures of the control.
            const std::string control = item.path.substr(0, item.path.find(' ', at));
            if (std::find(seen.begin(), seen.end(), control) != seen.end()) continue;
            if (const std::string side = Outside(item.bounds, panel->bounds); !side.empty()) {
                // Noted only once something is reported, so a control whose first picture lies
                // inside still has its others tested, yet gets a single line.
                seen.push_back(control);
                Add("control " + control + " at " + RectText(item.bounds) + " lies " + side + " the popup's panel " +
                    panel->path + " " + RectText(panel->bounds));
            }
        }
    }

    // A control: an animation hosted in an "_item_" part of the screen's
    // layout, such as a button in "_item_ok". Its own pictures must show.
    void CheckControls(CFrameDrawer& drawer, const Pixels& frame) {
        // Pictures are grouped by the animation that owns them. The indices go in rising, so
        // back() is the topmost picture of the control.
        std::map<IAnimation*, std::vector<std::size_t>> controls;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            const SItem& item = m_items[i];
            if (item.own && item.owner && !item.text && !item.disabled &&
                item.path.find("._item_") != std::string::npos)
                controls[item.owner.Get()].push_back(i);
        }
        for (const auto& [animation, members] : controls) {
            const auto in = [&members](std::size_t i) {
                return std::find(members.begin(), members.end(), i) != members.end();
            };
            // The control alone gives its ink, and the scene without it gives the ground to
            // compare the frame with; all its pictures are taken together, so one lying over
            // another does not count as hidden.
            const Pixels alone = drawer.Draw(kMagenta, in);
            const Pixels without = drawer.Draw(kBlack, [&in](std::size_t i) { return !in(i); });
            std::size_t ink = 0, shows = 0;
            for (std::size_t p = 0; p < alone.size(); ++p) {
                if (Difference(alone[p], kMagenta) < kInkDifference) continue;
                ++ink;
                // Any change at all counts as showing here, unlike for texts, where a few levels
                // are ignored.
                if (frame[p] != without[p]) ++shows;
            }
            // More than half must show: of 100 ink pixels 51 pass and 50 do not. The test for no
            // ink also guards the division below.
            if (ink == 0 || shows * 2 > ink) continue;
            const SItem& first = m_items[members.front()];
            // A picture over the whole screen stands for the screen's next state.
            if (CoveredByWholeScreen(members.back(), first.bounds)) continue;
            std::string path = first.path;
            // Cuts off the control's own picture, so the message names the part that hosts it:
            // "menu._item_ok > button.plate" becomes "menu._item_ok".
            if (const std::size_t cut = path.rfind(" > "); cut != std::string::npos) path.resize(cut);
            TPoint<float> centre{(first.bounds.left + first.bounds.right) / 2,
                                 (first.bounds.top + first.bounds.bottom) / 2};
            // The search for the coverer begins above the topmost picture of the control and skips
            // its members.
            Add("control " + path + " shows only " + std::to_string(100 * shows / ink) +
                "% of its pictures: it lies under " + CovererAt(m_items, members.back(), centre, in));
        }
    }

    // Goes by the bounds alone and does not ask how opaque the picture is, so a half-clear veil
    // counts as well. An area without size counts as not covered.
    bool CoveredByWholeScreen(std::size_t after, const TRect<float>& area) const {
        for (std::size_t i = after + 1; i < m_items.size(); ++i) {
            const TRect<float>& b = m_items[i].bounds;
            if (b.left <= 0 && b.top <= 0 && b.right >= kWidth && b.bottom >= kHeight && Area(area) > 0) return true;
        }
        return false;
    }

    // A popup lies above everything of the screen beneath: nothing of that
    // screen drawn after the popup's first picture changes a pixel on it.
    void CheckAbove(CFrameDrawer& drawer, const Pixels& frame) {
        // The popup's first picture and the frame around all of them. Without any picture of its
        // own, first stays at the item count and the loop below does not run.
        std::size_t first = m_items.size();
        TRect<float> popup{1e9f, 1e9f, -1e9f, -1e9f};
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (!m_items[i].own || m_items[i].text || Area(m_items[i].bounds) <= 0) continue;
            first = std::min(first, i);
            const TRect<float>& b = m_items[i].bounds;
            popup = {std::min(popup.left, b.left), std::min(popup.top, b.top), std::max(popup.right, b.right),
                     std::max(popup.bottom, b.bottom)};
        }
        // Every item is own, as on an ordinary screen: there is nothing beneath to compare with.
        if (std::all_of(m_items.begin(), m_items.end(), [](const SItem& item) { return item.own; })) return;
        const TRect<float> screen{0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
        // Cut to the screen, so that each index in the pixel loops lies inside the drawing.
        popup = {std::max(popup.left, screen.left), std::max(popup.top, screen.top),
                 std::min(popup.right, screen.right), std::min(popup.bottom, screen.bottom)};
        std::vector<std::string> over;
        std::size_t pixels = 0;
        for (std::size_t i = first + 1; i < m_items.size(); ++i) {
            const SItem& item = m_items[i];
            const TRect<float>& b = item.bounds;
            // Skips the popup's own items and whatever does not reach its frame, which saves a
            // drawing for each.
            if (item.own || b.right <= popup.left || b.left >= popup.right || b.bottom <= popup.top ||
                b.top >= popup.bottom)
                continue;
            const Pixels without = drawer.Draw(kBlack, [i](std::size_t j) { return j != i; });
            std::size_t changed = 0;
            for (int y = static_cast<int>(popup.top); y < static_cast<int>(popup.bottom); ++y)
                for (int x = static_cast<int>(popup.left); x < static_cast<int>(popup.right); ++x) {
                    const auto p = static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
                    // A change of up to 8 levels is not counted, so a trace under a nearly opaque
                    // cover is no finding.
                    if (Difference(frame[p], without[p]) > 8) ++changed;
                }
            if (changed == 0) continue;
            // Summed over the pictures, so a pixel changed by two of them counts twice, while a
            // path that comes again is listed once.
            pixels += changed;
            if (std::find(over.begin(), over.end(), item.path) == over.end()) over.push_back(item.path);
        }
        if (over.empty()) return;
        std::string names;
        // Six names at most, then the number left: nine pictures give six names and "and 3 more".
        for (std::size_t i = 0; i < over.size() && i < 6; ++i) names += (i ? ", " : "") + over[i];
        if (over.size() > 6) names += " and " + std::to_string(over.size() - 6) + " more";
        Add(std::to_string(over.size()) + " pictures of the screen beneath are drawn over the popup (" +
            std::to_string(pixels) + " pixels within " + RectText(popup) + "): " + names);
    }

    std::string m_label;
    std::vector<std::string>& m_violations;
    std::vector<SItem> m_items;
    bool m_popup = false;
    std::string m_screen;
    // Used for comparing only, and null when the screen has no layout.
    IAnimation* m_layout = nullptr;
    // Null unless Watch had seen the same screen on top; then a popup without a layout has nothing
    // marked as its own.
    const std::vector<const void*>* m_beneath;
};

}  // namespace

std::vector<std::size_t> OpenPixels(const std::vector<std::uint32_t>& overMagenta,
                                    const std::vector<std::uint32_t>& overGreen,
                                    const std::vector<std::uint32_t>& overMagentaAgain) {
    std::vector<std::size_t> open;
    // The shortest length bounds the loop, so a drawing that could not be read yields no open
    // pixels.
    const std::size_t count = std::min({overMagenta.size(), overGreen.size(), overMagentaAgain.size()});
    for (std::size_t p = 0; p < count; ++p) {
        // A cover of at least 7/8 opacity, drawn every frame, lets at most
        // an eighth of the last frame through: it fades within a few frames.
        if (Difference(overMagenta[p], overGreen[p]) <= kPastShowsThrough) continue;
        // More than 8 levels between two equal drawings means that the picture itself moves or
        // flickers there, so its difference from green says nothing about the ground. A steady
        // half-clear pixel keeps about 128 of the 255 levels and is counted as open.
        if (Difference(overMagenta[p], overMagentaAgain[p]) > kPastShowsThrough / 4) continue;
        open.push_back(p);
    }
    return open;
}

// Picks the largest picture of the layout on which at least one of the popup's texts outside the
// controls is anchored, and gives its index, or -1 when there is none. Pictures of controls are
// left out, as a wide button could otherwise pass for the panel.
int PopupPanel(const std::vector<SPopupPicture>& pictures) {
    int panel = -1;
    float largest = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const SPopupPicture& p = pictures[i];
        if (p.text || p.control || !p.ofLayout) continue;
        // A picture over the whole screen is a veil or a backdrop; every control would lie inside
        // it and the check would find nothing.
        if (p.left <= 0 && p.top <= 0 && p.right >= kWidth && p.bottom >= kHeight) continue;
        const float area = std::max(0.0f, p.right - p.left) * std::max(0.0f, p.bottom - p.top);
        const bool carries = std::any_of(pictures.begin(), pictures.end(), [&p](const SPopupPicture& t) {
            return t.text && !t.control && t.anchorX >= p.left && t.anchorX <= p.right && t.anchorY >= p.top &&
                   t.anchorY <= p.bottom;
        });
        // Strictly larger, so the first of two equal pictures stays and one without area is not
        // chosen.
        if (carries && area > largest) {
            largest = area;
            panel = static_cast<int>(i);
        }
    }
    return panel;
}

double ContrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter goes on top, so the order of the arguments does not matter. The 0.05 keeps black
    // from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Gives the end of a sentence about the text, or nothing when it looks whole. The tests go from
// the surest to the vaguest, and the first that fits answers.
std::string KeyOrFragment(const std::wstring& text) {
    std::wstring t = text;
    while (!t.empty() && std::iswspace(static_cast<wint_t>(t.back()))) t.pop_back();
    while (!t.empty() && std::iswspace(static_cast<wint_t>(t.front()))) t.erase(t.begin());
    if (t.empty()) return {};
    // Blanks at both ends are already gone, so this finds breaks inside the text.
    if (t.find_first_of(L"\r\n") != std::wstring::npos) return "holds a raw line break (a broken text table entry)";
    const bool spaced = t.find(L' ') != std::wstring::npos;
    const bool digits =
        std::any_of(t.begin(), t.end(), [](wchar_t c) { return std::iswdigit(static_cast<wint_t>(c)); });
    const bool letters =
        std::any_of(t.begin(), t.end(), [](wchar_t c) { return std::iswalpha(static_cast<wint_t>(c)); });
    // A key is one word with letters. A number or a text with spaces is not looked up.
    if (!spaced && letters) {
        const std::string narrow = WideToUtf8(t);
        if (HGENS::HasText(narrow)) return "is a key of the text table, not its text";
        bool dotted = false;
        // A dot with a letter right after it, as in "menu.play"; the full stop in "Fin." has none
        // and passes.
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i] == L'.' && std::iswalpha(static_cast<wint_t>(t[i + 1]))) dotted = true;
        if (t.find(L'_') != std::wstring::npos || dotted) return "looks like a key, not a text";
    }
    // Placed after the key tests, so "level_2" is still caught, while a short count such as "x3"
    // is not taken for a fragment.
    if (digits) return {};
    const wchar_t first = t.front();
    if (std::iswlower(static_cast<wint_t>(first)))
        return "starts with a lower-case letter: a fragment of a text, not a whole one";
    if (std::wstring(L"'\u2019,.;:!?)]}\u00BB").find(first) != std::wstring::npos)
        return "starts with punctuation: a fragment of a text, not a whole one";
    return {};
}

std::string NotFrench(const std::wstring& text) {
    // Words the demo's texts use that are English, not French.
    static const wchar_t* const kEnglish[] = {
        L"the",    L"and",     L"you",   L"your",  L"who",    L"click",    L"serve",   L"next",   L"find",
        L"these",  L"them",    L"they",  L"with",  L"before", L"shelf",    L"kitchen", L"bread",  L"cheese",
        L"tomato", L"lettuce", L"stove", L"toast", L"oven",   L"customer", L"order",   L"things", L"is"};
    // French words the demo's texts write without the accents they need.
    static const wchar_t* const kUnaccented[][2] = {{L"ecran", L"écran"},
                                                    {L"etagere", L"étagère"},
                                                    {L"etageres", L"étagères"},
                                                    {L"ingredient", L"ingrédient"},
                                                    {L"ingredients", L"ingrédients"},
                                                    {L"precedent", L"précédent"},
                                                    {L"credits", L"crédits"},
                                                    {L"poele", L"poêle"},
                                                    {L"cuisiniere", L"cuisinière"},
                                                    {L"etape", L"étape"},
                                                    {L"deja", L"déjà"},
                                                    {L"creperie", L"crêperie"}};
    std::wstring word;
    // Compares one whole word in lower case, so a listed word inside a longer one does not count.
    // It also empties the word, ready for the next.
    const auto check = [&](std::wstring& w) -> std::string {
        std::string found;
        for (wchar_t& c : w) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        for (const wchar_t* english : kEnglish)
            if (w == english) found = "is English ('" + WideToUtf8(w) + "'), not French";
        for (const auto& pair : kUnaccented)
            if (w == pair[0])
                found = "writes '" + WideToUtf8(w) + "' without its accents ('" + WideToUtf8(pair[1]) + "')";
        w.clear();
        return found;
    };
    // Whatever is not a letter ends a word, the apostrophe too: "l'ecran" is read as "l" and
    // "ecran", and the second is found. The first bad word ends the search.
    for (const wchar_t c : text) {
        if (std::iswalpha(static_cast<wint_t>(c))) {
            word += c;
            continue;
        }
        if (const std::string found = check(word); !found.empty()) return found;
    }
    // The last word has no character after it to end it, so it is checked here.
    return check(word);
}

CScreenInspector::CScreenInspector(std::string galleryFolder) : m_gallery(std::move(galleryFolder)) {}

void CScreenInspector::Inspect(const std::string& label) {
    m_inspected.push_back(label);
    const THolder<HGENS::CGameManager> manager = HGENS::GetGameManager();
    const THolder<IScreen> top = manager ? manager->GetTopScreen() : THolder<IScreen>();
    // The list of what lay beneath is handed on only when Watch has seen this very screen on top;
    // otherwise it would belong to another one.
    CInspection inspection(label, m_violations, top && top.Get() == m_watchedTop ? &m_beneath : nullptr);
    if (inspection.Collect()) inspection.Run(m_gallery);
    // Added even when nothing was collected, so labels and parts keep the same index; Parts relies
    // on that.
    m_parts.push_back(inspection.Parts());
}

void CScreenInspector::Watch() {
    const THolder<HGENS::CGameManager> manager = HGENS::GetGameManager();
    const THolder<IScreen> top = manager ? manager->GetTopScreen() : THolder<IScreen>();
    // With no screen open, what was seen before says nothing about the next popup, so it is
    // dropped.
    if (!top || !top->GetScene()) {
        m_watchedTop = nullptr;
        m_lastSeen.clear();
        return;
    }
    // The top has changed, so the list from the last call holds what was in the scene before the
    // new screen came. It has to be copied before the list is filled anew below, or the popup's
    // own animations would be in it. The pointers are kept for comparing alone.
    if (top.Get() != m_watchedTop) {
        m_watchedTop = top.Get();
        m_beneath = m_lastSeen;
    }
    m_lastSeen.clear();
    for (const SceneAnimationHolder& animation : top->GetScene()->GetAnimations())
        m_lastSeen.push_back(animation.Get());
}

std::vector<CScreenInspector::SPart> CScreenInspector::Parts(const std::string& label) const {
    // A label inspected twice gives the parts of the first time, and an unknown one gives an empty
    // list.
    for (std::size_t i = 0; i < m_inspected.size() && i < m_parts.size(); ++i)
        if (m_inspected[i] == label) return m_parts[i];
    return {};
}

std::string CScreenInspector::Report() const {
    // Empty when there are no findings, so a test can compare it with an empty string.
    std::string text;
    for (const std::string& line : m_violations) text += line + "\n";
    return text;
}

std::string GalleryFolder() {
    // Test programs lie in the build folder's "bin".
    const std::filesystem::path bin = Platform::GetProgramDirectory();
    // For a path with a trailing slash, the first step up takes off the slash and the second takes
    // off "bin": "build/bin/" leads to "build/gallery/". The closing slash is needed, as the label
    // is put right behind it.
    const std::string folder = (bin.parent_path().parent_path() / "gallery").string() + "/";
    std::error_code error;
    // The error code keeps a failure from throwing; the pictures that then cannot be written are
    // reported by the inspection.
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace QX::Testing
