// SDL keys and buttons as Windows virtual keys, and typed text as UTF-16.
#include <gtest/gtest.h>

#include <SDL2/SDL_mouse.h>

#include "engine/common/KeyTable.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/common/TextInput.h"
#include "framework/core/Hge.h"

namespace {

TEST(KeyTable, SdlKeysGiveWindowsVirtualKeys) {
    // The keycode is what the layout types and the scancode is the key's place on the keyboard.
    // The two differ in the layout cases near the end of the table.
    struct Case {
        SDL_Keycode key;
        SDL_Scancode code;
        int vk;
    };
    // Windows codes for letters and digits equal their ASCII capitals and digits, so Z is 0x5A and
    // 9 is 0x39. F1 to F12 run from 0x70, which puts F12 at 0x7B, and the keypad digits run from
    // 0x60, which puts 9 at 0x69. Left and right modifiers share one code, as do both Enter keys.
    // A key without a counterpart gives 0.
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, HGEK_A},
        {SDLK_z, SDL_SCANCODE_Z, 0x5A},
        {SDLK_0, SDL_SCANCODE_0, HGEK_0},
        {SDLK_9, SDL_SCANCODE_9, 0x39},
        {SDLK_F1, SDL_SCANCODE_F1, HGEK_F1},
        {SDLK_F12, SDL_SCANCODE_F12, 0x7B},
        {SDLK_UP, SDL_SCANCODE_UP, HGEK_UP},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, HGEK_DOWN},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, HGEK_LEFT},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, HGEK_RIGHT},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, HGEK_ENTER},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, HGEK_ENTER},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, HGEK_ESCAPE},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, HGEK_SPACE},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, HGEK_BACKSPACE},
        {SDLK_TAB, SDL_SCANCODE_TAB, HGEK_TAB},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, HGEK_SHIFT},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, HGEK_SHIFT},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, HGEK_CTRL},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, HGEK_CTRL},
        {SDLK_LALT, SDL_SCANCODE_LALT, HGEK_ALT},
        {SDLK_RALT, SDL_SCANCODE_RALT, HGEK_ALT},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, HGEK_NUMPAD0},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 0x69},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, HGEK_MULTIPLY},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, HGEK_ADD},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, HGEK_SUBTRACT},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, HGEK_DECIMAL},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, HGEK_DIVIDE},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, HGEK_SEMICOLON},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, HGEK_EQUALS},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, HGEK_COMMA},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, HGEK_MINUS},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, HGEK_PERIOD},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, HGEK_SLASH},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, HGEK_GRAVE},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, HGEK_LBRACKET},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, HGEK_BACKSLASH},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, HGEK_RBRACKET},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, HGEK_APOSTROPHE},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, HGEK_PGUP},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, HGEK_DELETE},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, HGEK_PAUSE},
        // A French keyboard: the key at Q's place types A and counts as A.
        {SDLK_a, SDL_SCANCODE_Q, HGEK_A},
        // A Cyrillic layout: the letter has no Latin keycode, so its place decides.
        {0x0444, SDL_SCANCODE_A, HGEK_A},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::VirtualKeyFromSdl(c.key, c.code), c.vk) << SDL_GetKeyName(c.key);
    }
}

// The results are the Windows codes for the left, right and middle buttons; 3 is skipped because
// Windows uses it for Cancel. SDL numbers the middle button 2 and the right one 3, so its numbers
// cannot be passed through. Buttons without a mapping give 0.
TEST(KeyTable, MouseButtonsGiveOneTwoAndFour) {
    EXPECT_EQ(Engine::VirtualKeyFromMouseButton(SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(Engine::VirtualKeyFromMouseButton(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(Engine::VirtualKeyFromMouseButton(SDL_BUTTON_MIDDLE), 4);
    EXPECT_EQ(Engine::VirtualKeyFromMouseButton(SDL_BUTTON_X1), 0);
}

TEST(TextInput, Utf8BecomesUtf16Units) {
    struct Case {
        const char* utf8;
        std::vector<std::uint16_t> units;
    };
    // Characters above 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper
    // ten bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00. In the malformed cases each
    // bad byte becomes one 0xFFFD, and decoding goes on at the next byte, so the letter after 0xFF
    // survives. That literal is split in two because the hex escape would otherwise swallow the
    // "a".
    const Case cases[] = {
        {"Ab", {0x41, 0x62}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"\xC3", {0xFFFD}},               // cut short
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},   // overlong '/'
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a lone surrogate
        {"\xFF" "a", {0xFFFD, 0x61}},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::Utf8ToUtf16(c.utf8), c.units) << c.utf8;
}

// What a window receives along with a key press, and typed text, both
// through the message callback in the order they were delivered.
TEST(KeyTable, DeliveredKeysSendTheirControlCharactersTextItsUnits) {
    // The callback is a lambda without captures, so it can only write to a static. Clearing it
    // first keeps a repeated run from seeing old entries.
    static std::vector<std::uint32_t> received;
    received.clear();
    Headless::CScopedEngine engine;
    ASSERT_TRUE(engine.Hge()->System_Initiate());
    engine.Hge()->System_SetMessageFunc([](int message, std::uint32_t param) {
        // Other messages pass through the same callback and are left out, so the list holds
        // characters alone.
        if (message == HGE_MSG_CHAR) received.push_back(param);
    });
    struct Case {
        int vk;
        int flags;
        int chr;
    };
    const Case cases[] = {
        {HGEK_BACKSPACE, 0, 8},    {HGEK_ENTER, 0, 13}, {HGEK_ESCAPE, HGEINP_SHIFT, 27}, {HGEK_ENTER, HGEINP_CTRL, 0},
        {HGEK_ESCAPE, HGEINP_ALT, 0}, {HGEK_A, 0, 0},   {HGEK_SPACE, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::ControlCharForVirtualKey(c.vk, c.flags), c.chr) << c.vk;
        hgeInputEvent event{};
        event.type = INPUT_KEYDOWN;
        event.key = c.vk;
        event.flags = c.flags;
        // The test fills in the character itself; DeliverInput passes on what the event carries
        // and sends nothing for 0.
        event.chr = Engine::ControlCharForVirtualKey(c.vk, c.flags);
        engine->DeliverInput(event);
    }
    engine->DeliverText("A\xC3\xA9");
    // Backspace, Enter and Shift+Escape give 8, 13 and 27. The other four keys add nothing, and
    // the text then adds one entry for each UTF-16 unit, not for each byte.
    EXPECT_EQ(received, (std::vector<std::uint32_t>{8, 13, 27, 'A', 0xE9}));
    // The keys went to the queue as well, held until released.
    EXPECT_TRUE(engine.Hge()->Input_GetKeyState(HGEK_A));
}

}  // namespace
