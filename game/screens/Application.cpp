#include "game/screens/Application.h"

#include "framework/media/Resource.h"

namespace {
constexpr std::uint32_t kBackground = 0xFF3A2418;
constexpr const char* kIconResource = "107";
constexpr const char* kGreetingFont = "main";
constexpr const char* kGreetingKey = "interfaces.hello";
}  // namespace

CApplication::CApplication(HGE* engine) : QX::HGENS::CApplication(engine) {
    m_engine->System_SetStateString(HGE_ICON, kIconResource);
}

bool CApplication::Init() {
    if (!QX::HGENS::CApplication::Init()) return false;
    QX::THolder<QX::IResource> registry = QX::HGENS::GetResource();
    m_font = registry->GetFontByName(kGreetingFont);
    m_greeting = registry->GetText(kGreetingKey);
    // Mode 0: alpha blending in opaque white.
    if (m_font) m_font->SetBlendMode(0);
    return true;
}

void CApplication::Shutdown() {
    m_font.Reset();
    QX::HGENS::CApplication::Shutdown();
}

bool CApplication::Frame(float milliseconds) {
    // The game opens no screen yet, so the game manager's empty screen stack
    // does not end the program; Escape or closing the window does.
    QX::HGENS::CApplication::Frame(milliseconds);
    if (m_engine->Gfx_BeginScene()) {
        m_engine->Gfx_Clear(kBackground);
        if (m_font) {
            const float x = static_cast<float>(m_engine->System_GetStateInt(HGE_SCREENWIDTH)) * 0.5f;
            const float y = static_cast<float>(m_engine->System_GetStateInt(HGE_SCREENHEIGHT)) * 0.5f;
            m_font->RenderAt(x, y - m_font->GetHeight(), m_greeting.c_str(), QX::kAlignCenter);
        }
        m_engine->Gfx_EndScene();
    }
    return !m_engine->Input_GetKeyState(HGEK_ESCAPE);
}

QX::HGENS::CApplication* CreateApplication(HGE* engine) { return new CApplication(engine); }
