#pragma once
// A read stream over one file of the engine's resource pack. Fonts and the
// game's binary tables read through it.

#include <string>

#include "framework/core/DataStream.h"
#include "framework/core/EngineRef.h"
#include "framework/core/Holder.h"
#include "framework/core/PackFile.h"

namespace QX::HGENS {

class CBlobReader : public IDataInputStream {
public:
    CBlobReader() = default;
    ~CBlobReader() override = default;
    CBlobReader(const CBlobReader&) = delete;
    CBlobReader& operator=(const CBlobReader&) = delete;

    // A new reader with nothing open, in a holder with one reference.
    static void Create(THolder<IDataInputStream>& holder);

    // Loads the file through the engine's resource loader; a blob still open
    // is given back first. False when the file is not there.
    bool Open(const char* name) override;
    // The name narrowed one character at a time; characters beyond one byte
    // become '?', so they never name another file by accident.
    bool OpenW(const std::wstring& name) override;

    // Counts are cut to the bytes left; position + count never wraps.
    unsigned Read(void* buffer, unsigned count) override;
    unsigned Skip(unsigned count) override;
    unsigned Remaining() override;

private:
    // Declared first, so that the file goes back before the engine does.
    CEngineRef m_hge;
    CPackFileSource m_file;
};

THolder<IDataInputStream> CreateBlobReader();

}  // namespace QX::HGENS
