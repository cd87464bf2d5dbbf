#include "framework/media/ByteCodeStream.h"

#include <cstring>

namespace QX::HGENS {
namespace {

void MakeHeader(std::uint8_t (&header)[kByteCodeHeaderBytes]) {
    const std::uint32_t version = ANGELSCRIPT_VERSION;
    std::memcpy(header, "QXBC", 4);
    for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<std::uint8_t>(version >> (24 - 8 * i));
}

bool CreateOutput(std::ofstream& output, const std::string& path) {
    output.open(path, std::ios::binary | std::ios::trunc);
    if (!output) return false;
    std::uint8_t header[kByteCodeHeaderBytes];
    MakeHeader(header);
    output.write(reinterpret_cast<const char*>(header), sizeof header);
    return static_cast<bool>(output);
}

bool FinishOutput(std::ofstream& output) {
    if (!output.is_open()) return false;
    output.close();
    return !output.fail();
}

int WriteOutput(std::ofstream& output, const void* buffer, AngelScript::asUINT size) {
    if (!output.is_open()) return -1;
    output.write(static_cast<const char*>(buffer), size);
    return output ? 0 : -1;
}

}  // namespace

CBinaryStreamHelp::CBinaryStreamHelp() : m_hge(hgeCreate(HGE_VERSION)) {}

CBinaryStreamHelp::~CBinaryStreamHelp() {
    if (m_blob) m_hge->Resource_Free(m_blob);
    m_hge->Release();
}

bool CBinaryStreamHelp::Load(const char* name) {
    if (m_blob) m_hge->Resource_Free(m_blob);
    std::uint32_t size = 0;
    m_blob = static_cast<std::uint8_t*>(m_hge->Resource_Load(name, &size));
    m_size = m_blob ? size : 0;
    m_position = 0;
    return m_blob != nullptr;
}

CBinaryStreamHelp::EHeader CBinaryStreamHelp::CheckHeader() {
    std::uint8_t expected[kByteCodeHeaderBytes];
    MakeHeader(expected);
    if (m_size < kByteCodeHeaderBytes || std::memcmp(m_blob, expected, 4) != 0) return EHeader::Damaged;
    if (std::memcmp(m_blob + 4, expected + 4, 4) != 0) return EHeader::OtherVersion;
    m_position = kByteCodeHeaderBytes;
    return EHeader::Current;
}

bool CBinaryStreamHelp::Create(const std::string& path) { return CreateOutput(m_output, path); }

bool CBinaryStreamHelp::Finish() { return FinishOutput(m_output); }

int CBinaryStreamHelp::Read(void* buffer, AngelScript::asUINT size) {
    const std::uint32_t left = m_size - m_position;
    if (size > left) {
        // A cut-short file: what is left is handed out, nothing past its end.
        if (left != 0) std::memcpy(buffer, m_blob + m_position, left);
        m_position = m_size;
        return -1;
    }
    if (size != 0) std::memcpy(buffer, m_blob + m_position, size);
    m_position += size;
    return 0;
}

int CBinaryStreamHelp::Write(const void* buffer, AngelScript::asUINT size) {
    return WriteOutput(m_output, buffer, size);
}

bool CBinaryStreamCompilerHelp::Create(const std::string& path) { return CreateOutput(m_output, path); }

bool CBinaryStreamCompilerHelp::Finish() { return FinishOutput(m_output); }

int CBinaryStreamCompilerHelp::Read(void*, AngelScript::asUINT) { return -1; }

int CBinaryStreamCompilerHelp::Write(const void* buffer, AngelScript::asUINT size) {
    return WriteOutput(m_output, buffer, size);
}

}  // namespace QX::HGENS
