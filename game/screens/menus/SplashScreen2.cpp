/*
 * Plays the slideshow and hands over to the title: Update ends the phase when the pictures are
 * done, and OnDeactivated then swaps the screens.
 */
#include "game/screens/menus/SplashScreen2.h"

#include "framework/app/shell/GameManager.h"
#include "framework/app/screens/SpalshDrawable.h"
#include "game/screens/menus/SplashScreen.h"

void CSplashScreen2::Create(QX::THolder<QX::IScreen>& screen) { screen = new CSplashScreen2(); }

void CSplashScreen2::OnLoaded() {
    m_finished = false;
    // The local holder keeps the slideshow alive until the scene has taken it; m_slideshow is a
    // plain pointer and owns nothing.
    const QX::THolder<QX::HGENS::CSpalshDrawable> slideshow(new QX::HGENS::CSpalshDrawable());
    m_slideshow = slideshow.Get();
    m_slideshow->Start();
    m_scene->AddDrawable(QX::SceneDrawableHolder(static_cast<QX::IBase*>(static_cast<QX::IDrawable*>(slideshow.Get()))));
}

bool CSplashScreen2::Update(const float& dt) {
    if (m_slideshow) {
        m_slideshow->Update(dt);
        if (m_slideshow->IsFinished()) {
            m_finished = true;
            return false;
        }
    }
    return CScreenAbstract::Update(dt);
}

void CSplashScreen2::OnDeactivated() {
    // DestroyScreen below removes this very screen while its method is still running, so a
    // reference is held until the end.
    const auto keepAlive = QX::KeepAlive(this);
    FireScreenEvent(m_deactivated);
    // A phase that ends for another reason leaves the screen in place; m_finished is set only by
    // Update.
    if (!m_finished) return;
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    manager->DestroyScreen(kTypeName);
    manager->CreateScreen(CSplashScreen::kTypeName, "splash.splash_screen", nullptr, nullptr);
}
