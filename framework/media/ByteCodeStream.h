#pragma once
// The byte-code streams of the description reader. A byte-code file is a
// header, then the script library's own byte code (the body). The header
// names the library's version, the body's length and hash, and the hash of
// the description source it was built from, so that a file of another
// version, a damaged or cut-short body, or byte code of an older description
// is never handed to the library, whose loader does not survive bad input.

#include <angelscript.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/EngineRef.h"
#include "framework/core/PackFile.h"

namespace QX::HGENS {

// "QXBC", the library version, the body's length (all big-endian 32-bit),
// the body's hash and the source's hash (big-endian 64-bit).
constexpr std::uint32_t kByteCodeHeaderBytes = 28;

// The hash that the header records for a description source.
std::uint64_t DescriptionSourceHash(const void* text, std::size_t length);

enum class EByteCodeWrite { Written, CannotOpen, CannotWrite };

// Writes the header and the body into a temporary file beside `path` and puts
// it in place once it is whole and on the disk: a kill or a power loss during
// the save never leaves a cut-short file.
EByteCodeWrite WriteByteCodeFile(const std::string& path, const std::vector<std::uint8_t>& body,
                                 std::uint64_t sourceHash);

// Reads the byte code from the engine's resource loader; collects what the
// library saves.
class CBinaryStreamHelp : public AngelScript::asIBinaryStream {
public:
    CBinaryStreamHelp() = default;
    ~CBinaryStreamHelp() override = default;
    CBinaryStreamHelp(const CBinaryStreamHelp&) = delete;
    CBinaryStreamHelp& operator=(const CBinaryStreamHelp&) = delete;

    // Loads the file through the engine; false when it is not there.
    bool Load(const char* name);
    enum class EHeader { Current, OtherVersion, OtherSource, Damaged };
    // Whether the loaded bytes are a whole body of this library's version,
    // built from the source of that hash (any source when null); for a
    // current one the read position is then at the body's start.
    EHeader CheckHeader(const std::uint64_t* sourceHash);

    // Copies at most the bytes left; asking for more is a failure.
    int Read(void* buffer, AngelScript::asUINT size) override;
    int Write(const void* buffer, AngelScript::asUINT size) override;
    // What the library saved.
    const std::vector<std::uint8_t>& Written() const { return m_written; }

private:
    // Declared first, so that the file goes back before the engine does.
    CEngineRef m_hge;
    CPackFileSource m_file;
    std::vector<std::uint8_t> m_written;
};

// Only collects what the library saves: the compile mode.
class CBinaryStreamCompilerHelp : public AngelScript::asIBinaryStream {
public:
    int Read(void* buffer, AngelScript::asUINT size) override;
    int Write(const void* buffer, AngelScript::asUINT size) override;
    const std::vector<std::uint8_t>& Written() const { return m_written; }

private:
    std::vector<std::uint8_t> m_written;
};

}  // namespace QX::HGENS
