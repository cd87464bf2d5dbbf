/*
 * Freezes the screen beneath, points at something in it and waits for "back" or a click. OnLoaded
 * copies the target, rectangle and flags out of the shared TutorialState, Update drives the red
 * pulse on the target's sprites, and OnKey tests clicks against the target. The sprites belong to
 * the highlighted thing and not to the hint, so OnDestroyed must put their colour back before
 * letting go of them.
 */
#include "game/screens/hint/HintScreen.h"

#include <cmath>

#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/Delegate.h"
#include "framework/core/Drawable.h"
#include "framework/core/HgeColor.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/talk/Tutorial.h"
#include "game/level/kitchen/VeskObject.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/level/GameScreen.h"

namespace {

// The engine's colour-add and alpha-blend bits: the colour is added to the texture.
constexpr int kAddBlend = 3;
// Opaque black adds nothing to any channel, so with the add blend the texture shows in its own
// colours.
constexpr std::uint32_t kNoColour = 0xFF000000u;

}  // namespace

void CHintScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CHintScreen(); }

CHintScreen::~CHintScreen() { Unsubscribe(); }

// The flag makes a second call harmless: both OnDestroyed and the destructor come here.
void CHintScreen::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    QX::UnsubscribeDelegate(QX::GetKeyset()->GetKeyDownEvent(), QX::MakeDelegate(this, &CHintScreen::OnKey));
}

void CHintScreen::OnLoaded() {
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    // While this loads the top screen is still the one beneath.
    if (const QX::THolder<QX::IScreen> beneath = manager->GetTopScreen()) {
        if (beneath->GetName() == CGameScreen::kTypeName) beneath->End();
    }
    FireScreenEvent(m_loaded);
    QX::GetKeyset()->GetKeyDownEvent().push_back(QX::MakeDelegate(this, &CHintScreen::OnKey));
    m_subscribed = true;

    m_device = TutorialState.CentreIndicator;
    m_click = TutorialState.UseHintScreen;
    m_highlight = TutorialState.Target;
    m_rect = TutorialState.TargetRect;
    // Without a target there are no sprites to colour, so the pulse stays off even when it is
    // asked for.
    m_pulse = TutorialState.Highlight && m_highlight;
    // An all-zero rectangle counts as not given, and the target's own bounds take its place.
    if (m_rect == QX::TRect<int>{} && m_highlight) m_rect = m_highlight->GetBoundingRect();

    AddMenuButton("back", "escape", false, kMenuCloseFlags);
    if (m_device && m_root) {
        m_root->SetPositionXY(static_cast<float>((m_rect.left + m_rect.right) / 2),
                              static_cast<float>((m_rect.top + m_rect.bottom) / 2));
    }
    if (m_pulse) CollectHighlightSprites();
}

void CHintScreen::CollectHighlightSprites() {
    if (!m_highlight) return;
    m_highlight->Update(0.0f);
    const int count = m_highlight->GetDrawableCount();
    for (int i = 0; i < count; ++i) {
        // A drawable without the sprite interface gives a null holder and is left out.
        SpriteHolder sprite(m_highlight->GetDrawable(i));
        if (sprite) m_sprites.push_back(sprite);
    }
}

std::uint32_t CHintScreen::PulseColour(float t) {
    // The sine is moved from -1..1 to 0..1. At t = 0 v is 0.5 and red is 0.4; a full cycle takes
    // about 628 ms.
    const float v = (std::sin(t * 0.01f) + 1.0f) * 0.5f;
    hgeColor colour;
    colour.r = 0.8f * v;
    colour.g = 0.3f * v;
    colour.b = 0.3f * v;
    colour.a = 1.0f;
    return colour.GetARGB();
}

void CHintScreen::UpdatePulse(std::uint32_t colour) {
    for (const SpriteHolder& sprite : m_sprites) sprite->SetColor(colour, kAddBlend);
}

bool CHintScreen::Update(const float& dt) {
    const auto keepAlive = QX::KeepAlive(this);
    if (!m_scene) return true;
    if (TutorialState.Field) TutorialState.Field->UpdateIdle(dt);
    m_pulseClock += dt;
    if (m_pulse) UpdatePulse(PulseColour(m_pulseClock));
    // The phase, then the scene.
    return CMenuScreenAbstract::Update(dt);
}

void CHintScreen::Render() {
    if (m_scene) m_scene->Render();
}

void CHintScreen::OnKey(int key) {
    if (key != QX::KEY_LBUTTON || !m_click) return;
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    const QX::TPoint<float> at{static_cast<float>(mouse->m_x), static_cast<float>(mouse->m_y)};
    // The bounds are read at the moment of the click, so a target that has moved is still hit
    // where it now stands; the stored rectangle serves when there is no target.
    const QX::TRect<int> area = m_highlight ? m_highlight->GetBoundingRect() : m_rect;
    if (PointInRect(at, area)) CloseAtOnce();
}

void CHintScreen::CloseAtOnce() {
    // The manager drops its holder of this screen, and the key event that
    // called here still runs in it.
    const auto keepAlive = QX::KeepAlive(this);
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    manager->DestroyScreen(QX::THolder<QX::IScreen>(this));
    // Asked for after the removal, so the top screen is now the one that was beneath, which
    // OnLoaded may have ended.
    if (const QX::THolder<QX::IScreen> beneath = manager->GetTopScreen()) beneath->Begin();
}

void CHintScreen::ClearHighlight() {
    // The colour goes back while the list still reaches the sprites; otherwise they would keep the
    // last red of the pulse.
    UpdatePulse(kNoColour);
    m_sprites.clear();
}

void CHintScreen::OnDeactivated() { CMenuScreenAbstract::OnDeactivated(); }

void CHintScreen::OnDestroyed() {
    if (m_pulse) ClearHighlight();
    ResetHintState();
    Unsubscribe();
    m_highlight.Reset();
}
