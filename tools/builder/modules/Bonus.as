// The bonus levels. In "bonus": the still picture "background" (wall,
// floor, the plate "_plate"), the overlay "hider" that leaves a round window
// at its centre, and "bonus_plate", the item that flies in the last
// catching level. In "Objects": the cup, placed only in bonus levels. In
// "main_menu": the banner "bonus_text" that plays "all" once as a bonus
// level begins. In "interfaces": the stage-bonus plaque "bonus_text" that
// plays "all" once, its amount in "_text".

void Bonus_AddTextures(CResourceReader@ r)
{
    r.AddTexture("bonus.pieces");  // 256 x 256
}

void Bonus_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("bonus.wall", TEX_BONUS_PIECES, 0, 0, 256, 80);
    r.AddHGESpriteInfo("bonus.floor", TEX_BONUS_PIECES, 0, 80, 256, 48);
    r.AddHGESpriteInfo("bonus.cup", TEX_BONUS_PIECES, 0, 128, 48, 48);
    r.AddHGESpriteInfo("bonus.plate", TEX_BONUS_PIECES, 48, 128, 48, 48);
    r.AddHGESpriteInfo("bonus.hider", TEX_BONUS_PIECES, 96, 128, 64, 64);
    r.AddHGESpriteInfo("bonus.plaque", TEX_BONUS_PIECES, 160, 128, 96, 40);
    r.AddHGESpriteInfo("bonus.banner", TEX_BONUS_PIECES, 0, 192, 192, 48);
}

void Bonus_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("bonus.banner", FONT_MAIN, 0, 0, 0x21, TEXT_BONUS_BANNER);
    r.AddTextInfo("bonus.stage_bonus", FONT_MAIN, 0, 0, 0x21, TEXT_BONUS_STAGE_BONUS);
}

void Bonus_Fill(CResourceReader@ r)
{
    r.CreateModule("bonus");

    // The picture, placed at the middle of the screen as the kitchen is: on
    // its floor quad (screen y 330 to 590), with the plate where the
    // kitchen has it.
    r.CreateAnimationData("background");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("wall");
    r.AddSpriteIDResource(SPR_BONUS_WALL, 1000);
    r.AddHotspot(0, 0, 0, 1000);
    // Wall and floor reach a few pixels past the screen's edges: there the
    // outermost texels blend with the transparent texture beside them.
    r.AddOffset(-404, -304, 0, 1000);
    r.AddLayer(0, 1000);
    r.AddZoom(316, 419, 0, 1000);
    r.CreateSpriteObjectData("floor");
    r.AddSpriteIDResource(SPR_BONUS_FLOOR, 1000);
    r.AddHotspot(0, 0, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-404, 30, 0, 1000);
    r.AddZoom(316, 580, 0, 1000);
    r.CreateSpriteObjectData("_plate");
    r.AddSpriteIDResource(SPR_BACK_1_PLATE, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(20, 1000);
    r.AddOffset(260, 0, 0, 1000);
    r.AddSubstAnimation("back_1", "plate");

    // 64 pixels scaled 25 times: wherever the mouse is, it covers the screen.
    r.CreateAnimationData("hider");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("veil");
    r.AddSpriteIDResource(SPR_BONUS_HIDER, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(0, 1000);
    r.AddZoom(2500, 2500, 0, 1000);

    r.CreateAnimationData("bonus_plate");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("plate");
    r.AddSpriteIDResource(SPR_BONUS_PLATE, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);

    r.CreateModule("Objects");
    r.CreateAnimationData("cup");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("cup");
    r.AddSpriteIDResource(SPR_BONUS_CUP, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);

    // The banner zooms in, rests and fades.
    r.CreateModule("main_menu");
    r.CreateAnimationData("bonus_text");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("banner");
    r.AddSpriteIDResource(SPR_BONUS_BANNER, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(60, 60, 1, 300);
    r.AddZoom(150, 150, 0, 1700);
    r.AddOpaque(255, 0, 1700);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_BONUS_BANNER, 2000);
    r.AddLayer(2, 2000);
    r.AddOpaque(255, 0, 1700);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);

    // The plaque rises a little and fades.
    r.CreateModule("interfaces");
    r.CreateAnimationData("bonus_text");
    r.AddNamedPart("all", 0, 1500, 1);
    r.CreateSpriteObjectData("plaque");
    r.AddSpriteIDResource(SPR_BONUS_PLAQUE, 1500);
    r.AddHotspot(5000, 5000, 0, 1500);
    r.AddLayer(1, 1500);
    r.AddOffset(0, 0, 1, 1500);
    r.AddOffset(0, -40, 0, 0);
    r.AddOpaque(255, 0, 1200);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_BONUS_STAGE_BONUS, 1500);
    r.AddLayer(2, 1500);
    r.AddOffset(0, 0, 1, 1500);
    r.AddOffset(0, -40, 0, 0);
    r.AddOpaque(255, 0, 1200);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}
