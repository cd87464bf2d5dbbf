#pragma once
// The scene of the level being played: every object of a level creates its
// animation objects in it. The level screen sets it before the field's Init;
// it outlives the field and is replaced by the next level screen's scene.

#include "framework/core/Holder.h"
#include "framework/media/Scene.h"

extern QX::THolder<QX::HGENS::CScene> GameScene;

QX::THolder<QX::HGENS::CScene> GetGameScene();
// An empty holder lets go of the old scene.
void SetGameScene(const QX::THolder<QX::HGENS::CScene>& scene);
