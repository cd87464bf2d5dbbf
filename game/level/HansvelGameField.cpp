#include "game/level/HansvelGameField.h"

#include "framework/core/EngineRef.h"

// Bonus play is not built yet: the level screen treats an empty field as a
// level that cannot load and leaves it for the map.
FieldHolder CreateHansvelGameField(int kind) {
    QX::CEngineRef engine;
    if (engine.Get()) engine->System_Log("[W] LEVEL bonus kind %d cannot be played yet", kind);
    return {};
}
