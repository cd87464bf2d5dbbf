/*
 * Keeps the engine state that does not depend on how pictures are drawn: settings, files, sound,
 * input, the records of textures and targets, and the one shared instance. Calls from the game
 * check for shutdown or TexturesReady, look up the handle and then pass the work on, to the sound
 * backend or to functions such as CreateTextureStore that manage the actual storage. A handle of 0
 * stands for failure throughout. After MarkShutDown most calls do nothing and return an empty
 * answer, so late callers need no checks of their own.
 */
#include "engine/common/EngineBase.h"

#include <malloc.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdarg>

#include "engine/common/ImageDecoder.h"
#include "engine/common/TextInput.h"
#include "framework/core/Platform.h"

extern char** environ;

namespace Engine {

namespace {
CEngineBase* g_engine = nullptr;

// Sizes outside 1 to 8192 are ignored by the setters, and the earlier size stays.
bool ValidScreenSide(int value) { return value > 0 && value <= 8192; }

// Textures, render targets and their locks of a megabyte and more come and
// go at every screen change. Handed back to the system, each one costs page
// faults when the next is made; kept in the heap, it is ready for reuse. The
// heap then stays at its peak, which is what a game's memory is sized for.
void KeepFreedMemory() {
    // Blocks below 32 MB come from the heap instead of a mapping of their own; a 2048 by 2048
    // texture at 4 bytes a texel takes 16 MB.
    constexpr int kLargestFromHeap = 32 << 20;
    // Up to 256 MB may lie free at the top of the heap before it is handed back.
    constexpr int kKeptFree = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
}
}  // namespace

// The first call makes the engine; later ones ignore make and share it. Each successful call adds
// a reference that needs its own Release. A wrong version gives null and adds none.
HGE* AcquireEngine(int version, CEngineBase* (*make)()) {
    if (version != HGE_VERSION) return nullptr;
    if (!g_engine) g_engine = make();
    g_engine->AddRef();
    return g_engine;
}

CEngineBase* CurrentEngine() { return g_engine; }

CEngineBase::CEngineBase() : m_files([this](const std::string& line) { Log(line); }) {
    KeepFreedMemory();
    // A silent backend from the start means m_sound is never null, so the sound calls below need
    // no test for it.
    m_sound = std::make_unique<CSilentSound>();
    UpdateFolders();
}

CEngineBase::~CEngineBase() {
    m_files.FreeAll();
    // An engine that is not the shared one must leave the shared pointer alone.
    if (g_engine == this) g_engine = nullptr;
}

// The last reference deletes the object. The pointer is cleared first, so CurrentEngine gives null
// during the teardown and the next AcquireEngine makes a new engine. The count is returned from a
// local because the member is gone by then.
int CEngineBase::Release() {
    if (m_refs <= 0) return 0;
    const int count = --m_refs;
    if (count == 0) {
        g_engine = nullptr;
        delete this;
    }
    return count;
}

void CEngineBase::System_Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = FormatV(format, args);
    va_end(args);
    Log(line);
}

// Every line is escaped here, once for every sink: names and texts from
// files reach the log through many callers.
void CEngineBase::Log(const std::string& text) {
    const std::string line = EscapeControls(text);
    LogLine(line);
    if (m_logListener) m_logListener(line);
}

bool CEngineBase::System_Launch(const char* path) {
    if (m_shutDown) return false;
    if (!path || !*path) return false;
    // Started directly, never through a shell, so the path is only a path.
    char* const argv[] = {const_cast<char*>(path), nullptr};
    pid_t child = 0;
    // posix_spawn does not search PATH, so the path must name the program file itself. An error
    // comes back as the return value, not in errno.
    const int rc = posix_spawn(&child, path, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log(std::string("Can't launch ") + path);
        return false;
    }
    return true;
}

void CEngineBase::UpdateFolders() {
    std::vector<std::string> folders{QX::Platform::GetProgramDirectory()};
    // Files the game writes when its own folder is read-only, such as compiled scripts.
    const std::string cache = QX::Platform::GetUserCacheFolder();
    // The cache folder's name contains the title, so this runs again whenever the title changes.
    // Without a cache folder only the program's own folder is used.
    if (!cache.empty()) folders.push_back(cache + "/" + CleanTitle(m_title) + "/");
    m_files.SetFolders(std::move(folders));
}

// Settings are stored even after shutdown, but the hooks that act on them are then no longer
// called. States without a case are kept in a map so that they can be read back.
void CEngineBase::System_SetStateBool(hgeBoolState state, bool value) {
    switch (state) {
        case HGE_WINDOWED:
            if (m_windowed == value) return;
            m_windowed = value;
            if (!m_shutDown) OnWindowedChanged();
            return;
        case HGE_HIDEMOUSE:
            m_hideMouse = value;
            if (!m_shutDown) OnHideMouseChanged();
            return;
        default: m_otherBools[state] = value; return;
    }
}

void CEngineBase::System_SetStateFunc(hgeFuncState state, hgeCallback value) {
    // The range check keeps the state a valid index into m_funcs; others are ignored here and read
    // back as null.
    if (state >= HGE_FRAMEFUNC && state <= HGE_EXITFUNC) m_funcs[state] = value;
}

void CEngineBase::System_SetStateInt(hgeIntState state, int value) {
    switch (state) {
        case HGE_SCREENWIDTH:
            // The picture's size is fixed once the window is open.
            if (!m_initiated && ValidScreenSide(value)) m_width = value;
            return;
        case HGE_SCREENHEIGHT:
            if (!m_initiated && ValidScreenSide(value)) m_height = value;
            return;
        // The colour depth cannot be chosen: the value is dropped and the getter answers 32.
        case HGE_SCREENBPP: return;
        case HGE_FPS: m_fpsSetting = value; return;
        default: m_otherInts[state] = value; return;
    }
}

void CEngineBase::System_SetStateString(hgeStringState state, const char* value) {
    switch (state) {
        case HGE_TITLE:
            // Null counts as an empty title. The member is set first because UpdateFolders reads
            // it.
            m_title = value ? value : "";
            m_log.SetTitle(m_title);
            UpdateFolders();
            if (!m_shutDown) OnTitleChanged();
            return;
        case HGE_ICON:
            m_icon = value ? value : "";
            if (!m_shutDown) OnIconChanged();
            return;
        default: return;
    }
}

bool CEngineBase::System_GetStateBool(hgeBoolState state) {
    switch (state) {
        case HGE_WINDOWED: return m_windowed;
        case HGE_HIDEMOUSE: return m_hideMouse;
        default: {
            const auto it = m_otherBools.find(state);
            return it != m_otherBools.end() && it->second;
        }
    }
}

hgeCallback CEngineBase::System_GetStateFunc(hgeFuncState state) {
    return (state >= HGE_FRAMEFUNC && state <= HGE_EXITFUNC) ? m_funcs[state] : nullptr;
}

int CEngineBase::System_GetStateInt(hgeIntState state) {
    switch (state) {
        case HGE_SCREENWIDTH: return m_width;
        case HGE_SCREENHEIGHT: return m_height;
        case HGE_SCREENBPP: return 32;
        case HGE_FPS: return m_fpsSetting;
        default: {
            const auto it = m_otherInts.find(state);
            return it != m_otherInts.end() ? it->second : 0;
        }
    }
}

// The pointer belongs to the engine and holds only until that string is set again.
const char* CEngineBase::System_GetStateString(hgeStringState state) {
    switch (state) {
        case HGE_TITLE: return m_title.c_str();
        case HGE_ICON: return m_icon.c_str();
        default: return "";
    }
}

bool CEngineBase::Resource_AttachPack(const char* filename, const char* password) {
    if (m_shutDown || !filename) return false;
    return m_files.AttachPack(filename, password, &m_error);
}

void CEngineBase::Resource_RemoveAllPacks() { m_files.RemoveAllPacks(); }

void* CEngineBase::Resource_Load(const char* filename, std::uint32_t* size) {
    if (m_shutDown) {
        if (size) *size = 0;
        return nullptr;
    }
    return m_files.Load(filename, size);
}

// There is no shutdown check, so data loaded earlier can still be given back; the destructor frees
// whatever is left.
void CEngineBase::Resource_Free(void* data) { m_files.Free(data); }

// Once the engine is shut down, this call and the ones below no longer reach the backend: they
// return 0 or false, or do nothing.
HSTREAM CEngineBase::Stream_Load(const char* filename, std::uint32_t size) {
    return m_shutDown ? 0 : m_sound->StreamLoad(filename, size);
}
void CEngineBase::Stream_Free(HSTREAM stream) {
    if (!m_shutDown) m_sound->StreamFree(stream);
}
HCHANNEL CEngineBase::Stream_Play(HSTREAM stream, bool loop, int volume) {
    return m_shutDown ? 0 : m_sound->StreamPlay(stream, loop, volume);
}
void CEngineBase::Channel_SetVolume(HCHANNEL channel, int volume) {
    if (!m_shutDown) m_sound->ChannelSetVolume(channel, volume);
}
void CEngineBase::Channel_SetValueF(HCHANNEL channel, float value) {
    if (!m_shutDown) m_sound->ChannelSetValueF(channel, value);
}
void CEngineBase::Channel_Pause(HCHANNEL channel) {
    if (!m_shutDown) m_sound->ChannelPause(channel);
}
void CEngineBase::Channel_Resume(HCHANNEL channel) {
    if (!m_shutDown) m_sound->ChannelResume(channel);
}
void CEngineBase::Channel_Stop(HCHANNEL channel) {
    if (!m_shutDown) m_sound->ChannelStop(channel);
}
void CEngineBase::Channel_StopAll() {
    if (!m_shutDown) m_sound->ChannelStopAll();
}
bool CEngineBase::Channel_IsPlaying(HCHANNEL channel) {
    return !m_shutDown && m_sound->ChannelIsPlaying(channel);
}

void CEngineBase::Input_PrepareFrame() {
    if (!m_shutDown) m_input.PrepareFrame();
}

// The event is queued before the message goes out, so a message function that looks at the input
// finds it there. Keys without a character send no message.
void CEngineBase::DeliverInput(const hgeInputEvent& event) {
    if (m_shutDown) return;
    m_input.Push(event);
    if (event.type == INPUT_KEYDOWN && event.chr != 0) SendMessage(HGE_MSG_CHAR, static_cast<std::uint32_t>(event.chr));
}

// One message goes out per UTF-16 unit, so a character above U+FFFF arrives as two: U+1F600 comes
// as D83D, then DE00.
void CEngineBase::DeliverText(std::string_view utf8) {
    for (std::uint16_t unit : Utf8ToUtf16(utf8)) SendMessage(HGE_MSG_CHAR, unit);
}

bool CEngineBase::Input_GetEvent(hgeInputEvent* event) { return !m_shutDown && m_input.GetEvent(event); }

void CEngineBase::Input_GetMousePos(float* x, float* y) {
    if (x) *x = m_input.MouseX();
    if (y) *y = m_input.MouseY();
}

bool CEngineBase::Input_GetKeyState(int key) { return !m_shutDown && m_input.KeyHeld(key); }

int CEngineBase::Input_GetKey() { return m_shutDown ? 0 : m_input.KeyPressedThisFrame(); }

void CEngineBase::SendMessage(int message, std::uint32_t param) {
    if (m_messageFunc) m_messageFunc(message, param);
}

// A callback that is not set gives false, the same as one that returns false. Callers to whom this
// matters must check for it first, as CloseAllowed does.
bool CEngineBase::CallFunc(hgeFuncState state) {
    const hgeCallback func = System_GetStateFunc(state);
    return func ? func() : false;
}

void CEngineBase::SetSound(std::unique_ptr<ISoundBackend> sound) {
    // Null is ignored, which keeps m_sound usable at all times.
    if (sound) m_sound = std::move(sound);
}

void CEngineBase::StartSound() {
    if (!m_sound->Initiate()) Log("Sound is not available; the game runs silent");
}

void CEngineBase::StopSound() { m_sound->Shutdown(); }

// Textures are not freed here; FreeAllTextures does that. Loaded resource data also stays valid
// until it is freed or the engine is destroyed.
void CEngineBase::MarkShutDown() {
    m_shutDown = true;
    m_spareLocks.clear();
    m_prefetch.Clear();
    m_input.Clear();
    m_files.RemoveAllPacks();
}

void CEngineBase::FocusLost() {
    // The release of a key held now would go to another window, and the key would seem held for
    // good.
    m_input.ReleaseAllKeys();
    SendMessage(HGE_MSG_ACTIVATE, 0);
    CallFunc(HGE_FOCUSLOSTFUNC);
}

void CEngineBase::FocusGained() {
    SendMessage(HGE_MSG_ACTIVATE, 1);
    CallFunc(HGE_FOCUSGAINFUNC);
}

// With no exit function closing is allowed; CallFunc alone would answer false and block it.
bool CEngineBase::CloseAllowed() { return !System_GetStateFunc(HGE_EXITFUNC) || CallFunc(HGE_EXITFUNC); }

const STextureRecord* CEngineBase::FindTexture(HTEXTURE texture) const {
    const auto it = m_textures.find(texture);
    return it == m_textures.end() ? nullptr : &it->second;
}

STextureRecord* CEngineBase::MutableTexture(HTEXTURE texture) {
    const auto it = m_textures.find(texture);
    return it == m_textures.end() ? nullptr : &it->second;
}

const STargetRecord* CEngineBase::FindTarget(HTARGET target) const {
    const auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : &it->second;
}

// Returns 0 for a side outside 1 to kMaxTextureSide or when the store cannot be made. The texels
// are width by height without gaps between rows; null makes a texture with no image given.
HTEXTURE CEngineBase::AddTexture(int width, int height, const std::uint32_t* texels) {
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return 0;
    STextureRecord texture;
    texture.handle = m_nextTexture;
    texture.width = StoredSide(width);
    texture.height = StoredSide(height);
    texture.imageWidth = width;
    texture.imageHeight = height;
    // A texture stored larger than its image gets the image in its top left.
    std::vector<std::uint32_t> padded;
    if (texels && (texture.width != width || texture.height != height)) {
        padded.assign(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height), 0);
        for (int y = 0; y < height; ++y) {
            // Source rows are width apart, target rows the stored width. For an image 100 wide
            // stored 128 wide, row 1 goes from texel 100 to texel 128, and the rest stays zero,
            // fully transparent.
            std::copy_n(texels + static_cast<size_t>(y) * static_cast<size_t>(width), width,
                        padded.begin() + static_cast<ptrdiff_t>(y) * texture.width);
        }
        // The vector is declared outside this block so that the pointer is still valid in
        // CreateTextureStore.
        texels = padded.data();
    }
    if (!CreateTextureStore(texture, texels)) return 0;
    // The number moves on only after success, and it equals the handle already written into the
    // record.
    const HTEXTURE handle = m_nextTexture++;
    m_textures.emplace(handle, std::move(texture));
    return handle;
}

HTEXTURE CEngineBase::Texture_Create(int width, int height) {
    return TexturesReady() ? AddTexture(width, height, nullptr) : 0;
}

HTEXTURE CEngineBase::Texture_Load(const char* filename, std::uint32_t, bool) {
    // Textures always come by name: no caller hands in memory, and reading
    // a name as a pointer to `size` bytes would be unsafe.
    if (!TexturesReady() || !filename) return 0;
    // An image decoded ahead of time is used if there is one; otherwise the file is read and
    // decoded on the spot.
    if (const std::shared_ptr<const SImage> decoded = m_prefetch.Take(filename))
        return AddTexture(decoded->width, decoded->height, decoded->texels.data());
    std::vector<std::uint8_t> bytes;
    if (!m_files.ReadFile(filename, bytes)) return 0;
    SImage image;
    std::string error;
    if (!DecodeImage(bytes, image, error)) {
        Log(std::string("Can't decode texture ") + filename + ": " + error);
        return 0;
    }
    return AddTexture(image.width, image.height, image.texels.data());
}

// True means the file was found, not that it decodes: an image that can't be decoded is reported
// by Texture_Load.
bool CEngineBase::Texture_Prefetch(const char* filename) {
    if (!TexturesReady() || !filename) return false;
    if (m_prefetch.Knows(filename)) return true;
    // Past the budget only the answer is wanted, not the bytes.
    if (!m_prefetch.HasRoom()) return m_files.Exists(filename);
    std::vector<std::uint8_t> bytes;
    if (!m_files.ReadFile(filename, bytes)) return false;
    m_prefetch.Queue(filename, std::move(bytes));
    return true;
}

void CEngineBase::Texture_Free(HTEXTURE texture) {
    const auto it = m_textures.find(texture);
    // A target's texture lives and dies with its target.
    if (!TexturesReady() || it == m_textures.end() || it->second.owner != 0) return;
    BeforeTextureChange();
    FreeTextureStore(it->second);
    m_textures.erase(it);
}

// The original size is that of the image; the other is the stored size, which is also the row
// length of a locked texture.
int CEngineBase::Texture_GetWidth(HTEXTURE texture, bool original) {
    const STextureRecord* found = TexturesReady() ? FindTexture(texture) : nullptr;
    return found ? (original ? found->imageWidth : found->width) : 0;
}

int CEngineBase::Texture_GetHeight(HTEXTURE texture, bool original) {
    const STextureRecord* found = TexturesReady() ? FindTexture(texture) : nullptr;
    return found ? (original ? found->imageHeight : found->height) : 0;
}

// Gives the caller a copy of the whole texture in memory and points to the rectangle's corner.
// Rows are the stored width apart, not the rectangle's: with 64 texels a row, left 8 and top 2
// give texel 2 * 64 + 8 = 136. A second lock before the unlock returns null.
std::uint32_t* CEngineBase::Texture_Lock(HTEXTURE handle, bool readOnly, int left, int top, int width, int height) {
    STextureRecord* texture = TexturesReady() ? MutableTexture(handle) : nullptr;
    if (!texture || texture->locked) return nullptr;
    // A width or height of zero or less asks for the whole texture, whatever left and top say.
    if (width <= 0 || height <= 0) {
        left = top = 0;
        width = texture->width;
        height = texture->height;
    }
    if (left < 0 || top < 0 || left >= texture->width || top >= texture->height) return nullptr;
    BeforeTextureChange();
    // The rectangle is cut at the texture's edge: 20 wide from left 50 in a texture of 64 becomes
    // 14.
    texture->lockRect = {left, top, std::min(width, texture->width - left), std::min(height, texture->height - top)};
    const size_t count = static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height);
    // The smallest spare copy that is large enough, else a new one.
    auto spare = m_spareLocks.end();
    for (auto it = m_spareLocks.begin(); it != m_spareLocks.end(); ++it)
        if (it->capacity >= count && (spare == m_spareLocks.end() || it->capacity < spare->capacity)) spare = it;
    if (spare != m_spareLocks.end()) {
        texture->lockTexels = std::move(spare->texels);
        texture->lockCapacity = spare->capacity;
        m_spareLocks.erase(spare);
    } else {
        // The memory is not zeroed, as ReadTextureStore fills it next.
        texture->lockTexels = std::make_unique_for_overwrite<std::uint32_t[]>(count);
        texture->lockCapacity = count;
    }
    // The old texels are read for writing locks too, so those the caller leaves alone keep their
    // values at the unlock.
    ReadTextureStore(*texture, texture->lockTexels.get());
    texture->locked = true;
    texture->lockReadOnly = readOnly;
    return texture->lockTexels.get() + static_cast<size_t>(top) * static_cast<size_t>(texture->width) +
           static_cast<size_t>(left);
}

void CEngineBase::Texture_Unlock(HTEXTURE handle) {
    STextureRecord* texture = TexturesReady() ? MutableTexture(handle) : nullptr;
    if (!texture || !texture->locked) return;
    BeforeTextureChange();
    // Only the locked rectangle is written back. Changes made under a read-only lock are dropped.
    if (!texture->lockReadOnly) WriteTextureStore(*texture, texture->lockTexels.get(), texture->lockRect);
    texture->locked = false;
    m_spareLocks.push_back({texture->lockCapacity, std::move(texture->lockTexels)});
    texture->lockCapacity = 0;
    constexpr std::size_t kSpareLocks = 2;
    // At most two copies are kept and the smallest goes, since a large one also serves small
    // textures: of 1,024, 4,096 and 65,536 texels the first is freed.
    if (m_spareLocks.size() > kSpareLocks) {
        m_spareLocks.erase(std::min_element(m_spareLocks.begin(), m_spareLocks.end(),
                                            [](const SSpareLock& a, const SSpareLock& b) { return a.capacity < b.capacity; }));
    }
}

HTARGET CEngineBase::Target_Create(int width, int height, bool) {
    if (!TexturesReady()) return 0;
    BeforeTextureChange();
    const HTEXTURE texture = AddTexture(width, height, nullptr);
    if (!texture) return 0;
    STextureRecord& record = m_textures.at(texture);
    STargetRecord target;
    target.handle = m_nextTarget;
    target.texture = texture;
    target.width = width;
    target.height = height;
    if (!CreateTargetStore(target, record)) {
        // A failed target takes its texture along, so no record is left without an owner.
        FreeTextureStore(record);
        m_textures.erase(texture);
        return 0;
    }
    ++m_nextTarget;
    // With an owner set, Texture_Free refuses this texture; only Target_Free or FreeAllTextures
    // removes it.
    record.owner = target.handle;
    m_targets.emplace(target.handle, target);
    return target.handle;
}

void CEngineBase::Target_Free(HTARGET target) {
    const auto it = m_targets.find(target);
    if (!TexturesReady() || it == m_targets.end()) return;
    if (DrawsInto(target)) {
        Log("Target_Free: the target is being drawn into");
        return;
    }
    BeforeTextureChange();
    // The target's store goes before the texture it draws into. The record is erased last because
    // its texture handle is still needed below.
    FreeTargetStore(it->second);
    if (const auto texture = m_textures.find(it->second.texture); texture != m_textures.end()) {
        FreeTextureStore(texture->second);
        m_textures.erase(texture);
    }
    m_targets.erase(it);
}

HTEXTURE CEngineBase::Target_GetTexture(HTARGET target) {
    const STargetRecord* found = TexturesReady() ? FindTarget(target) : nullptr;
    return found ? found->texture : 0;
}

// The handle counters are not reset, so handles from before match no texture or target made later.
void CEngineBase::FreeAllTextures() {
    for (const auto& [handle, target] : m_targets) FreeTargetStore(target);
    for (const auto& [handle, texture] : m_textures) FreeTextureStore(texture);
    m_targets.clear();
    m_textures.clear();
}

// Targets whose texture record is gone are passed over. The visitor may change a target but must
// not create or free one, as that would disturb the loop.
void CEngineBase::ForEachTarget(const std::function<void(STargetRecord&, const STextureRecord&)>& visit) {
    for (auto& [handle, target] : m_targets) {
        if (const STextureRecord* texture = FindTexture(target.texture)) visit(target, *texture);
    }
}

bool CEngineBase::CanStartFrameLoop(bool started) {
    if (!started) {
        m_error = "System_Start: the engine is not started";
        return false;
    }
    if (!System_GetStateFunc(HGE_FRAMEFUNC)) {
        m_error = "System_Start: no frame function";
        Log(m_error);
        return false;
    }
    // A stop request left over from an earlier loop would otherwise end the new one at once.
    m_stopRequested = false;
    return true;
}

bool CEngineBase::RunFrameHook(int frame) {
    if (m_stopRequested) return false;
    if (m_frameHook) m_frameHook(frame);
    // Tested again because the hook itself may have asked for the stop. False tells the loop to
    // end.
    return !m_stopRequested;
}

}  // namespace Engine
