#pragma once
// The scene of the level screen, lent to every object of a level: actions,
// order cards, placed objects, characters and effects create their
// animations in it.

#include "framework/core/Holder.h"
#include "framework/media/Scene.h"

using GameSceneHolder = QX::THolder<QX::HGENS::CScene>;

// Set before the field's Init; replaced by the next level screen's scene,
// and let go with the program's services (QX::ReleaseAllServices).
extern GameSceneHolder GameScene;

GameSceneHolder GetGameScene();
void SetGameScene(const GameSceneHolder& scene);
