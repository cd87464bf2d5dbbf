#include "framework/core/GameProperties.h"

namespace QX {

THolder<CGameProperties> GetGameProperties() {
    static THolder<CGameProperties> instance;
    if (!instance) instance = MakeHolder<CGameProperties>();
    return instance;
}

}  // namespace QX
