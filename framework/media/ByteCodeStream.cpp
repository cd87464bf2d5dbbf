/*
 * Wraps the script library's saved byte code in a checked header and gives it back for loading. On
 * a save the library's Write calls gather in a vector, which WriteByteCodeFile puts behind the
 * header. A load goes through Load, then CheckHeader, and reads only after the answer Current,
 * because that answer leaves the position at the body.
 */
#include "framework/media/ByteCodeStream.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "framework/core/FieldReader.h"
#include "framework/core/Hash.h"
#include "framework/core/Platform.h"

namespace QX::HGENS {
namespace {

constexpr char kTag[4] = {'Q', 'X', 'B', 'C'};
// Byte offsets of the fields: the last one, eight bytes from 20, ends at 28, the header's size.
// CheckHeader reads the fields in sequence, so a change of order here must be made there too.
constexpr std::uint32_t kVersionAt = 4;
constexpr std::uint32_t kLengthAt = 8;
constexpr std::uint32_t kBodyHashAt = 12;
constexpr std::uint32_t kSourceHashAt = 20;

// Puts the highest byte first whatever the machine's own order: 0x0102 in four bytes becomes 00 00
// 01 02.
void PutBE(std::uint8_t* at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
}

int Append(std::vector<std::uint8_t>& out, const void* buffer, AngelScript::asUINT size) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    if (size != 0) out.insert(out.end(), bytes, bytes + size);
    return 0;
}

}  // namespace

std::uint64_t DescriptionSourceHash(const void* text, std::size_t length) { return Hash64(text, length); }

EByteCodeWrite WriteByteCodeFile(const std::string& path, const std::vector<std::uint8_t>& body,
                                 std::uint64_t sourceHash) {
    std::uint8_t header[kByteCodeHeaderBytes];
    std::memcpy(header, kTag, sizeof kTag);
    PutBE(header + kVersionAt, ANGELSCRIPT_VERSION, 4);
    PutBE(header + kLengthAt, body.size(), 4);
    PutBE(header + kBodyHashAt, Hash64(body.data(), body.size()), 8);
    PutBE(header + kSourceHashAt, sourceHash, 8);

    const std::string temporary = path + ".tmp";
    std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
    if (!output) return EByteCodeWrite::CannotOpen;
    output.write(reinterpret_cast<const char*>(header), sizeof header);
    output.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    // Closing flushes what is still buffered, so the test after it also catches a write that fails
    // only now. The file at path is untouched until the replacement.
    output.close();
    if (output.fail()) {
        std::remove(temporary.c_str());
        return EByteCodeWrite::CannotWrite;
    }
    return Platform::ReplaceFile(temporary, path) ? EByteCodeWrite::Written : EByteCodeWrite::CannotWrite;
}

bool CBinaryStreamHelp::Load(const char* name) { return m_file.Open(m_hge.Get(), name); }

CBinaryStreamHelp::EHeader CBinaryStreamHelp::CheckHeader(const std::uint64_t* sourceHash) {
    CFieldReader header(m_file.Bytes(), m_file.Size());
    char tag[sizeof kTag] = {};
    int version = 0, length = 0;
    std::uint64_t bodyHash = 0, builtFrom = 0;
    const bool whole = header.Bytes(tag, sizeof tag) && header.Int32BE(version) && header.Int32BE(length) &&
                       header.UInt64BE(bodyHash) && header.UInt64BE(builtFrom);
    if (!whole || std::memcmp(tag, kTag, sizeof kTag) != 0) return EHeader::Damaged;
    // Tested before length and hash, so a file of another version is reported as such even when
    // its body is damaged.
    if (version != ANGELSCRIPT_VERSION) return EHeader::OtherVersion;
    // The header was read whole, so this cannot wrap below zero; a file of 100 bytes has a body of
    // 72. Extra bytes behind the body break the length test as well.
    const std::uint32_t bodyLength = m_file.Size() - kByteCodeHeaderBytes;
    if (static_cast<std::uint32_t>(length) != bodyLength ||
        bodyHash != Hash64(m_file.Bytes() + kByteCodeHeaderBytes, bodyLength))
        return EHeader::Damaged;
    if (sourceHash && builtFrom != *sourceHash) return EHeader::OtherSource;
    m_file.Restart(kByteCodeHeaderBytes);
    return EHeader::Current;
}

// A cut-short file: what is left is handed out, nothing past its end.
int CBinaryStreamHelp::Read(void* buffer, AngelScript::asUINT size) {
    return m_file.Read(buffer, size) == size ? 0 : -1;
}

int CBinaryStreamHelp::Write(const void* buffer, AngelScript::asUINT size) { return Append(m_written, buffer, size); }

int CBinaryStreamCompilerHelp::Read(void*, AngelScript::asUINT) { return -1; }

int CBinaryStreamCompilerHelp::Write(const void* buffer, AngelScript::asUINT size) {
    return Append(m_written, buffer, size);
}

}  // namespace QX::HGENS
