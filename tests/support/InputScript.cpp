/*
 * Builds the list of timed steps that a scripted run plays, either from chained calls or from
 * text. Every step is made by Add, which stamps it with the cursor m_cursor; At, Wait and
 * WaitFrames only move that cursor, so the order of calls decides when a step happens. Click,
 * ClickPart and Press are put together from the simpler calls. Parse cuts text into lines and
 * ParseLine turns each into the same calls, so both forms share one set of timing rules.
 */
#include "tests/support/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace QX::Testing {

namespace {

struct SKeyName {
    const char* name;
    int key;
};

// Names stand in lower case because VirtualKeyByName lowers its input before comparing. Letters,
// digits and function keys are worked out there instead.
constexpr SKeyName kKeyNames[] = {
    {"escape", HGEK_ESCAPE}, {"enter", HGEK_ENTER},   {"space", HGEK_SPACE}, {"backspace", HGEK_BACKSPACE},
    {"tab", HGEK_TAB},       {"shift", HGEK_SHIFT},   {"ctrl", HGEK_CTRL},   {"alt", HGEK_ALT},
    {"up", HGEK_UP},         {"down", HGEK_DOWN},     {"left", HGEK_LEFT},   {"right", HGEK_RIGHT},
    {"home", HGEK_HOME},     {"end", HGEK_END},       {"pgup", HGEK_PGUP},   {"pgdn", HGEK_PGDN},
    {"insert", HGEK_INSERT}, {"delete", HGEK_DELETE},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast keeps bytes above 127, as in UTF-8 text, from reaching tolower as negative values,
    // which it does not allow.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The first word, taken off `text`.
std::string_view NextWord(std::string_view& text) {
    // "move 10 20" gives "move" and leaves "10 20". The rest is trimmed too, so callers can test
    // it with empty() to see whether words are left over.
    text = Trim(text);
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, end);
    text = Trim(text.substr(end));
    return word;
}

template <typename T>
bool ReadNumber(std::string_view& text, T& value) {
    const std::string_view word = NextWord(text);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be the number: "20ms" is refused, and so is "1.5" when T is int. The
    // word is taken off the text even then.
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

// A mouse button by name; left when none is given.
bool ReadButton(std::string_view& text, int& button) {
    const std::string name = Lower(NextWord(text));
    if (name.empty() || name == "left") button = HGEK_LBUTTON;
    else if (name == "right") button = HGEK_RBUTTON;
    else if (name == "middle") button = HGEK_MBUTTON;
    else return false;
    return true;
}

}  // namespace

int VirtualKeyByName(std::string_view name) {
    const std::string key = Lower(name);
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return HGEK_A + (key[0] - 'a');
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return HGEK_0 + (key[0] - '0');
    // A lone "f" was already taken as a letter above. "f12" gives HGEK_F1 + 11, while "f13" and
    // "f1x" fall through to the table and end as 0.
    if (key.size() >= 2 && key[0] == 'f') {
        int number = 0;
        const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
        if (error == std::errc() && end == key.data() + key.size() && number >= 1 && number <= 12)
            return HGEK_F1 + number - 1;
    }
    for (const SKeyName& entry : kKeyNames) {
        if (key == entry.name) return entry.key;
    }
    return 0;
}

// The reference points into m_steps and holds only until the next Add, which may move the vector,
// so callers fill the step at once.
SStep& CInputScript::Add(EStep kind) {
    m_steps.emplace_back();
    m_steps.back().kind = kind;
    m_steps.back().timeMs = m_cursor;
    return m_steps.back();
}

CInputScript& CInputScript::FrameTime(int ms) {
    // At least 1, since frame counts are worked out by dividing by this time.
    m_frameMs = std::max(ms, 1);
    return *this;
}

CInputScript& CInputScript::TimeLimit(int ms) {
    m_limitMs = std::max(ms, 0);
    return *this;
}

CInputScript& CInputScript::DrawPixels(bool on) {
    m_drawPixels = on;
    return *this;
}

CInputScript& CInputScript::At(int ms) {
    // Sets the cursor outright, so it can also go back; the step list stays in the order of the
    // calls.
    m_cursor = std::max(ms, 0);
    return *this;
}

CInputScript& CInputScript::Wait(int ms) {
    m_cursor += std::max(ms, 0);
    return *this;
}

// Converts with the frame time set at this moment: 3 frames at 20 ms are 60 ms. A later FrameTime
// does not move steps already placed.
CInputScript& CInputScript::WaitFrames(int frames) { return Wait(frames * m_frameMs); }

CInputScript& CInputScript::MoveMouse(float x, float y) {
    SStep& step = Add(EStep::MouseMove);
    step.x = x;
    step.y = y;
    return *this;
}

CInputScript& CInputScript::ButtonDown(int button) {
    Add(EStep::ButtonDown).key = button;
    return *this;
}

CInputScript& CInputScript::ButtonUp(int button) {
    Add(EStep::ButtonUp).key = button;
    return *this;
}

// From a cursor of 500 with 20 ms frames, the move lies at 500, the press at 520, the release at
// 540 and the next step at 560.
CInputScript& CInputScript::Click(float x, float y, int button) {
    // The pointer arrives a frame before the press, as a hand would bring it.
    MoveMouse(x, y).WaitFrames(1).ButtonDown(button).WaitFrames(1).ButtonUp(button);
    return WaitFrames(1);
}

CInputScript& CInputScript::ClickPart(std::string part, int button) {
    // Only the name is stored here. The button steps carry no position, so they act wherever the
    // pointer was brought.
    Add(EStep::MoveToPart).text = std::move(part);
    WaitFrames(1).ButtonDown(button).WaitFrames(1).ButtonUp(button);
    return WaitFrames(1);
}

CInputScript& CInputScript::Wheel(int steps) {
    Add(EStep::Wheel).key = steps;
    return *this;
}

CInputScript& CInputScript::KeyDown(int key) {
    Add(EStep::KeyDown).key = key;
    return *this;
}

CInputScript& CInputScript::KeyUp(int key) {
    Add(EStep::KeyUp).key = key;
    return *this;
}

CInputScript& CInputScript::Press(int key) { return KeyDown(key).WaitFrames(1).KeyUp(key).WaitFrames(1); }

// The whole text is one step and moves no time, so a step added right after it has the same time.
CInputScript& CInputScript::Type(std::string text) {
    Add(EStep::Text).text = std::move(text);
    return *this;
}

CInputScript& CInputScript::Capture(std::string name) {
    Add(EStep::Capture).text = std::move(name);
    return *this;
}

CInputScript& CInputScript::WaitForLog(std::string part, int timeoutMs) {
    // Added before the cursor is reset, so the wait itself keeps its time in the old count. After
    // At(500).WaitForLog(...).Wait(100), the wait lies at 500 and the next step 100 ms after it
    // ends.
    SStep& step = Add(EStep::WaitLog);
    step.text = std::move(part);
    step.timeoutMs = std::max(timeoutMs, 0);
    // Later times count from the end of the wait.
    m_cursor = 0;
    return *this;
}

CInputScript& CInputScript::WaitForScreen(const std::string& screen, int settleMs, int timeoutMs) {
    // The closing quote keeps "Menu" from matching a screen called "Menu2". The settling time is
    // added after the reset, so it counts from the log line.
    return WaitForLog("Create screen \"" + screen + "\"", timeoutMs).Wait(settleMs);
}

CInputScript& CInputScript::LoseFocus(int ms) {
    Add(EStep::LoseFocus).timeoutMs = ms;
    return *this;
}

CInputScript& CInputScript::Close() {
    Add(EStep::Close);
    return *this;
}

// Lines take effect as they are read, so when a bad one stops the parse, the steps and settings
// from the lines before it remain.
bool CInputScript::Parse(std::string_view text, std::string& error) {
    int number = 0;
    while (!text.empty()) {
        // Empty and comment lines count too, so the number in the error matches the text.
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Drops the line and its newline; the min covers a last line that has no newline.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        line = Trim(line);
        if (line.empty()) continue;
        std::string problem;
        if (!ParseLine(line, problem)) {
            error = "line " + std::to_string(number) + ": " + problem + ": " + std::string(line);
            return false;
        }
    }
    return true;
}

bool CInputScript::ParseLine(std::string_view line, std::string& error) {
    const std::string verb = Lower(NextWord(line));
    int value = 0;
    if (verb == "at") {
        if (!ReadNumber(line, value)) return error = "a time in ms is missing", false;
        // For "at 500 press escape" the cursor goes to 500 and "press escape" is parsed as a line
        // of its own. A bare "at 500" only moves the cursor.
        At(value);
        // "at 500 press escape": the step may follow on the same line.
        return line.empty() || ParseLine(line, error);
    }
    if (verb == "frame" || verb == "limit" || verb == "wait" || verb == "waitframes") {
        if (!ReadNumber(line, value) || !line.empty()) return error = "one number is wanted", false;
        if (verb == "frame") FrameTime(value);
        else if (verb == "limit") TimeLimit(value);
        else if (verb == "wait") Wait(value);
        else WaitFrames(value);
        return true;
    }
    if (verb == "move" || verb == "click") {
        float x = 0, y = 0;
        if (!ReadNumber(line, x) || !ReadNumber(line, y)) return error = "x and y are wanted", false;
        int button = HGEK_LBUTTON;
        // Only click reads a button, so "move 10 20 right" fails below with a word left over,
        // while "click 10 20" uses the left one.
        if (verb == "click" && !ReadButton(line, button)) return error = "unknown button", false;
        if (!line.empty()) return error = "too many words", false;
        if (verb == "move") MoveMouse(x, y);
        else Click(x, y, button);
        return true;
    }
    if (verb == "down" || verb == "up") {
        int button = HGEK_LBUTTON;
        if (!ReadButton(line, button) || !line.empty()) return error = "unknown button", false;
        if (verb == "down") ButtonDown(button);
        else ButtonUp(button);
        return true;
    }
    if (verb == "wheel") {
        if (!ReadNumber(line, value) || !line.empty()) return error = "a number of steps is wanted", false;
        Wheel(value);
        return true;
    }
    if (verb == "keydown" || verb == "keyup" || verb == "press") {
        const int key = VirtualKeyByName(NextWord(line));
        // One key a line: "press ctrl c" is refused because "c" is left over.
        if (key == 0 || !line.empty()) return error = "unknown key", false;
        if (verb == "keydown") KeyDown(key);
        else if (verb == "keyup") KeyUp(key);
        else Press(key);
        return true;
    }
    if (verb == "type" || verb == "capture") {
        if (line.empty()) return error = "a text is missing", false;
        // The rest of the line is one text, with its case and inner spaces kept; only the verb was
        // lowered.
        if (verb == "type") Type(std::string(line));
        else Capture(std::string(line));
        return true;
    }
    if (verb == "waitlog") {
        // The timeout comes first because everything after it is the text: "waitlog 5000 Create
        // screen" waits up to 5000 ms for "Create screen".
        if (!ReadNumber(line, value) || line.empty()) return error = "a timeout in ms and a text are wanted", false;
        WaitForLog(std::string(line), value);
        return true;
    }
    if (verb == "close" && line.empty()) {
        Close();
        return true;
    }
    error = "unknown step";
    return false;
}

}  // namespace QX::Testing
