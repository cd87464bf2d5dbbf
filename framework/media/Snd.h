#pragma once
// A sound of the resource registry: an engine stream, given back when the
// last holder goes. A handle of 0 means the sound was not found.

#include "framework/core/Hge.h"
#include "framework/core/RefCount.h"

namespace QX {

class ISnd : public CRefCount {
public:
    virtual HSTREAM GetHandle() = 0;
};

namespace HGENS {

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

}  // namespace HGENS

}  // namespace QX
