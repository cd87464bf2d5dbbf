#include "framework/app/effects/SmoothShow.h"

#include <cstdint>

#include "framework/app/shell/GameManager.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Service.h"
#include "framework/media/HgeSprite.h"
#include "framework/media/Scene.h"

namespace QX::HGENS {

namespace {

// The picture's render target, kept from one transition to the next: a new
// one each time costs the driver set-up work in the frame that changes screen.
struct CTransitionTarget : CRefCount {
    CTransitionTarget() : engine(hgeCreate(HGE_VERSION)) {}
    ~CTransitionTarget() override {
        if (target) engine->Target_Free(target);
        engine->Release();
    }

    // A target of this size, the one kept when its size is the same.
    HTARGET Get(int w, int h) {
        if (target && width == w && height == h) return target;
        if (target) engine->Target_Free(target);
        target = engine->Target_Create(w, h, false);
        width = w;
        height = h;
        return target;
    }

    HGE* engine;
    HTARGET target = 0;
    int width = 0;
    int height = 0;
};

}  // namespace

CSmoothShow::CSmoothShow() : m_engine(hgeCreate(HGE_VERSION)) {
    m_engine->System_Log("CSmoothShow::CSmoothShow()");
    const THolder<CGameManager> manager = GetGameManager();
    m_manager = manager.Get();
    manager->GetResumeEvent().push_back(MakeDelegate(this, &CSmoothShow::Stop));
}

CSmoothShow::~CSmoothShow() {
    // The manager may already be going (it drops its effect as it dies); then
    // its event list goes with it and is never fired again.
    if (m_manager && TService<CGameManager>::Find() == m_manager) {
        UnsubscribeDelegate(m_manager->GetResumeEvent(), MakeDelegate(this, &CSmoothShow::Stop));
    }
    m_engine->System_Log("CSmoothShow::~CSmoothShow()");
    FreePicture();
    m_engine->Release();
}

void CSmoothShow::FreePicture() {
    m_sprite.reset();
    m_target = 0;
}

void CSmoothShow::Start(const THolder<CScene>& scene, float duration) {
    FreePicture();
    m_duration = duration;
    m_remaining = duration;
    // Nothing would ever be shown of a picture that is finished at once.
    if (duration <= 0.0f) {
        m_remaining = 0.0f;
        return;
    }
    const THolder<CGameProperties> properties = GetGameProperties();
    const int width = properties->m_width;
    const int height = properties->m_height;
    m_target = TService<CTransitionTarget>::Get()->Get(width, height);
    if (!m_target) {
        m_engine->System_Log("CSmoothShow:[ERR]render target not created");
        return;
    }
    const HTEXTURE texture = m_engine->Target_GetTexture(m_target);
    m_engine->Gfx_BeginScene(m_target);
    // A kept target still holds the picture of the transition before.
    m_engine->Gfx_Clear(0);
    if (scene) scene->Render();
    m_engine->Gfx_EndScene();
    m_sprite = std::make_unique<hgeSprite>(texture, 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void CSmoothShow::BeginFrame() { m_engine->Gfx_BeginScene(0); }

void CSmoothShow::Render() {
    if (!IsFinished()) m_sprite->Render(0.0f, 0.0f);
}

void CSmoothShow::Update(const float* dt) {
    if (!m_sprite) return;
    m_remaining -= *dt;
    if (m_remaining < 0.0f) m_remaining = 0.0f;
    const auto alpha = static_cast<std::uint32_t>(255.0f * m_remaining / m_duration);
    const std::uint32_t colour = m_sprite->GetColor(0);
    m_sprite->SetColor((colour & 0x00FFFFFFu) | (alpha << 24));
}

}  // namespace QX::HGENS
