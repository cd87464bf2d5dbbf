// The game's own particle presets that the level play names: sparkles on a
// taken item and on hints, coins, stars, fountains, steam and fire, and the
// congratulations of the four ranks. Drawn untextured, as small squares.
#include <string>
#include <utility>

#include "tools/builder/ContentModule.h"
#include "tools/writers/GamePresetFile.h"

namespace QX::Content {
namespace {

Bytes GetObject() { return WriteGamePreset(SparkPreset({255, 240, 160, 255}, 120, 90, 10)); }
Bytes Hint() {
    GamePresetSpec s = SparkPreset({255, 255, 200, 255}, 40, 40, 30);
    s.twinkle = 12.0f;
    return WriteGamePreset(s);
}
Bytes HintIcon() { return WriteGamePreset(SparkPreset({160, 220, 255, 255}, 60, 60, 8)); }
Bytes Many() {
    // Coins thrown up that fall back under the step transform's pull.
    GamePresetSpec s = SparkPreset({255, 210, 60, 255}, 200, 80, 6);
    s.velocityY = -160.0f;
    s.velocityMatrix = {1, 0, 0, 0, 1, 40};
    s.sizeA = s.sizeB = 6.0f;
    return WriteGamePreset(s);
}
Bytes Stars() {
    GamePresetSpec s = SparkPreset({255, 255, 255, 255}, 8, 2, 0);
    s.halfWidth = 300.0f;
    s.halfHeight = 120.0f;
    s.spawnShape = 0;
    s.lifeMin = 2.0f;
    s.lifeMax = 4.0f;
    s.twinkle = 6.0f;
    s.endSize = 3.0f;
    return WriteGamePreset(s);
}
Bytes Fountain() {
    // Up, then bent back down by a waypoint below the nozzle.
    GamePresetSpec s = SparkPreset({150, 200, 255, 220}, 90, 20, 2);
    s.velocityY = -220.0f;
    s.lifeMin = s.lifeMax = 1.2f;
    s.waypoints = {{0, 0, 0.1f, 0, 0}, {0, 60, 0.9f, 0, 0}};
    return WriteGamePreset(s);
}
Bytes FogPlate() { return WriteGamePreset(PuffPreset({230, 230, 230, 140}, 30, 20, 30)); }
Bytes Steam() { return WriteGamePreset(PuffPreset({240, 240, 240, 110}, 25, 12, 50)); }
// The grey smoke of a device step (the recipes' "smoke" effect).
Bytes Smoke() { return WriteGamePreset(PuffPreset({170, 170, 175, 130}, 28, 16, 45)); }
Bytes Oil() {
    // Spatters that hop over the griddle and bounce off its surface.
    GamePresetSpec s = SparkPreset({255, 230, 120, 255}, 30, 40, 25);
    s.velocityY = -80.0f;
    s.velocityMatrix = {1, 0, 0, 0, 1, 30};
    s.collisionLines = {{-60, 10, 60, 10, 0, -1}};
    return WriteGamePreset(s);
}
Bytes FireSmall() {
    GamePresetSpec s = PuffPreset({255, 140, 30, 230}, 50, 8, 70);
    s.blend = 1;
    s.endColour = {255, 40, 0, 0};
    s.endSize = 2.0f;
    return WriteGamePreset(s);
}
// A burst over the whole screen, more of it for a higher rank.
template <int Rank>
Bytes Congratulation() {
    GamePresetSpec s = SparkPreset({255, 200 - 30.0f * Rank, 80.0f + 40.0f * Rank, 255}, 60.0f * Rank, 160, 120);
    s.velocityY = -60.0f;
    s.velocityMatrix = {1, 0, 0, 0, 1, 25};
    s.lifeMin = 1.0f;
    s.lifeMax = 2.0f;
    return WriteGamePreset(s);
}

const CContentModule kGameParticlesModule{
    "game_particles",
    {},
    {},
    {
        {"Particle\\get_object.fgp", &GetObject},
        {"Particle\\hint.fgp", &Hint},
        {"Particle\\hint_icon.fgp", &HintIcon},
        {"Particle\\many.fgp", &Many},
        {"Particle\\stars.fgp", &Stars},
        {"Particle\\fontain_6.fgp", &Fountain},
        {"Particle\\fog_plate.fgp", &FogPlate},
        {"Particle\\oven_7.fgp", &Steam},
        {"Particle\\smoke.fgp", &Smoke},
        {"Particle\\oil.fgp", &Oil},
        {"Particle\\fire_small.fgp", &FireSmall},
        {"Particle\\congr_1.fgp", &Congratulation<1>},
        {"Particle\\congr_2.fgp", &Congratulation<2>},
        {"Particle\\congr_3.fgp", &Congratulation<3>},
        {"Particle\\congr_4.fgp", &Congratulation<4>},
    },
};

QX_CONTENT_MODULE(kGameParticlesModule);

}  // namespace
}  // namespace QX::Content
