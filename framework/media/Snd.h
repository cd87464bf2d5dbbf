#pragma once
// The registry's sound: an engine stream, given back when the last holder
// goes. A handle of 0 means the sound was not found.

#include "framework/core/Hge.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

class CSnd : public ISnd {
public:
    explicit CSnd(HSTREAM handle) : m_handle(handle) {}
    ~CSnd() override;
    CSnd(const CSnd&) = delete;
    CSnd& operator=(const CSnd&) = delete;

    HSTREAM GetHandle() override { return m_handle; }

private:
    HSTREAM m_handle;
};

}  // namespace QX::HGENS
