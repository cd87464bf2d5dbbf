/*
 * Builds the small world the control tests run in and drives it frame by frame. SetUp fixes the
 * screen size, lets LoadContent supply the content and loads the layout it names; the default
 * content is a generated font, blank pictures and a resource script put together from text by the
 * helpers below. A test then makes its controls, calls Show once and feeds pointer, button and
 * keys through Frame. CControlJournal hangs on the controls' events and turns them into lines of
 * text, while LookOf reads back which named part an animation is playing.
 */
#include "tests/framework/app/ControlFixture.h"

#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/IAnimationData.h"
#include "framework/core/GameProperties.h"
#include "framework/media/TextTable.h"
#include "tools/writers/FontFile.h"
#include "tools/writers/PngFile.h"

namespace QX::Testing {
namespace {

// Every glyph advances 10 pixels; there are no lower-case letters.
Content::FontFile ControlFont() {
    Content::FontFile font;
    font.value1 = 0;
    font.value2 = 4;
    font.value3 = 20;
    font.pageCount = 1;
    std::int16_t x = 0;
    for (const char16_t c : std::u16string(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .")) {
        // The glyph's cell is 8 pixels wide, hence the step of 8. The 38 characters take 304
        // pixels and fit the font page, which is 512 wide.
        font.glyphs.push_back({static_cast<std::uint16_t>(c), 0, 0, 10, 15, x, 0, 8, 16});
        x = static_cast<std::int16_t>(x + 8);
    }
    return font;
}

// A sprite element at an offset; sprite info -1 leaves it without an image.
std::string Sprite(const std::string& name, int info, int x, int y) {
    std::string s = "r.CreateSpriteObjectData(\"" + name + "\");";
    if (info >= 0) s += "r.AddSpriteIDResource(" + std::to_string(info) + ", 1000);";
    return s + "r.AddOffset(" + std::to_string(x) + ", " + std::to_string(y) + ", 0, 1000);";
}

// A sprite element hosting "c.<hosted>".
std::string Host(const std::string& name, const std::string& hosted, int x, int y) {
    return Sprite(name, -1, x, y) + "r.AddSubstAnimation(\"c\", \"" + hosted + "\");";
}

std::string Text(const std::string& name, int style) {
    return "r.CreateTextSpriteObjectData(\"" + name + "\"); r.AddTextSpriteIDResource(" + std::to_string(style) +
           ", 1000);";
}

// Parts of 100 ms each, one after the other.
std::string Parts(const std::string& animation, const std::vector<std::string>& parts) {
    // For a button this puts "_up" at 0 to 100, "_over" at 100 to 200 and so on. LookOf tells
    // parts apart by their start, so no two may share one.
    std::string s = "r.CreateAnimationData(\"" + animation + "\");";
    int start = 0;
    for (const std::string& part : parts) {
        s += "r.AddNamedPart(\"" + part + "\", " + std::to_string(start) + ", " + std::to_string(start + 100) + ", 1);";
        start += 100;
    }
    return s;
}

// A track that the knob follows through "all": from (0, 0) to `end` over
// 100 ms, the end of "all" being 101.
std::string Track(const std::string& animation, const std::string& rect, int endX, int endY) {
    return "r.CreateAnimationData(\"" + animation + "\"); r.AddNamedPart(\"all\", 0, 101, 1);" + rect +
           "r.CreateSpriteObjectData(\"_cursor\"); r.AddOffset(0, 0, 1, 100); r.AddOffset(" + std::to_string(endX) +
           ", " + std::to_string(endY) + ", 0, 1000); r.AddSubstAnimation(\"c\", \"knob\");" +
           Host("_progress", "progress", 0, 0);
}

std::string ControlDescription() {
    // AddText returns the number by which the text styles below refer to this text.
    const int blank = HGENS::AddText("control_test.blank", L" ");
    HGENS::AddText("item_ok", L"OK");
    const std::string style = std::to_string(blank);
    // Sprite refers to these infos by their position, from "rect40" as 0 to "vtrack" as 5. A new
    // one belongs at the end, or the numbers used further down point to other images.
    std::string s = R"(r.AddTexture("t"); r.AddFont("f");
        r.AddHGESpriteInfo("rect40", 0, 0, 0, 40, 20);
        r.AddHGESpriteInfo("rect45", 0, 0, 0, 45, 20);
        r.AddHGESpriteInfo("knob", 0, 0, 0, 10, 10);
        r.AddHGESpriteInfo("rect100", 0, 0, 0, 100, 100);
        r.AddHGESpriteInfo("track", 0, 0, 0, 220, 12);
        r.AddHGESpriteInfo("vtrack", 0, 0, 0, 12, 100);)";
    s += "r.AddTextInfo(\"left\", 0, 0, 0, 0, " + style + ");";
    s += "r.AddTextInfo(\"centre\", 0, 0, 0, 1, " + style + ");";
    s += "r.CreateModule(\"c\");";
    s += Parts("button", {"_up", "_over", "_leave", "_down", "_disabled"}) + Sprite("_button_rect", 0, 0, 0) +
         Text("_text", 0);
    // The check box also gets the button's "_up", so that a test can notice if a release wrongly
    // plays it.
    s += Parts("check", {"_checked", "_unchecked", "_over_checked", "_over_unchecked", "_disabled_checked",
                         "_disabled_unchecked", "_up"}) +
         Sprite("_button_rect", 0, 0, 0);
    s += Parts("cursor", {"all"}) + Sprite("bar", 2, 0, 0);
    for (const auto& [name, styleNumber] : {std::pair{"edit_left", 0}, std::pair{"edit_centre", 1}}) {
        s += Parts(name, {"_enabled", "_disabled"}) + Sprite("_button_rect", 1, 0, 0) + Text("_text", styleNumber) +
             Host("_item_cursor", "cursor", 0, 0);
    }
    s += Parts("row", {"_unselected", "_selected"}) + Text("_text", 0);
    s += Parts("list", {"_enabled", "_disabled"}) + Sprite("_button_rect", 3, 0, 0);
    // Five rows 20 pixels apart fill the list's rectangle of 100 pixels.
    for (int k = 1; k <= 5; ++k) s += Host("_text_" + std::to_string(k), "row", 0, 20 * (k - 1));
    // The offset of -5 puts the middle of the 10 by 10 image on the track's point.
    s += Parts("knob", {"_idle", "_down"}) + Sprite("knob", 2, -5, -5);
    s += Parts("progress", {"all"}) + Sprite("bar", 2, 0, 0);
    // The rectangle reaches 10 pixels beyond both ends of the track: 220 wide from -10, it ends at
    // 210 for a track of 200. The upright one runs from -10 to 90 around a track of 80.
    s += Track("slider", Sprite("_button_rect", 4, -10, -6), 200, 0);
    s += Track("vslider", Sprite("_button_rect", 5, -6, -10), 0, 80);
    // A track whose end is also its start, for a slider with no length.
    s += Track("flat", Sprite("_button_rect", 4, -10, -6), 0, 0);

    s += "r.CreateModule(\"t\"); r.CreateAnimationData(\"layout\");";
    s += Host("_item_ok", "button", -300, -200);
    s += Host("_item_check", "check", -300, -150);
    s += Host("_item_name", "edit_left", -300, -100);
    s += Host("_item_title", "edit_centre", -300, -50);
    s += Host("_item_volume", "slider", -300, 50);
    // This button covers -350 to -310, just up to the slider's rectangle, which starts at -300 -
    // 10. The other one starts at -50, clear of its end at -90.
    s += Host("_item_volume_up", "button", -350, 50);
    s += Host("_item_volume_down", "button", -50, 50);
    s += Host("_item_flat", "flat", -300, 150);
    s += Host("_item_players", "list", 50, -250);
    s += Host("_item_players_slider", "vslider", 170, -250);
    for (int k = 1; k <= 3; ++k) s += Host("_item_mode_radio_" + std::to_string(k), "check", 100, 100 + 30 * k);
    // A layout that hosts the real one in its first element.
    s += "r.CreateAnimationData(\"wrapper\");" + Sprite("inner", -1, 0, 0) + "r.AddSubstAnimation(\"t\", \"layout\");";
    return s;
}

}  // namespace

// The delegates are bound to this journal's address, so it has to stay in place for as long as the
// control can fire.
void CControlJournal::Watch(HGENS::CBaseControl& control) {
    control.OverEvent.push_back(MakeDelegate(this, &CControlJournal::Over));
    control.LeaveEvent.push_back(MakeDelegate(this, &CControlJournal::Leave));
    control.DownEvent.push_back(MakeDelegate(this, &CControlJournal::Down));
    control.UpEvent.push_back(MakeDelegate(this, &CControlJournal::Up));
    control.ClickEvent.push_back(MakeDelegate(this, &CControlJournal::Click));
}

void CControlJournal::Watch(HGENS::CCheckBoxControl& control) {
    // The cast picks the overload for the base. Without it this function would call itself without
    // end; the overloads below do the same.
    Watch(static_cast<HGENS::CBaseControl&>(control));
    control.CheckedChangedEvent.push_back(MakeDelegate(this, &CControlJournal::Checked));
}

void CControlJournal::Watch(HGENS::CEditControl& control) {
    Watch(static_cast<HGENS::CBaseControl&>(control));
    control.TextChangedEvent.push_back(MakeDelegate(this, &CControlJournal::Text));
}

void CControlJournal::Watch(HGENS::CListBoxControl& control) {
    Watch(static_cast<HGENS::CBaseControl&>(control));
    control.SelectionChangedEvent.push_back(MakeDelegate(this, &CControlJournal::Selection));
    control.ScrollEvent.push_back(MakeDelegate(this, &CControlJournal::Scroll));
    control.ItemsChangedEvent.push_back(MakeDelegate(this, &CControlJournal::Items));
}

void CControlJournal::Watch(HGENS::CRadioGroupControl& control) {
    Watch(static_cast<HGENS::CBaseControl&>(control));
    control.SelectionChangedEvent.push_back(MakeDelegate(this, &CControlJournal::Selection));
}

void CControlJournal::Watch(HGENS::CSliderControl& control) {
    Watch(static_cast<HGENS::CBaseControl&>(control));
    control.ValueChangedEvent.push_back(MakeDelegate(this, &CControlJournal::Value));
}

// Hands over the lines and leaves the journal empty, so a test sees just what happened since the
// last call.
std::vector<std::string> CControlJournal::Take() { return std::exchange(m_lines, {}); }

void CControlJournal::Note(const HGENS::ControlHolder& control, const std::string& what) {
    m_lines.push_back(control->GetName() + " " + what);
}

void CControlJournal::Checked(HGENS::ControlHolder c) {
    const auto* box = dynamic_cast<HGENS::CCheckBoxControl*>(c.Get());
    Note(c, std::string("checked ") + (box && box->IsChecked() ? "1" : "0"));
}

void CControlJournal::Text(HGENS::ControlHolder c) {
    auto* edit = dynamic_cast<HGENS::CEditControl*>(c.Get());
    std::string text;
    // Each character is cut to one byte, which is enough for the plain ASCII texts of this font.
    for (const wchar_t* p = edit->GetText(); *p; ++p) text += static_cast<char>(*p);
    Note(c, "text " + text);
}

void CControlJournal::Selection(HGENS::ControlHolder c) {
    // Stays -2 if the sender is neither a list nor a radio group.
    int selection = -2;
    if (auto* list = dynamic_cast<HGENS::CListBoxControl*>(c.Get())) selection = list->m_selection;
    if (auto* group = dynamic_cast<HGENS::CRadioGroupControl*>(c.Get())) selection = group->GetSelection();
    Note(c, "selection " + std::to_string(selection));
}

void CControlJournal::Value(HGENS::ControlHolder c) {
    const auto* slider = dynamic_cast<HGENS::CSliderControl*>(c.Get());
    Note(c, "value " + std::to_string(slider->GetValue()));
}

void ControlTest::SetUp() {
    CMediaTest::SetUp();
    THolder<CGameProperties> properties = GetGameProperties();
    // Set before the layout is loaded; the tests' expected coordinates rest on this size.
    properties->m_width = 800;
    properties->m_height = 600;
    const std::string layout = LoadContent();
    THolder<CMouse> mouse = GetMouse();
    mouse->m_x = mouse->m_y = 0;
    screen = new CControlScreen();
    screen->Load(layout, THolder<HGENS::CScene>(), nullptr);
}

void ControlTest::Show() {
    // The first update finds the layout shown: the rectangles are taken and
    // the controls run from the next update on.
    Frame(5, 5, false);
}

std::string ControlTest::LoadContent() {
    AddFile("Texture\\0.png", Content::WritePng(Content::CPicture(256, 256, 0xFFFFFFFF)));
    AddFile(Content::FontFileName(0), Content::WriteFontFile(ControlFont()));
    AddFile(Content::FontPageName(0, 0) + ".png", Content::WritePng(Content::CPicture(512, 32, 0xFFFFFFFF)));
    LoadScript(ControlDescription());
    return "t.layout";
}

void ControlTest::TearDown() {
    // A test may have given up the screen itself, so the holder can be empty here. The screen goes
    // before the base class takes down what it was built on.
    if (screen) screen->Destroy();
    screen.Reset();
    CMediaTest::TearDown();
}

void ControlTest::Frame(int x, int y, bool left, int key) {
    THolder<CMouse> mouse = GetMouse();
    mouse->m_x = x;
    mouse->m_y = y;
    engine->SetKeyState(HGEK_LBUTTON, left);
    if (key) engine->PushKey(key, true);
    // Pointer, button and key are in place before the input is prepared, and the screen updates
    // last, so it sees this frame's input. A key of 0 means no key.
    hge->Input_PrepareFrame();
    screen->Update(10.0f);
}

void ControlTest::ClickAt(int x, int y) {
    // The pointer has to arrive with the button up: a button already held on entry does not count
    // as a press.
    Frame(x, y, false);
    Frame(x, y, true);
    Frame(x, y, false);
}

std::string ControlTest::LookOf(const AnimationHolder& animation, const std::vector<std::string>& names) {
    if (!animation) return "(none)";
    const THolder<IAnimationData> data = animation->GetAnimationData();
    for (const std::string& name : names) {
        const THolder<INamedPart> part = data->FindNamedPart(name.c_str());
        // A look is recognised by the time at which the animation started: on the test's button a
        // start of 300 means "_down". Names without a part are skipped, and a start that matches
        // none of the given names ends in "(other)".
        if (part && part->GetX() == animation->GetStartTime()) return name;
    }
    return "(other)";
}

TPoint<int> ControlTest::Centre(const HGENS::CBaseControl& control) {
    const TRect<int>& r = control.GetClickRect();
    // For the button at (100, 100) to (140, 120) this gives (120, 110).
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace QX::Testing
