/*
 * Keeps the one scene holder; GetGameScene returns a copy sharing ownership.
 */
#include "game/level/GameScene.h"

QX::THolder<QX::HGENS::CScene> GameScene;

QX::THolder<QX::HGENS::CScene> GetGameScene() { return GameScene; }

void SetGameScene(const QX::THolder<QX::HGENS::CScene>& scene) { GameScene = scene; }
