/*
 * Stands in for the engine by keeping files, textures and log lines in maps and vectors that a
 * test fills and reads back. A test puts files in and sets failure switches or padding first; the
 * code under test then loads, creates and locks textures through the overridden calls, and the
 * test checks texels, load counts and what is still open. Loading a texture decodes the stored PNG
 * and passes through the same creation step as a blank one, so both share the handle numbering and
 * the create switch. Calls outside files, textures and logging return fixed neutral values.
 */
#pragma once
// A small recording engine for the texture tests: files in memory, textures
// as plain texel arrays (PNG decoded by hand for the 8-bit RGBA files the
// tests write), log lines kept. `hgeCreate` hands out the one live instance.

#include <zlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/core/Hge.h"

namespace QX::Fake {

class CTextureEngine final : public HGE {
public:
    // Keep one instance alive at a time: a later constructor takes over the pointer, and a
    // destructor sets it to null without checking whose it was.
    CTextureEngine() { Current() = this; }
    ~CTextureEngine() { Current() = nullptr; }
    static CTextureEngine*& Current() {
        // A static local in an inline member function is one variable for the whole program, so
        // the header needs no separate definition. It is returned by reference so that the
        // constructor and destructor can assign it.
        static CTextureEngine* current = nullptr;
        return current;
    }

    // ---- for tests ----
    void PutFile(const std::string& name, const std::vector<std::uint8_t>& bytes) { m_files[name] = bytes; }
    // Textures, the next handle and the open-file count stay as they are, so a leak from before
    // the reset still shows in LiveTextures and OpenFiles.
    void Reset() {
        m_files.clear();
        m_loads.clear();
        m_log.clear();
        m_failCreate = m_failLock = false;
        m_pad = 0;
    }
    const std::vector<std::string>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }
    // Counts attempts through both Resource_Load and Texture_Load, including those for files that
    // do not exist. A name never asked for gives 0.
    int LoadsOf(const std::string& name) const {
        const auto it = m_loads.find(name);
        return it == m_loads.end() ? 0 : it->second;
    }
    int LiveTextures() const { return static_cast<int>(m_textures.size()); }
    int OpenFiles() const { return m_openFiles; }
    void FailTextureCreate(bool fail) { m_failCreate = fail; }
    void FailTextureLock(bool fail) { m_failLock = fail; }
    // Textures are made at least this wide, as an engine that rounds sizes up would.
    void PadTexturesTo(int width) { m_pad = width; }
    // The picture's texels, `original` width by height, top row first.
    std::vector<std::uint32_t> ReadTexels(HTEXTURE handle) const {
        const auto it = m_textures.find(handle);
        if (it == m_textures.end()) return {};
        const Texture& t = it->second;
        std::vector<std::uint32_t> out;
        // Rows are stepped by the padded width but read only up to the original one. With width 3
        // padded to 4, row 1 starts at index 4 and yields 4, 5 and 6; index 7 is padding and is
        // left out.
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.originalWidth; ++x) out.push_back(t.texels[static_cast<std::size_t>(y) * t.width + x]);
        return out;
    }

    // ---- the engine calls the texture code uses ----
    int Release() override { return 1; }
    void System_Log(const char* format, ...) override {
        // vsnprintf cuts longer messages to 511 characters plus the terminator, so a test cannot
        // match text beyond that.
        char line[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        m_log.emplace_back(line);
    }
    void* Resource_Load(const char* filename, std::uint32_t* size) override {
        // Counted before the lookup, so a failed load is recorded as well.
        ++m_loads[filename];
        const auto it = m_files.find(filename);
        if (it == m_files.end()) return nullptr;
        // A buffer of the file's exact size, so reads past it are caught.
        void* data = std::malloc(it->second.size() ? it->second.size() : 1);
        // An empty file still gets a one-byte block, so it returns a non-null pointer and differs
        // from a missing file. The copy is skipped because an empty vector's data() may be null.
        if (!it->second.empty()) std::memcpy(data, it->second.data(), it->second.size());
        if (size) *size = static_cast<std::uint32_t>(it->second.size());
        ++m_openFiles;
        return data;
    }
    void Resource_Free(void* data) override {
        // Null returns before the counter, which keeps m_openFiles equal to the buffers handed out
        // and not yet freed.
        if (!data) return;
        std::free(data);
        --m_openFiles;
    }
    HTEXTURE Texture_Create(int width, int height) override {
        // 0 is the failure handle; real handles start at 1, so the two cannot be confused.
        if (m_failCreate || width <= 0 || height <= 0) return 0;
        Texture t;
        t.originalWidth = width;
        t.width = std::max(width, m_pad);
        t.height = height;
        // Texels that the caller never writes keep this fill, so a test can tell them from written
        // ones.
        t.texels.assign(static_cast<std::size_t>(t.width) * height, 0xDEADBEEF);
        m_textures[m_nextTexture] = std::move(t);
        return m_nextTexture++;
    }
    HTEXTURE Texture_Load(const char* filename, std::uint32_t, bool) override {
        ++m_loads[filename];
        const auto it = m_files.find(filename);
        if (it == m_files.end()) return 0;
        int width = 0, height = 0;
        std::vector<std::uint32_t> texels;
        if (!DecodePng(it->second, width, height, texels)) return 0;
        // Going through Texture_Create means FailTextureCreate makes file loads fail too, after
        // the attempt has been counted and the PNG decoded.
        const HTEXTURE handle = Texture_Create(width, height);
        if (handle) m_textures[handle].texels = std::move(texels);
        return handle;
    }
    void Texture_Free(HTEXTURE texture) override { m_textures.erase(texture); }
    int Texture_GetWidth(HTEXTURE texture, bool original) override {
        const auto it = m_textures.find(texture);
        // With `original` the width asked for is returned, otherwise the padded row width, which
        // is the one to use for stepping through locked texels.
        return it == m_textures.end() ? 0 : original ? it->second.originalWidth : it->second.width;
    }
    // Height is never padded, so the flag makes no difference here.
    int Texture_GetHeight(HTEXTURE texture, bool) override {
        const auto it = m_textures.find(texture);
        return it == m_textures.end() ? 0 : it->second.height;
    }
    std::uint32_t* Texture_Lock(HTEXTURE texture, bool, int left, int top, int, int) override {
        const auto it = m_textures.find(texture);
        if (m_failLock || it == m_textures.end()) return nullptr;
        // Points straight into the stored texels. With a row width of 4, top 2 and left 1 give
        // index 9. The rectangle is not checked, so the caller must stay inside the texture and
        // step rows by the padded width.
        return it->second.texels.data() + static_cast<std::size_t>(top) * it->second.width + left;
    }
    // Writes through the locked pointer are already in the texture, so there is nothing to copy
    // back.
    void Texture_Unlock(HTEXTURE) override {}

    // ---- the rest does nothing ----
    bool System_Initiate() override { return true; }
    void System_Shutdown() override {}
    bool System_Start() override { return true; }
    const char* System_GetErrorMessage() override { return ""; }
    bool System_Launch(const char*) override { return false; }
    void System_SetStateBool(hgeBoolState, bool) override {}
    void System_SetStateFunc(hgeFuncState, hgeCallback) override {}
    void System_SetStateInt(hgeIntState, int) override {}
    void System_SetStateString(hgeStringState, const char*) override {}
    bool System_GetStateBool(hgeBoolState) override { return false; }
    hgeCallback System_GetStateFunc(hgeFuncState) override { return nullptr; }
    int System_GetStateInt(hgeIntState) override { return 0; }
    const char* System_GetStateString(hgeStringState) override { return ""; }
    void* System_GetStateHwnd(hgeHwndState) override { return nullptr; }
    void System_SetMessageFunc(hgeMessageCallback) override {}
    bool Resource_AttachPack(const char*, const char*) override { return false; }
    void Resource_RemoveAllPacks() override {}
    void Random_Seed(int) override {}
    // Returning the lower bound keeps results the same on each run.
    int Random_Int(int min, int) override { return min; }
    float Random_Float(float min, float) override { return min; }
    float Timer_GetTime() override { return 0; }
    float Timer_GetDelta() override { return 0; }
    int Timer_GetFPS() override { return 0; }
    HSTREAM Stream_Load(const char*, std::uint32_t) override { return 0; }
    void Stream_Free(HSTREAM) override {}
    HCHANNEL Stream_Play(HSTREAM, bool, int) override { return 0; }
    void Channel_SetVolume(HCHANNEL, int) override {}
    void Channel_SetValueF(HCHANNEL, float) override {}
    void Channel_Pause(HCHANNEL) override {}
    void Channel_Resume(HCHANNEL) override {}
    void Channel_Stop(HCHANNEL) override {}
    void Channel_StopAll() override {}
    bool Channel_IsPlaying(HCHANNEL) override { return false; }
    void Input_PrepareFrame() override {}
    bool Input_GetEvent(hgeInputEvent*) override { return false; }
    void Input_GetMousePos(float*, float*) override {}
    bool Input_GetKeyState(int) override { return false; }
    int Input_GetKey() override { return 0; }
    bool Gfx_BeginScene(HTARGET) override { return true; }
    void Gfx_EndScene() override {}
    void Gfx_Clear(std::uint32_t) override {}
    void Gfx_RenderLine(float, float, float, float, std::uint32_t, float) override {}
    void Gfx_RenderQuad(const hgeQuad*) override {}
    void Gfx_RenderPoints(HTEXTURE, int, const hgePointSprite*, int) override {}
    void Gfx_SetClipping(int, int, int, int) override {}
    void Gfx_SetTransform(float, float, float, float, float, float, float) override {}
    void Gfx_SetCullMode(int) override {}
    void Gfx_SetTextureClamp(bool) override {}
    HTARGET Target_Create(int, int, bool) override { return 0; }
    void Target_Free(HTARGET) override {}
    HTEXTURE Target_GetTexture(HTARGET) override { return 0; }
    bool Target_ReadPixels(HTARGET, std::uint32_t*, int, int) override { return false; }

private:
    struct Texture {
        int width = 0;
        int originalWidth = 0;
        int height = 0;
        std::vector<std::uint32_t> texels;
    };

    // Reads a big-endian number, as PNG stores them: bytes 0, 0, 1, 2 give 258. Widening to
    // unsigned before the shift keeps a high first byte out of the sign bit.
    static std::uint32_t Be32(const std::uint8_t* p) {
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }

    // Only what TestFiles::MakePng writes: 8-bit RGBA, no filters, one IDAT.
    static bool DecodePng(const std::vector<std::uint8_t>& file, int& width, int& height,
                          std::vector<std::uint32_t>& texels) {
        static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // 33 bytes are the 8-byte signature plus the whole IHDR chunk: 4 length, 4 type, 13 data
        // and 4 checksum. This check makes the reads at 16 and 20 valid.
        if (file.size() < 33 || std::memcmp(file.data(), kSignature, 8) != 0) return false;
        width = static_cast<int>(Be32(&file[16]));
        height = static_cast<int>(Be32(&file[20]));
        // Values too large for int turn negative and are refused as well. The upper limit keeps
        // the row arithmetic small: 4096 wide is 16385 bytes a row.
        if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return false;
        const std::size_t idat = 33;
        if (file.size() < idat + 8 || std::memcmp(&file[idat + 4], "IDAT", 4) != 0) return false;
        const std::uint32_t length = Be32(&file[idat]);
        if (file.size() < idat + 8 + length) return false;
        // Each row holds one filter byte and four bytes per pixel, so 2 by 3 pixels need 3 * 9 =
        // 27 bytes.
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(height) * (1 + 4 * width));
        uLongf rawSize = static_cast<uLongf>(raw.size());
        // The size must match exactly; a stream that unpacks to fewer bytes would otherwise leave
        // zeroed rows that pass for picture data.
        if (uncompress(raw.data(), &rawSize, &file[idat + 8], length) != Z_OK || rawSize != raw.size()) return false;
        texels.clear();
        for (int y = 0; y < height; ++y) {
            // The added 1 steps over the filter byte, whose value is not examined.
            const std::uint8_t* row = &raw[static_cast<std::size_t>(y) * (1 + 4 * width) + 1];
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = row + 4 * x;
                // Reorders the file's R, G, B, A bytes into ARGB: 11 22 33 FF in hex becomes
                // 0xFF112233.
                texels.push_back((std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                                 (std::uint32_t{p[1]} << 8) | p[2]);
            }
        }
        return true;
    }

    std::map<std::string, std::vector<std::uint8_t>> m_files;
    std::map<std::string, int> m_loads;
    std::vector<std::string> m_log;
    std::map<HTEXTURE, Texture> m_textures;
    // Only ever counts up, so a freed handle is not given out again and a stale one finds no
    // texture.
    HTEXTURE m_nextTexture = 1;
    int m_openFiles = 0;
    bool m_failCreate = false;
    bool m_failLock = false;
    int m_pad = 0;
};

}  // namespace QX::Fake
