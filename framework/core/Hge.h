#pragma once
// The contract of the 2D engine. The framework and the game reach the engine
// only through this header: `hgeCreate` hands out the one engine object with a
// reference of its own, and every holder gives it back with `Release`.
// Which engine answers (the SDL2/OpenGL one or the headless one for tests) is
// decided by the program's link line, never by code above engine/.

#include <cstdint>

using HTEXTURE = std::uint32_t;
using HTARGET = std::uint32_t;
using HSTREAM = std::uint32_t;
using HCHANNEL = std::uint32_t;

constexpr int HGE_VERSION = 0x154;

// Blend-mode bits of a quad. The modes the game uses are 0, 1, 2, 3 and 6.
constexpr int BLEND_COLORMUL = 0;
constexpr int BLEND_COLORADD = 1;
constexpr int BLEND_ALPHAADD = 0;
constexpr int BLEND_ALPHABLEND = 2;
constexpr int BLEND_NOZWRITE = 0;
constexpr int BLEND_ZWRITE = 4;
constexpr int BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE;

// States. Numbers that are not named here (int 14, 20 and 21, bool 18) are
// accepted and mean nothing to this engine.
enum hgeBoolState : int {
    HGE_WINDOWED = 1,
    HGE_HIDEMOUSE = 2,
};

// After the focus-lost callback no frame callback runs until the focus
// comes back (the focus-gained callback runs first), unless a close request
// opened a question that needs frames or a termination signal came; the
// time away is neither frame time nor timer time.
enum hgeFuncState : int {
    HGE_FRAMEFUNC = 1,
    HGE_FOCUSLOSTFUNC = 2,
    HGE_FOCUSGAINFUNC = 3,
    HGE_EXITFUNC = 4,
};

enum hgeIntState : int {
    HGE_SCREENWIDTH = 1,
    HGE_SCREENHEIGHT = 2,
    HGE_SCREENBPP = 3,
    HGE_FPS = 4,
};

enum hgeStringState : int {
    HGE_TITLE = 1,
    HGE_ICON = 2,  // a name: the window shows the picture "Icon\<name>.png" of the files
};

enum hgeHwndState : int {
    HGE_HWND = 1,
};

// A state callback; the frame callback returns true to end the frame loop,
// the exit callback returns true to let the window close.
using hgeCallback = bool (*)();

// Window messages that the game hooks in place of a subclassed window
// procedure (text input, moving and resizing, activation).
enum hgeWindowMessage : int {
    HGE_MSG_CHAR = 1,            // param: one UTF-16 code unit
    HGE_MSG_ENTERSIZEMOVE = 2,
    HGE_MSG_EXITSIZEMOVE = 3,
    HGE_MSG_ACTIVATE = 4,        // param: 1 when activated, 0 when not
};
using hgeMessageCallback = void (*)(int message, std::uint32_t param);

// Input events.
constexpr int INPUT_KEYDOWN = 1;
constexpr int INPUT_KEYUP = 2;
constexpr int INPUT_MBUTTONDOWN = 3;
constexpr int INPUT_MBUTTONUP = 4;
constexpr int INPUT_MOUSEMOVE = 5;
constexpr int INPUT_MOUSEWHEEL = 6;

constexpr int HGEINP_SHIFT = 1;
constexpr int HGEINP_CTRL = 2;
constexpr int HGEINP_ALT = 4;
constexpr int HGEINP_REPEAT = 64;

struct hgeInputEvent {
    int type;   // INPUT_*
    int key;    // Windows virtual-key code
    int flags;  // HGEINP_*
    int chr;    // UTF-16 code unit of the key, or 0
    int wheel;  // wheel steps
    float x;    // mouse position in logical coordinates
    float y;
};

// Windows virtual-key codes, the numbering of Input_GetKeyState and of events.
constexpr int HGEK_LBUTTON = 0x01;
constexpr int HGEK_RBUTTON = 0x02;
constexpr int HGEK_MBUTTON = 0x04;
constexpr int HGEK_BACKSPACE = 0x08;
constexpr int HGEK_TAB = 0x09;
constexpr int HGEK_ENTER = 0x0D;
constexpr int HGEK_SHIFT = 0x10;
constexpr int HGEK_CTRL = 0x11;
constexpr int HGEK_ALT = 0x12;
constexpr int HGEK_PAUSE = 0x13;
constexpr int HGEK_CAPSLOCK = 0x14;
constexpr int HGEK_ESCAPE = 0x1B;
constexpr int HGEK_SPACE = 0x20;
constexpr int HGEK_PGUP = 0x21;
constexpr int HGEK_PGDN = 0x22;
constexpr int HGEK_END = 0x23;
constexpr int HGEK_HOME = 0x24;
constexpr int HGEK_LEFT = 0x25;
constexpr int HGEK_UP = 0x26;
constexpr int HGEK_RIGHT = 0x27;
constexpr int HGEK_DOWN = 0x28;
constexpr int HGEK_INSERT = 0x2D;
constexpr int HGEK_DELETE = 0x2E;
constexpr int HGEK_0 = 0x30;  // to HGEK_0 + 9
constexpr int HGEK_A = 0x41;  // to HGEK_A + 25
constexpr int HGEK_LWIN = 0x5B;
constexpr int HGEK_RWIN = 0x5C;
constexpr int HGEK_APPS = 0x5D;
constexpr int HGEK_NUMPAD0 = 0x60;  // to HGEK_NUMPAD0 + 9
constexpr int HGEK_MULTIPLY = 0x6A;
constexpr int HGEK_ADD = 0x6B;
constexpr int HGEK_SUBTRACT = 0x6D;
constexpr int HGEK_DECIMAL = 0x6E;
constexpr int HGEK_DIVIDE = 0x6F;
constexpr int HGEK_F1 = 0x70;  // to HGEK_F1 + 11
constexpr int HGEK_NUMLOCK = 0x90;
constexpr int HGEK_SCROLLLOCK = 0x91;
constexpr int HGEK_SEMICOLON = 0xBA;
constexpr int HGEK_EQUALS = 0xBB;
constexpr int HGEK_COMMA = 0xBC;
constexpr int HGEK_MINUS = 0xBD;
constexpr int HGEK_PERIOD = 0xBE;
constexpr int HGEK_SLASH = 0xBF;
constexpr int HGEK_GRAVE = 0xC0;
constexpr int HGEK_LBRACKET = 0xDB;
constexpr int HGEK_BACKSLASH = 0xDC;
constexpr int HGEK_RBRACKET = 0xDD;
constexpr int HGEK_APOSTROPHE = 0xDE;

struct hgeVertex {
    float x, y;
    float z;            // 0.5 unless a caller says otherwise
    std::uint32_t col;  // ARGB
    float tx, ty;
};

struct hgeQuad {
    hgeVertex v[4];  // clockwise from the top left
    HTEXTURE tex;    // 0 draws untextured
    int blend;
};

// One point sprite: a square of `size` pixels centred on (x, y).
struct hgePointSprite {
    float x, y;
    float size;
    std::uint32_t col;
};

class HGE {
public:
    virtual int Release() = 0;

    // System
    virtual bool System_Initiate() = 0;
    virtual void System_Shutdown() = 0;
    virtual bool System_Start() = 0;
    virtual const char* System_GetErrorMessage() = 0;
    virtual void System_Log(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
    virtual bool System_Launch(const char* path) = 0;

    virtual void System_SetStateBool(hgeBoolState state, bool value) = 0;
    virtual void System_SetStateFunc(hgeFuncState state, hgeCallback value) = 0;
    virtual void System_SetStateInt(hgeIntState state, int value) = 0;
    virtual void System_SetStateString(hgeStringState state, const char* value) = 0;
    virtual bool System_GetStateBool(hgeBoolState state) = 0;
    virtual hgeCallback System_GetStateFunc(hgeFuncState state) = 0;
    virtual int System_GetStateInt(hgeIntState state) = 0;
    virtual const char* System_GetStateString(hgeStringState state) = 0;
    // The window, or null when there is none. Opaque: only its presence counts.
    virtual void* System_GetStateHwnd(hgeHwndState state) = 0;
    virtual void System_SetMessageFunc(hgeMessageCallback callback) = 0;

    // Files: the attached pack first, then the program folder. A pack that
    // cannot be attached is logged, and System_GetErrorMessage then says why
    // ("Resource pack PATH is not found", "... is not readable: REASON",
    // "... is not a zip archive").
    virtual bool Resource_AttachPack(const char* filename, const char* password = nullptr) = 0;
    virtual void Resource_RemoveAllPacks() = 0;
    virtual void* Resource_Load(const char* filename, std::uint32_t* size = nullptr) = 0;
    virtual void Resource_Free(void* data) = 0;

    // Numbers
    virtual void Random_Seed(int seed = 0) = 0;
    virtual int Random_Int(int min, int max) = 0;
    virtual float Random_Float(float min, float max) = 0;
    virtual float Timer_GetTime() = 0;
    virtual float Timer_GetDelta() = 0;
    virtual int Timer_GetFPS() = 0;

    // Sound
    virtual HSTREAM Stream_Load(const char* filename, std::uint32_t size = 0) = 0;
    virtual void Stream_Free(HSTREAM stream) = 0;
    virtual HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) = 0;
    virtual void Channel_SetVolume(HCHANNEL channel, int volume) = 0;
    virtual void Channel_SetValueF(HCHANNEL channel, float value) = 0;
    virtual void Channel_Pause(HCHANNEL channel) = 0;
    virtual void Channel_Resume(HCHANNEL channel) = 0;
    virtual void Channel_Stop(HCHANNEL channel) = 0;
    virtual void Channel_StopAll() = 0;
    virtual bool Channel_IsPlaying(HCHANNEL channel) = 0;

    // Input. A release that would undo a press made since the last frame
    // (or a press undoing a release) waits for the next frame, with every
    // event after it, so a quick click is seen pressed, then released.
    virtual void Input_PrepareFrame() = 0;
    virtual bool Input_GetEvent(hgeInputEvent* event) = 0;
    virtual void Input_GetMousePos(float* x, float* y) = 0;
    virtual bool Input_GetKeyState(int key) = 0;
    virtual int Input_GetKey() = 0;

    // Graphics
    virtual bool Gfx_BeginScene(HTARGET target = 0) = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(std::uint32_t color) = 0;
    virtual void Gfx_RenderLine(float x1, float y1, float x2, float y2,
                                std::uint32_t color = 0xFFFFFFFF, float z = 0.5f) = 0;
    virtual void Gfx_RenderQuad(const hgeQuad* quad) = 0;
    virtual void Gfx_RenderPoints(HTEXTURE texture, int blend, const hgePointSprite* points, int count) = 0;
    // All zero resets the clipping to the whole target.
    virtual void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) = 0;
    // Moves by (-x, -y), scales, rotates, then moves by (x + dx, y + dy).
    virtual void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0,
                                  float rot = 0, float hscale = 0, float vscale = 0) = 0;
    // 1 none, 2 clockwise, 3 counter-clockwise triangles are culled.
    virtual void Gfx_SetCullMode(int mode) = 0;
    // Texture addressing for every later draw: clamp or wrap.
    virtual void Gfx_SetTextureClamp(bool clamp) = 0;

    virtual HTARGET Target_Create(int width, int height, bool zbuffer) = 0;
    virtual void Target_Free(HTARGET target) = 0;
    virtual HTEXTURE Target_GetTexture(HTARGET target) = 0;
    // Copies the target's pixels, top row first, as 32-bit ARGB words.
    virtual bool Target_ReadPixels(HTARGET target, std::uint32_t* pixels, int width, int height) = 0;

    virtual HTEXTURE Texture_Create(int width, int height) = 0;
    virtual HTEXTURE Texture_Load(const char* filename, std::uint32_t size = 0, bool mipmap = false) = 0;
    // Decodes the picture on a worker thread ahead of its Texture_Load, which
    // then only makes the texture from it, unless the engine holds as many
    // decoded pictures as it keeps; false when there is no such file.
    virtual bool Texture_Prefetch(const char* filename) = 0;
    virtual void Texture_Free(HTEXTURE texture) = 0;
    // With `original` the image's own size, else the texture's.
    virtual int Texture_GetWidth(HTEXTURE texture, bool original = false) = 0;
    virtual int Texture_GetHeight(HTEXTURE texture, bool original = false) = 0;
    // 32-bit ARGB texels, rows of Texture_GetWidth words; null on failure.
    virtual std::uint32_t* Texture_Lock(HTEXTURE texture, bool readOnly = true, int left = 0, int top = 0,
                                        int width = 0, int height = 0) = 0;
    virtual void Texture_Unlock(HTEXTURE texture) = 0;

protected:
    ~HGE() = default;
};

// The engine; every call adds a reference.
HGE* hgeCreate(int version);
