#pragma once
// The reader of the resource description: an AngelScript program whose
// entry function "void FillResource(CResourceReader@)" calls the reader's
// methods, each of which adds one thing to the registry, an animation data,
// an object data or the texture cache. The compiled form is kept as byte
// code, so that later starts run no compiler.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"
#include "framework/media/ResourceCache.h"

namespace AngelScript {
class asIScriptEngine;
struct asSMessageInfo;
}  // namespace AngelScript

namespace QX::HGENS {

class CResource;
class CAnimationData;
class CDrawableObjectData;
class CSoundObjectData;
class CParticleObjectData;
class CClippingObjectData;

class CResourceReader : public CRefCount {
public:
    // Null in the compile mode, where nothing is filled.
    explicit CResourceReader(CResource* registry);
    ~CResourceReader() override;
    CResourceReader(const CResourceReader&) = delete;
    CResourceReader& operator=(const CResourceReader&) = delete;

    // The message callback, the string type, the type "CResourceReader"
    // with its two behaviours and its 35 methods.
    void RegisterInterface();
    // Makes the module "animation" available: from the byte code when it is
    // whole and was built from today's source, else built from the source
    // (and the byte code saved). False when neither can be had.
    bool LoadScript();
    // Runs the entry function with this reader; false when there is none or
    // it stops with an error.
    bool FillResource();
    // Why LoadScript or FillResource failed; empty while nothing did.
    const std::string& GetError() const { return m_error; }
    void OnScriptMessage(const AngelScript::asSMessageInfo* message);
    // The compile mode: builds the source file and writes its byte code.
    // False, with nothing written, when the source does not build.
    bool BuildModule(const std::string& source, const std::string& byteCode);

    // ---- the script's methods, in registration order ----
    void AddFont(const std::string& name);
    void AddHGESpriteInfo(const std::string& name, int texture, float x, float y, float width, float height);
    void AddNamedPart(const std::string& name, int start, int end, int loops);
    void AddSoundInfo(const std::string& name);
    void AddSubstAnimation(const std::string& name, const std::string& substName);
    void AddTextFile(const std::string& name);
    void AddTextInfo(const std::string& name, int font, int tracking, int spacing, int alignment, int text);
    void AddTexture(const std::string& name);
    void CreateAnimationData(const std::string& name);
    void CreateClippingObjectData(const std::string& name);
    void CreateModule(const std::string& name);
    void CreateParticleSystem(const std::string& name);
    void CreateSoundObjectData(const std::string& name);
    void CreateSpriteObjectData(const std::string& name);
    void CreateTextSpriteObjectData(const std::string& name);
    void AddActionSound(int value, int duration);
    void AddColor(int a, int r, int g, int b, int kind, int duration);
    void AddBlendMode(int mode, int duration);
    void AddCommandSubstAnimation(const std::string& name, int time);
    void AddFlip(int value, int duration);
    void AddHotspot(int x, int y, int kind, int duration);
    void AddSpriteIDResource(int sprite, int duration);
    void AddTextSpriteIDResource(int style, int duration);
    void AddSndIDResource(int sound, int duration);
    void AddLayer(int layer, int duration);
    void AddOffset(int x, int y, int kind, int duration);
    void AddOpaque(int value, int kind, int duration);
    void AddParamSound(int x, int y, int duration);
    void AddParticleCommand(int command, int duration);
    void AddParticleID(int particle, int duration);
    void AddParticleIDSprite(int sprite, int duration);
    void AddRotate(float degrees, int kind, int duration);
    void AddSkew(int a, int b, int c, int d);
    void AddZoom(int x, int y, int kind, int duration);
    void AddParamModifier(int parameter, int wave, int components, float low, float high, float periodMin,
                          float periodMax);

private:
    // Builds the module from the source text; false when it does not build.
    bool BuildSource(const char* text, unsigned length);
    // Tries to load the byte code; false when it is missing, stale or bad.
    // `sourceHash` is the hash of today's source, null when there is none.
    bool LoadByteCode(const std::uint64_t* sourceHash, bool& found);
    void SaveByteCode(std::uint64_t sourceHash);
    // Logs the reason and keeps it for GetError; always false.
    bool Fail(const std::string& reason);
    void ClearObjectData();

    CResource* m_registry;
    std::string m_module;
    CAnimationData* m_animation = nullptr;
    CDrawableObjectData* m_drawable = nullptr;
    CSoundObjectData* m_sound = nullptr;
    CParticleObjectData* m_particle = nullptr;
    CClippingObjectData* m_clipping = nullptr;
    AngelScript::asIScriptEngine* m_engine;
    THolder<CResourceCache> m_cache;
    std::string m_error;
};

// The folders that saved byte code may go to, in order of preference: the
// program folder, then the user's cache folder for the game. The engine's
// resource loader searches the same folders. The byte code lies in their
// subfolder "Animation".
std::vector<std::string> ByteCodeFolders();
// Replaces the folders (tests); an empty list, or releasing the services,
// restores the default.
void SetByteCodeFolders(std::vector<std::string> folders);

// The compile mode of the program: the source script into a byte-code
// file. False when the source does not open, does not build, or the byte
// code cannot be written; the messages go to standard output.
bool CompileDescriptionScript(const std::string& source, const std::string& byteCode);

}  // namespace QX::HGENS
