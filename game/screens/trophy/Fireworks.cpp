/*
 * Starts a firework animation at a random point of the screen's scene and plays the crackle, which
 * sounds even without a screen or scene.
 */
#include "game/screens/trophy/Fireworks.h"

#include <cstdlib>

#include "framework/media/GameSound.h"
#include "framework/media/Scene.h"

void ShowFireworks(const QX::THolder<QX::IScreen>& screen) {
    const QX::THolder<QX::HGENS::CScene> scene = screen ? screen->GetScene() : nullptr;
    if (scene) {
        if (const QX::AnimationHolder burst = scene->CreateAnimation("main_menu.firework")) {
            burst->PlayPart("all", 1, true);
            // The middle of the screen, where the picture stands, stays clear.
            const int x = 50 + std::rand() % 700;
            // For x from 251 to 549, y is either 50 or 500; nearer the sides it runs from 50 to
            // 599.
            const int y = (x > 250 && x < 550) ? 50 + 450 * (std::rand() % 2) : 50 + std::rand() % 550;
            burst->SetPositionXY(static_cast<float>(x), static_cast<float>(y));
        }
    }
    QX::HGENS::CGameSound::GetInstance()->Play("firecracks", 1, 0.0f, 0.0f, 0.0f);
}
