/*
 * Hands a non-zero stream back to the engine on destruction.
 */
#include "framework/media/Snd.h"

#include "framework/core/EngineRef.h"

namespace QX::HGENS {

CSnd::~CSnd() {
    if (m_handle == 0) return;
    CEngineRef hge;
    hge->Stream_Free(m_handle);
}

}  // namespace QX::HGENS
