#pragma once
// The byte-code streams of the description reader. A byte-code file is a
// small header naming the script library's version, then the library's own
// byte code; a file of another version is never handed to the library.

#include <angelscript.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "framework/core/Hge.h"

namespace QX::HGENS {

// "QXBC" and the library version, big-endian.
constexpr std::uint32_t kByteCodeHeaderBytes = 8;

// Reads the byte code from the engine's resource loader; writes to a file.
class CBinaryStreamHelp : public AngelScript::asIBinaryStream {
public:
    CBinaryStreamHelp();
    ~CBinaryStreamHelp() override;
    CBinaryStreamHelp(const CBinaryStreamHelp&) = delete;
    CBinaryStreamHelp& operator=(const CBinaryStreamHelp&) = delete;

    // Loads the file through the engine; false when it is not there.
    bool Load(const char* name);
    enum class EHeader { Current, OtherVersion, Damaged };
    // Whether the loaded bytes start with this library's header; for a
    // current one the read position is then just after it.
    EHeader CheckHeader();
    // Opens the output file (truncating) and writes the header.
    bool Create(const std::string& path);
    // True when every write went through and the file closed cleanly.
    bool Finish();

    // Copies at most the bytes left; asking for more is a failure.
    int Read(void* buffer, AngelScript::asUINT size) override;
    int Write(const void* buffer, AngelScript::asUINT size) override;

private:
    std::uint8_t* m_blob = nullptr;
    std::uint32_t m_position = 0;
    std::uint32_t m_size = 0;
    std::ofstream m_output;
    HGE* m_hge;
};

// Only writes, to a file: the compile mode.
class CBinaryStreamCompilerHelp : public AngelScript::asIBinaryStream {
public:
    // Opens the output file (truncating) and writes the header.
    bool Create(const std::string& path);
    bool Finish();

    int Read(void* buffer, AngelScript::asUINT size) override;
    int Write(const void* buffer, AngelScript::asUINT size) override;

private:
    std::ofstream m_output;
};

}  // namespace QX::HGENS
