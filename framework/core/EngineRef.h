#pragma once
// Holds the engine for the length of a scope: most callers take the engine,
// call it and give it back at once.

#include "framework/core/Hge.h"

namespace QX {

class CEngineRef {
public:
    CEngineRef() : m_engine(hgeCreate(HGE_VERSION)) {}
    ~CEngineRef() {
        if (m_engine) m_engine->Release();
    }
    CEngineRef(const CEngineRef&) = delete;
    CEngineRef& operator=(const CEngineRef&) = delete;

    HGE* Get() const { return m_engine; }
    HGE* operator->() const { return m_engine; }

private:
    HGE* m_engine;
};

}  // namespace QX
