#include "game/level/field/GameScene.h"

#include "framework/core/Service.h"

GameSceneHolder GameScene;

namespace {

// Let go with the program's services, so that no scene is left to the
// exit-time destructors.
void ReleaseGameScene() {
    QX::ServiceList::Remove(&ReleaseGameScene);
    GameScene.Reset();
}

}  // namespace

GameSceneHolder GetGameScene() { return GameScene; }

void SetGameScene(const GameSceneHolder& scene) {
    GameScene = scene;
    if (GameScene) {
        QX::ServiceList::Add(&ReleaseGameScene);
    } else {
        QX::ServiceList::Remove(&ReleaseGameScene);
    }
}
