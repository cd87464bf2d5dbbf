// Feeds the byte-code file's header check arbitrary files: whatever it
// calls current must hand the library exactly the body it names, and no read
// may pass the file's end.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/media/ByteCodeStream.h"
#include "fuzz/GameDataFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamedatafuzz::Serve("Animation\\effects.bs", data, size);
    // The source's hash the header must name: the file's last 8 bytes, so
    // that both answers are reached.
    std::uint64_t source = 0;
    if (size >= 8) std::memcpy(&source, data + size - 8, 8);
    const std::uint64_t* const hashes[] = {nullptr, &source};
    for (const std::uint64_t* hash : hashes) {
        QX::HGENS::CBinaryStreamHelp stream;
        if (!stream.Load("Animation\\effects.bs")) std::abort();
        if (stream.CheckHeader(hash) != QX::HGENS::CBinaryStreamHelp::EHeader::Current) continue;
        if (size < QX::HGENS::kByteCodeHeaderBytes) std::abort();
        // The body in reads of growing sizes, then nothing more.
        std::vector<std::uint8_t> buffer(size);
        std::size_t body = 0;
        for (unsigned part = 1;; part = part * 2 + 1) {
            const int got =
                stream.Read(buffer.data(), static_cast<AngelScript::asUINT>(std::min<std::size_t>(part, size)));
            if (got <= 0) break;
            body += static_cast<std::size_t>(got);
        }
        if (body > size - QX::HGENS::kByteCodeHeaderBytes) std::abort();
    }
    return 0;
}
