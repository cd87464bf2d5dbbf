#include "game/screens/Application.h"

namespace {
constexpr std::uint32_t kBackground = 0xFF3A2418;
constexpr const char* kIconResource = "107";
}  // namespace

CApplication::CApplication(HGE* engine) : QX::HGENS::CApplication(engine) {
    m_engine->System_SetStateString(HGE_ICON, kIconResource);
}

bool CApplication::Frame(float milliseconds) {
    if (!QX::HGENS::CApplication::Frame(milliseconds)) return false;
    if (m_engine->Gfx_BeginScene()) {
        m_engine->Gfx_Clear(kBackground);
        m_engine->Gfx_EndScene();
    }
    return !m_engine->Input_GetKeyState(HGEK_ESCAPE);
}

QX::HGENS::CApplication* CreateApplication(HGE* engine) { return new CApplication(engine); }
