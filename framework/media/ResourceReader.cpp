/*
 * Loads the game's resource description, an AngelScript module, and runs it with the reader as its
 * argument, so that the script's calls come back to the reader's own methods. In the game,
 * LoadScript takes saved byte code that fits the source or else builds the source and saves the
 * result; FillResource then runs the module left in the script engine, so it has to come second.
 * The compile mode, chosen by a null registry, only turns a source file into byte code and reports
 * to the console. Both ways share the registered interface, the module name and the build step.
 */
#include "framework/media/ResourceReader.h"

#include <angelscript.h>
#include <angelscript/scriptstdstring.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "framework/core/EngineRef.h"
#include "framework/core/PackFile.h"
#include "framework/core/Platform.h"
#include "framework/core/Service.h"
#include "framework/media/ByteCodeStream.h"

namespace QX::HGENS {

using namespace AngelScript;

namespace {

// The module is created under this name when it is built or loaded, and saving and running look it
// up again by the same name.
constexpr const char* kModuleName = "animation";
constexpr const char* kSectionName = "animation";
// The lookup compares the whole declaration, so a function of the same name with other parameters
// is not found.
constexpr const char* kEntryDeclaration = "void FillResource(CResourceReader@)";
constexpr const char* kByteCodeName = "Animation\\effects.bs";
constexpr const char* kSourceName = "Animation\\effects.as";
// Folder and file name split for saving; joined they must name the same file as kByteCodeName,
// under which LoadByteCode looks for it.
constexpr const char* kByteCodeFolder = "Animation";
constexpr const char* kByteCodeFile = "effects.bs";

// The library keeps the strings it passes by reference in its own stack,
// aligned to 4 bytes only; a std::string reference to one is misaligned. A
// script's string reaches a method as an opaque object instead, copied by
// the string type's own copy constructor into memory the library aligns.
struct CScriptString {
    // An array of bytes has alignment 1, so a reference to it is valid at an address where a
    // std::string could not stand. The bytes are only passed on to the library, not read here.
    unsigned char bytes[sizeof(std::string)];
};

// Works only while a script is calling, because the engine is found through the active context;
// without a context, a string type or a copy the result is an empty text.
std::string ScriptText(const CScriptString& object) {
    asIScriptContext* context = asGetActiveContext();
    asIScriptEngine* engine = context ? context->GetEngine() : nullptr;
    asITypeInfo* type = engine ? engine->GetTypeInfoByDecl("string") : nullptr;
    if (!type) return std::string();
    void* copy = engine->CreateScriptObjectCopy(const_cast<CScriptString*>(&object), type);
    if (!copy) return std::string();
    // The text gets characters of its own before the library's copy is released in the next step.
    std::string text = *static_cast<const std::string*>(copy);
    engine->ReleaseScriptObject(copy, type);
    return text;
}

// How a method's argument arrives from the script, and what the method gets.
template <class A>
struct TScriptArg {
    using Type = A;
    static A Get(A value) { return value; }
};
// Get returns a temporary string that lives until the method returns, so a method has to copy the
// text if it wants to keep it.
template <>
struct TScriptArg<const std::string&> {
    using Type = const CScriptString&;
    static std::string Get(const CScriptString& object) { return ScriptText(object); }
};

// The native function registered for a method: the reader first, then the
// script's arguments.
template <auto Method>
struct TScriptMethod;
// Takes the parameter list out of the method pointer. A void method with the parameters (const
// std::string&, int) gets a Call with (CResourceReader*, const CScriptString&, int); a method with
// another return type does not match and fails to compile.
template <class... A, void (CResourceReader::*Method)(A...)>
struct TScriptMethod<Method> {
    static void Call(CResourceReader* reader, typename TScriptArg<A>::Type... args) {
        (reader->*Method)(TScriptArg<A>::Get(args)...);
    }
};

// The library cannot compare the two fields, since asFUNCTION drops the C++ signature. The types
// and their order in the declaration must match the method's parameters, or the call reads its
// arguments wrongly.
struct CMethod {
    const char* declaration;
    asSFuncPtr function;
};

#define QX_SCRIPT_METHOD(name) asFUNCTION(TScriptMethod<&CResourceReader::name>::Call)

// The declarations as the description's methods have always been declared.
const CMethod kMethods[] = {
    {"void AddFont(string&in);", QX_SCRIPT_METHOD(AddFont)},
    {"void AddHGESpriteInfo(string&in, int, float, float, float, float);", QX_SCRIPT_METHOD(AddHGESpriteInfo)},
    {"void AddNamedPart(string&in, int, int, int);", QX_SCRIPT_METHOD(AddNamedPart)},
    {"void AddSoundInfo(string&in);", QX_SCRIPT_METHOD(AddSoundInfo)},
    {"void AddSubstAnimation(string&in, string&in);", QX_SCRIPT_METHOD(AddSubstAnimation)},
    {"void AddTextFile(string&in);", QX_SCRIPT_METHOD(AddTextFile)},
    {"void AddTextInfo(string&in, int, int, int, int, int);", QX_SCRIPT_METHOD(AddTextInfo)},
    {"void AddTexture(string&in);", QX_SCRIPT_METHOD(AddTexture)},
    {"void CreateAnimationData(string&in);", QX_SCRIPT_METHOD(CreateAnimationData)},
    {"void CreateClippingObjectData(string&in);", QX_SCRIPT_METHOD(CreateClippingObjectData)},
    {"void CreateModule(string&in);", QX_SCRIPT_METHOD(CreateModule)},
    {"void CreateParticleSystem(string&in);", QX_SCRIPT_METHOD(CreateParticleSystem)},
    {"void CreateSoundObjectData(string&in);", QX_SCRIPT_METHOD(CreateSoundObjectData)},
    {"void CreateSpriteObjectData(string&in);", QX_SCRIPT_METHOD(CreateSpriteObjectData)},
    {"void CreateTextSpriteObjectData(string&in);", QX_SCRIPT_METHOD(CreateTextSpriteObjectData)},
    {"void AddActionSound(int, int);", QX_SCRIPT_METHOD(AddActionSound)},
    {"void AddColor(int, int, int, int, int, int);", QX_SCRIPT_METHOD(AddColor)},
    {"void AddBlendMode(int, int);", QX_SCRIPT_METHOD(AddBlendMode)},
    {"void AddCommandSubstAnimation(string&in, int);", QX_SCRIPT_METHOD(AddCommandSubstAnimation)},
    {"void AddFlip(int, int);", QX_SCRIPT_METHOD(AddFlip)},
    {"void AddHotspot(int, int, int, int);", QX_SCRIPT_METHOD(AddHotspot)},
    {"void AddSpriteIDResource(int, int);", QX_SCRIPT_METHOD(AddSpriteIDResource)},
    {"void AddTextSpriteIDResource(int, int);", QX_SCRIPT_METHOD(AddTextSpriteIDResource)},
    {"void AddSndIDResource(int, int);", QX_SCRIPT_METHOD(AddSndIDResource)},
    {"void AddLayer(int, int);", QX_SCRIPT_METHOD(AddLayer)},
    {"void AddOffset(int, int, int, int);", QX_SCRIPT_METHOD(AddOffset)},
    {"void AddOpaque(int, int, int);", QX_SCRIPT_METHOD(AddOpaque)},
    {"void AddParamSound(int, int, int);", QX_SCRIPT_METHOD(AddParamSound)},
    {"void AddParticleCommand(int, int);", QX_SCRIPT_METHOD(AddParticleCommand)},
    {"void AddParticleID(int, int);", QX_SCRIPT_METHOD(AddParticleID)},
    {"void AddParticleIDSprite(int, int);", QX_SCRIPT_METHOD(AddParticleIDSprite)},
    {"void AddRotate(float, int, int);", QX_SCRIPT_METHOD(AddRotate)},
    {"void AddSkew(int, int, int, int);", QX_SCRIPT_METHOD(AddSkew)},
    {"void AddZoom(int, int, int, int);", QX_SCRIPT_METHOD(AddZoom)},
    {"void AddParamModifier(int, int, int, float, float, float fPeriodMin, float fPeriodMax);",
     QX_SCRIPT_METHOD(AddParamModifier)},
};
// Stops the build when an entry is lost or added by accident; a deliberate change of the table
// changes this number too.
static_assert(sizeof kMethods / sizeof kMethods[0] == 35);
#undef QX_SCRIPT_METHOD

// The library of today's version parses a declaration only without the
// closing ';' that older versions accepted.
std::string WithoutSemicolon(std::string_view declaration) {
    // "void AddFont(string&in);" becomes "void AddFont(string&in)"; a text without a trailing
    // semicolon or space comes back unchanged.
    while (!declaration.empty() && (declaration.back() == ';' || declaration.back() == ' '))
        declaration.remove_suffix(1);
    return std::string(declaration);
}

const char* MessageType(asEMsgType type) {
    switch (type) {
        case asMSGTYPE_WARNING: return "WARN ";
        case asMSGTYPE_INFORMATION: return "INFO ";
        default: return "ERR ";
    }
}

// A service, so that releasing the services brings the default folders back.
struct CFolderOverride : CRefCount {
    std::vector<std::string> folders;
};

// The list is empty until SetByteCodeFolders fills it, and ByteCodeFolders takes an empty list as
// no override.
std::vector<std::string>& FolderOverride() { return TService<CFolderOverride>::Get()->folders; }

// The game's folder name: its title without the characters that cannot
// stand in a file name.
std::string TitleFolder(const char* title) {
    // "Quest: Part 2" gives "Quest Part 2". A null title, or one made only of forbidden
    // characters, gives an empty name, and ByteCodeFolders then leaves the cache folder out.
    std::string name;
    for (const char* p = title ? title : ""; *p; ++p)
        if (std::string_view("\\/:*?\"<>|").find(*p) == std::string_view::npos) name.push_back(*p);
    return name;
}

// Saves the byte code in the first folder that takes it; the path, or empty
// when none does.
std::string SaveInFirstFolder(const std::vector<std::uint8_t>& body, std::uint64_t sourceHash) {
    // The loop works on a copy of each folder because it extends the path: "saves" leads to
    // "saves/Animation/effects.bs". A folder that cannot be made or written is passed over for the
    // next one.
    for (std::string folder : ByteCodeFolders()) {
        if (!folder.empty() && folder.back() != '/') folder.push_back('/');
        folder += kByteCodeFolder;
        if (!Platform::MakeFolders(folder)) continue;
        const std::string path = folder + "/" + kByteCodeFile;
        if (WriteByteCodeFile(path, body, sourceHash) == EByteCodeWrite::Written) return path;
    }
    return std::string();
}

// Binary mode keeps the line ends as they are in the file, which the hash in BuildModule depends
// on. An empty file counts as read and gives an empty text.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

}  // namespace

std::vector<std::string> ByteCodeFolders() {
    // An override replaces both default folders rather than adding to them.
    if (!FolderOverride().empty()) return FolderOverride();
    std::vector<std::string> folders;
    // The order is the order of preference: SaveInFirstFolder tries the program's own folder
    // before the user's cache folder.
    const std::string program = Platform::GetProgramDirectory();
    if (!program.empty()) folders.push_back(program);
    const std::string cache = Platform::GetUserCacheFolder();
    CEngineRef hge;
    const std::string title = TitleFolder(hge->System_GetStateString(HGE_TITLE));
    if (!cache.empty() && !title.empty()) folders.push_back(cache + "/" + title + "/");
    return folders;
}

// Setting an empty list brings the default folders back.
void SetByteCodeFolders(std::vector<std::string> folders) { FolderOverride() = std::move(folders); }

// The script engine may come out null; the constructor lets that pass, and LoadScript,
// FillResource and BuildModule each test for it before they use it.
CResourceReader::CResourceReader(CResource* registry)
    : m_registry(registry), m_engine(asCreateScriptEngine(ANGELSCRIPT_VERSION)) {
    // The compile mode fills no registry and needs no textures, so it
    // starts no engine.
    if (m_registry) m_cache = CResourceCache::GetInstance();
}

CResourceReader::~CResourceReader() {
    // The script engine calls OnScriptMessage on this reader, so it is shut down here, while the
    // members which that method reads still exist.
    if (m_engine) m_engine->ShutDownAndRelease();
}

void CResourceReader::OnScriptMessage(const asSMessageInfo* message) {
    const char* section = message->section ? message->section : "";
    // A null registry means the compile mode, where no game engine is started and messages go to
    // the console instead of the log.
    if (!m_registry) {
        std::printf("ANGELSCRIPT: %s (%d, %d) | %s | %s\n", section, message->row, message->col,
                    MessageType(message->type), message->message);
        return;
    }
    CEngineRef hge;
    hge->System_Log("ANGELSCRIPT: %s (%d, %d) | %s | %s\n", section, message->row, message->col,
                    MessageType(message->type), message->message);
}

// The order matters: the message callback comes first so that it also hears of registration
// errors, the string type before the methods that take strings, and the reader's type before its
// behaviours and methods.
void CResourceReader::RegisterInterface() {
    m_engine->SetMessageCallback(asMETHOD(CResourceReader, OnScriptMessage), this, asCALL_THISCALL);
    RegisterStdString(m_engine);
    // A reference type without a factory: a script can hold and pass on a reader but cannot make
    // one.
    m_engine->RegisterObjectType("CResourceReader", 0, asOBJ_REF);
    m_engine->RegisterObjectBehaviour("CResourceReader", asBEHAVE_ADDREF, "void f()",
                                      asMETHOD(CResourceReader, AddRef), asCALL_THISCALL);
    m_engine->RegisterObjectBehaviour("CResourceReader", asBEHAVE_RELEASE, "void f()",
                                      asMETHOD(CResourceReader, Release), asCALL_THISCALL);
    // The calling convention passes the object as the first argument, which is where
    // TScriptMethod's Call expects the reader.
    for (const CMethod& method : kMethods)
        m_engine->RegisterObjectMethod("CResourceReader", WithoutSemicolon(method.declaration).c_str(),
                                       method.function, asCALL_CDECL_OBJFIRST);
}

bool CResourceReader::BuildSource(const char* text, unsigned length) {
    // Always creating drops an earlier module of this name, so the build never mixes two sources.
    asIScriptModule* module = m_engine->GetModule(kModuleName, asGM_ALWAYS_CREATE);
    // The line offset of 0 makes the rows in the messages agree with the lines of the source.
    if (!module || module->AddScriptSection(kSectionName, text, length, 0) < 0) return false;
    return module->Build() >= 0;
}

// Returns false in every case, so that a caller can record the reason, log it and leave in one
// statement. It writes to the game engine's log, which is why BuildModule reports by itself.
bool CResourceReader::Fail(const std::string& reason) {
    m_error = reason;
    CEngineRef hge;
    hge->System_Log("The resource description cannot be loaded: %s", reason.c_str());
    return false;
}

// A null hash accepts byte code of any source. On return, found tells a missing file from one that
// was there but could not be used, which LoadScript needs for its message.
bool CResourceReader::LoadByteCode(const std::uint64_t* sourceHash, bool& found) {
    CEngineRef hge;
    CBinaryStreamHelp stream;
    found = stream.Load(kByteCodeName);
    if (!found) return false;
    switch (stream.CheckHeader(sourceHash)) {
        case CBinaryStreamHelp::EHeader::OtherVersion:
            hge->System_Log("%s was saved by another script library version; building from source", kByteCodeName);
            return false;
        case CBinaryStreamHelp::EHeader::OtherSource:
            hge->System_Log("%s was built from another %s; building from source", kByteCodeName, kSourceName);
            return false;
        case CBinaryStreamHelp::EHeader::Damaged: break;
        case CBinaryStreamHelp::EHeader::Current: {
            asIScriptModule* module = m_engine->GetModule(kModuleName, asGM_ALWAYS_CREATE);
            // A good header does not prove that the body is whole, so the library's own load has
            // the last word; its failure ends in the same log line as a damaged header.
            if (module && module->LoadByteCode(&stream) >= 0) return true;
            // Whatever the failed load left behind goes before the build.
            m_engine->DiscardModule(kModuleName);
            break;
        }
    }
    hge->System_Log("%s is damaged or cut short; building from source", kByteCodeName);
    return false;
}

void CResourceReader::SaveByteCode(std::uint64_t sourceHash) {
    CEngineRef hge;
    CBinaryStreamHelp stream;
    asIScriptModule* module = m_engine->GetModule(kModuleName, asGM_ONLY_IF_EXISTS);
    // The false keeps the debug information in the byte code, from which FillResource gets the
    // line number of a script exception. A failed save is only logged, since the module just built
    // can still run.
    if (module && module->SaveByteCode(&stream, false) >= 0 && !SaveInFirstFolder(stream.Written(), sourceHash).empty())
        return;
    hge->System_Log("Can't write %s; it is built from source again at the next start", kByteCodeName);
}

bool CResourceReader::LoadScript() {
    m_error.clear();
    if (!m_engine) return Fail("the script engine cannot be made");
    RegisterInterface();

    CEngineRef hge;
    const CPackFile source(hge.Get(), kSourceName);
    const std::uint64_t sourceHash = source ? DescriptionSourceHash(source.Data(), source.Size()) : 0;
    bool found = false;
    // Without a source any whole byte code will do; with one, only byte code
    // built from it, so that a new description is never hidden by old byte code.
    const bool loaded = LoadByteCode(source ? &sourceHash : nullptr, found);
    // Only a source without usable byte code goes on to the build. With neither, the message names
    // the source, and also the byte code if a file was found but refused.
    if (loaded || !source) {
        if (loaded) return true;
        return Fail(std::string(found ? std::string(kByteCodeName) + " cannot be used and " : std::string()) +
                    kSourceName + " is not found");
    }
    const bool built = BuildSource(static_cast<const char*>(source.Data()), source.Size());
    // The build cannot be stopped half way; a signal that came meanwhile counts now.
    if (Platform::TerminationRequested()) return Fail("the program was asked to end");
    // Byte code is saved only from a build that succeeded, so a broken
    // description never leaves byte code that would hide a fixed source.
    if (!built) return Fail(std::string(kSourceName) + " does not build; the log says why");
    SaveByteCode(sourceHash);
    return true;
}

namespace {

// A description that never ends would hold the start for ever, deaf to a
// termination signal: it is stopped past a number of lines no description
// comes near, past a time, or when the program is asked to end.
constexpr unsigned long long kDescriptionLineLimit = 50'000'000;
constexpr auto kDescriptionTimeLimit = std::chrono::seconds(5);

// Lives on FillResource's stack and is shared with the line callback. The text in stopped both
// triggers the abort and later tells FillResource the reason.
struct SScriptWatch {
    std::chrono::steady_clock::time_point deadline;
    unsigned long long lines = 0;
    std::string stopped;
};

void WatchScriptLine(asIScriptContext* context, SScriptWatch* watch) {
    // The clock and the flag are read once every few thousand lines.
    if (++watch->lines % 4096 != 0) return;
    if (Platform::TerminationRequested()) {
        watch->stopped = "the program was asked to end";
    } else if (watch->lines >= kDescriptionLineLimit) {
        watch->stopped = "it ran " + std::to_string(kDescriptionLineLimit) + " lines without ending";
    } else if (std::chrono::steady_clock::now() > watch->deadline) {
        watch->stopped = "it ran " + std::to_string(kDescriptionTimeLimit.count()) + " seconds without ending";
    }
    if (!watch->stopped.empty()) context->Abort();
}

}  // namespace

// Calls that the script made before it stopped have already taken effect, and nothing here undoes
// them when the result is false.
bool CResourceReader::FillResource() {
    if (!m_engine) return false;
    // Null when LoadScript has left no module; that case is reported like a missing entry
    // function.
    asIScriptModule* module = m_engine->GetModule(kModuleName, asGM_ONLY_IF_EXISTS);
    asIScriptFunction* entry = module ? module->GetFunctionByDecl(kEntryDeclaration) : nullptr;
    if (!entry) return Fail(std::string(kSourceName) + " has no function \"" + kEntryDeclaration + "\"");
    asIScriptContext* context = m_engine->CreateContext();
    if (!context) return Fail("the script engine cannot run it");
    SScriptWatch watch;
    watch.deadline = std::chrono::steady_clock::now() + kDescriptionTimeLimit;
    // The first negative code skips the remaining steps and is reported as an error number below.
    // When all steps succeed, result holds the state that Execute returned.
    int result = context->SetLineCallback(asFUNCTION(WatchScriptLine), &watch, asCALL_CDECL);
    if (result >= 0) result = context->Prepare(entry);
    // The script takes and releases a reference of its own, so the reader must already be held by
    // someone else, or that release could be the last.
    if (result >= 0) result = context->SetArgObject(0, this);
    if (result >= 0) result = context->Execute();
    std::string stopped;
    // An abort without a recorded reason did not come from WatchScriptLine and falls through to
    // the plain error number.
    if (result == asEXECUTION_ABORTED && !watch.stopped.empty()) {
        stopped = watch.stopped;
    } else if (result == asEXECUTION_EXCEPTION) {
        const char* exception = context->GetExceptionString();
        stopped = std::string(exception ? exception : "an error") + " in line " +
                  std::to_string(context->GetExceptionLineNumber());
    } else if (result != asEXECUTION_FINISHED) {
        stopped = "error " + std::to_string(result);
    }
    // The exception text belongs to the context, so it was copied into stopped before this
    // release.
    context->Release();
    if (!stopped.empty()) return Fail(std::string(kSourceName) + " stopped while it ran: " + stopped);
    return true;
}

bool CResourceReader::BuildModule(const std::string& source, const std::string& byteCode) {
    if (!m_engine) return false;
    RegisterInterface();
    std::string raw;
    if (!ReadWholeFile(source, raw)) {
        std::cout << "ERROR can't open source file " + source + " for read " << std::endl;
        return false;
    }
    // Rebuilding the text line by line ends it with a newline even if the file does not: "a\nb"
    // becomes "a\nb\n". Only the compiler sees this text; the hash is taken from the raw bytes.
    std::istringstream file(raw);
    std::string text, line;
    while (std::getline(file, line)) text += line + "\n";
    // Needs no message of its own, because the build errors were already printed through
    // OnScriptMessage.
    if (!BuildSource(text.c_str(), static_cast<unsigned>(text.size()))) return false;

    CBinaryStreamCompilerHelp stream;
    // The build above succeeded, so the module exists.
    asIScriptModule* module = m_engine->GetModule(kModuleName, asGM_ONLY_IF_EXISTS);
    const bool saved = module->SaveByteCode(&stream, false) >= 0;
    // The game compares the hash with the file's bytes as its loader reads them.
    const EByteCodeWrite written =
        saved ? WriteByteCodeFile(byteCode, stream.Written(), DescriptionSourceHash(raw.data(), raw.size()))
              : EByteCodeWrite::CannotWrite;
    if (written == EByteCodeWrite::Written) return true;
    if (written == EByteCodeWrite::CannotOpen) {
        std::cout << "ERROR can't open destination file " + byteCode + " for write " << std::endl;
    } else {
        std::cout << "ERROR can't write destination file " + byteCode << std::endl;
    }
    return false;
}

bool CompileDescriptionScript(const std::string& source, const std::string& byteCode) {
    // The holder keeps the counted reader alive during the build and frees it with its script
    // engine on return.
    THolder<CResourceReader> reader(new CResourceReader(nullptr));
    return reader->BuildModule(source, byteCode);
}

}  // namespace QX::HGENS
