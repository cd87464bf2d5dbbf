// The backgrounds of the seven restaurants, "back_1.background" to
// "back_7.background" (one a stage): each its own wall and floor, with the
// wall clock (hands "_hour", "_min" and "_second") and the serving plate
// "_plate" that they share.

void Kitchen_AddTextures(CResourceReader@ r)
{
    r.AddTexture("back_1.kitchen");       // 256 x 256: clock and plate
    r.AddTexture("back.restaurants");     // 256 x 512: the seven walls and floors
}

void Kitchen_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("back_1.wall", TEX_BACK_RESTAURANTS, 0, 0, 256, 48);
    r.AddHGESpriteInfo("back_1.floor", TEX_BACK_RESTAURANTS, 0, 48, 256, 24);
    r.AddHGESpriteInfo("back_2.wall", TEX_BACK_RESTAURANTS, 0, 72, 256, 48);
    r.AddHGESpriteInfo("back_2.floor", TEX_BACK_RESTAURANTS, 0, 120, 256, 24);
    r.AddHGESpriteInfo("back_3.wall", TEX_BACK_RESTAURANTS, 0, 144, 256, 48);
    r.AddHGESpriteInfo("back_3.floor", TEX_BACK_RESTAURANTS, 0, 192, 256, 24);
    r.AddHGESpriteInfo("back_4.wall", TEX_BACK_RESTAURANTS, 0, 216, 256, 48);
    r.AddHGESpriteInfo("back_4.floor", TEX_BACK_RESTAURANTS, 0, 264, 256, 24);
    r.AddHGESpriteInfo("back_5.wall", TEX_BACK_RESTAURANTS, 0, 288, 256, 48);
    r.AddHGESpriteInfo("back_5.floor", TEX_BACK_RESTAURANTS, 0, 336, 256, 24);
    r.AddHGESpriteInfo("back_6.wall", TEX_BACK_RESTAURANTS, 0, 360, 256, 48);
    r.AddHGESpriteInfo("back_6.floor", TEX_BACK_RESTAURANTS, 0, 408, 256, 24);
    r.AddHGESpriteInfo("back_7.wall", TEX_BACK_RESTAURANTS, 0, 432, 256, 48);
    r.AddHGESpriteInfo("back_7.floor", TEX_BACK_RESTAURANTS, 0, 480, 256, 24);
    r.AddHGESpriteInfo("back_1.clock_face", TEX_BACK_1_KITCHEN, 0, 128, 64, 64);
    r.AddHGESpriteInfo("back_1.hour_hand", TEX_BACK_1_KITCHEN, 72, 136, 6, 24);
    r.AddHGESpriteInfo("back_1.minute_hand", TEX_BACK_1_KITCHEN, 84, 130, 4, 30);
    r.AddHGESpriteInfo("back_1.second_hand", TEX_BACK_1_KITCHEN, 94, 128, 2, 32);
    r.AddHGESpriteInfo("back_1.plate", TEX_BACK_1_KITCHEN, 112, 128, 96, 96);
}

// One restaurant, module `group`: its wall and floor, and the clock and
// plate every restaurant shares.
void Kitchen_Restaurant(CResourceReader@ r, const string &in group, int wall, int floor)
{
    r.CreateModule(group);

    // Each hand turns about its bottom end.
    r.CreateAnimationData("hour_hand");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("hand");
    r.AddSpriteIDResource(SPR_BACK_1_HOUR_HAND, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(3, 1000);

    r.CreateAnimationData("minute_hand");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("hand");
    r.AddSpriteIDResource(SPR_BACK_1_MINUTE_HAND, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(4, 1000);

    r.CreateAnimationData("second_hand");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("hand");
    r.AddSpriteIDResource(SPR_BACK_1_SECOND_HAND, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(5, 1000);

    r.CreateAnimationData("clock");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("face");
    r.AddSpriteIDResource(SPR_BACK_1_CLOCK_FACE, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(2, 1000);
    r.CreateSpriteObjectData("_hour");
    r.AddSpriteIDResource(SPR_BACK_1_HOUR_HAND, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(3, 1000);
    r.AddSubstAnimation(group, "hour_hand");
    r.CreateSpriteObjectData("_min");
    r.AddSpriteIDResource(SPR_BACK_1_MINUTE_HAND, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(4, 1000);
    r.AddSubstAnimation(group, "minute_hand");
    r.CreateSpriteObjectData("_second");
    r.AddSpriteIDResource(SPR_BACK_1_SECOND_HAND, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(5, 1000);
    r.AddSubstAnimation(group, "second_hand");

    // The plate comes in with "_hide" (the field stops it on its last frame)
    // and shows with "_show", bounces with "_work" when an item lands, opens
    // for the served dish ("_open"), closes after it ("_closed") and nods at
    // another order ("_swich"). Its third drawable, "_dish", hosts the dish.
    r.CreateAnimationData("plate");
    r.AddNamedPart("_hide", 0, 300, 1);
    r.AddNamedPart("_work", 300, 600, 1);
    r.AddNamedPart("_show", 600, 900, 1);
    r.AddNamedPart("_open", 900, 1100, 1);
    r.AddNamedPart("_closed", 1100, 1300, 1);
    r.AddNamedPart("_swich", 1300, 1500, 1);
    r.CreateSpriteObjectData("plate");
    r.AddSpriteIDResource(SPR_BACK_1_PLATE, 1500);
    r.AddHotspot(5000, 5000, 0, 1500);
    r.AddLayer(20, 1500);
    r.AddZoom(100, 100, 0, 300);
    r.AddZoom(115, 115, 1, 150);
    r.AddZoom(100, 100, 1, 150);
    r.AddZoom(90, 90, 1, 300);
    r.AddZoom(100, 100, 0, 400);
    r.AddZoom(108, 108, 1, 100);
    r.AddZoom(100, 100, 1, 100);
    r.CreateSpriteObjectData("_shine");
    r.AddSpriteIDResource(SPR_BACK_1_PLATE, 1500);
    r.AddHotspot(5000, 5000, 0, 1500);
    r.AddLayer(19, 1500);
    r.AddOpaque(0, 0, 1500);
    r.CreateSpriteObjectData("_dish");
    r.AddSpriteIDResource(SPR_BACK_1_PLATE, 1500);
    r.AddHotspot(5000, 5000, 0, 1500);
    r.AddLayer(21, 1500);
    r.AddOffset(0, -6, 0, 1500);
    r.AddOpaque(0, 0, 1500);
    r.AddSubstAnimation("dishes", "empty");

    // The restaurant, placed at the middle of the screen: the floor quad of
    // the levels runs from screen y 330 to 590.
    r.CreateAnimationData("background");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_night", 1000, 2000, 0);
    r.CreateSpriteObjectData("wall");
    r.AddSpriteIDResource(wall, 2000);
    r.AddHotspot(0, 0, 0, 2000);
    // Wall and floor reach a few pixels past the screen's edges: there the
    // outermost texels blend with the transparent texture beside them.
    r.AddOffset(-404, -306, 0, 2000);
    r.AddLayer(0, 2000);
    r.AddZoom(316, 700, 0, 2000);
    r.AddColor(255, 255, 255, 255, 0, 1000);
    r.AddColor(255, 110, 110, 160, 0, 1000);
    r.CreateSpriteObjectData("floor");
    r.AddSpriteIDResource(floor, 2000);
    r.AddHotspot(0, 0, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddOffset(-404, 30, 0, 2000);
    r.AddZoom(316, 1160, 0, 2000);
    r.CreateSpriteObjectData("_clock");
    r.AddSpriteIDResource(SPR_BACK_1_CLOCK_FACE, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(0, -190, 0, 2000);
    r.AddSubstAnimation(group, "clock");
    r.CreateSpriteObjectData("_plate");
    r.AddSpriteIDResource(SPR_BACK_1_PLATE, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(20, 2000);
    r.AddOffset(260, 0, 0, 2000);
    r.AddSubstAnimation(group, "plate");
}

void Kitchen_Fill(CResourceReader@ r)
{
    Kitchen_Restaurant(r, "back_1", SPR_BACK_1_WALL, SPR_BACK_1_FLOOR);
    Kitchen_Restaurant(r, "back_2", SPR_BACK_2_WALL, SPR_BACK_2_FLOOR);
    Kitchen_Restaurant(r, "back_3", SPR_BACK_3_WALL, SPR_BACK_3_FLOOR);
    Kitchen_Restaurant(r, "back_4", SPR_BACK_4_WALL, SPR_BACK_4_FLOOR);
    Kitchen_Restaurant(r, "back_5", SPR_BACK_5_WALL, SPR_BACK_5_FLOOR);
    Kitchen_Restaurant(r, "back_6", SPR_BACK_6_WALL, SPR_BACK_6_FLOOR);
    Kitchen_Restaurant(r, "back_7", SPR_BACK_7_WALL, SPR_BACK_7_FLOOR);
}
