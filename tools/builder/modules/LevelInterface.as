// The level screen's interface, in the module "interfaces": the layout
// "interface" and the pieces its elements host.

void LevelInterface_AddTextures(CResourceReader@ r)
{
    r.AddTexture("interfaces.level_parts");  // 256 x 160
}

void LevelInterface_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("interfaces.score_box", TEX_INTERFACES_LEVEL_PARTS, 0, 0, 64, 64);
    r.AddHGESpriteInfo("interfaces.dollar", TEX_INTERFACES_LEVEL_PARTS, 64, 0, 64, 64);
    r.AddHGESpriteInfo("interfaces.dish", TEX_INTERFACES_LEVEL_PARTS, 128, 0, 64, 64);
    r.AddHGESpriteInfo("interfaces.flip_face", TEX_INTERFACES_LEVEL_PARTS, 192, 0, 64, 64);
    r.AddHGESpriteInfo("interfaces.flip_hand", TEX_INTERFACES_LEVEL_PARTS, 222, 6, 4, 26);
    r.AddHGESpriteInfo("interfaces.delivery_bar", TEX_INTERFACES_LEVEL_PARTS, 0, 64, 256, 32);
    r.AddHGESpriteInfo("interfaces.progress_bar", TEX_INTERFACES_LEVEL_PARTS, 0, 96, 256, 32);
    r.AddHGESpriteInfo("interfaces.bronz", TEX_INTERFACES_LEVEL_PARTS, 0, 128, 24, 24);
    r.AddHGESpriteInfo("interfaces.silver", TEX_INTERFACES_LEVEL_PARTS, 24, 128, 24, 24);
    r.AddHGESpriteInfo("interfaces.gold", TEX_INTERFACES_LEVEL_PARTS, 48, 128, 24, 24);
}

void LevelInterface_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("interfaces.score", FONT_MAIN, 0, 0, 0x21, TEXT_INTERFACES_SCORE);
    r.AddTextInfo("interfaces.goal", FONT_MAIN, 0, 0, 0x21, TEXT_INTERFACES_GOAL);
}

void LevelInterface_Fill(CResourceReader@ r)
{
    r.CreateModule("interfaces");

    // The money counter.
    r.CreateAnimationData("score_box");
    r.AddNamedPart("_idle", 0, 1000, 0);
    // The box runs right of the coin that sits on its left end; the money
    // is centred on what the coin leaves free.
    r.CreateSpriteObjectData("box");
    r.AddSpriteIDResource(SPR_INTERFACES_SCORE_BOX, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddZoom(160, 100, 0, 1000);
    r.CreateTextSpriteObjectData("_score");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_SCORE, 1000);
    r.AddLayer(2, 1000);
    r.AddOffset(12, -13, 0, 1000);

    // The delivery bar fills over its "_idle" part.
    r.CreateAnimationData("delivery_bar");
    r.AddNamedPart("_idle", 0, 1000, 1);
    r.CreateSpriteObjectData("bar");
    r.AddSpriteIDResource(SPR_INTERFACES_DELIVERY_BAR, 1000);
    r.AddHotspot(0, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddZoom(0, 100, 1, 1000);
    r.AddZoom(100, 100, 0, 0);

    // The working day's flip clock.
    r.CreateAnimationData("flip_hand");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("hand");
    r.AddSpriteIDResource(SPR_INTERFACES_FLIP_HAND, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(3, 1000);

    r.CreateAnimationData("flip_segment");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_work", 1000, 2000, 1);
    r.AddNamedPart("_blink", 1000, 2000, 1);
    r.CreateSpriteObjectData("segment");
    r.AddSpriteIDResource(SPR_INTERFACES_FLIP_FACE, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOpaque(0, 1, 1000);
    r.AddOpaque(160, 0, 0);

    r.CreateAnimationData("flip_clock");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("_segment");
    r.AddSpriteIDResource(SPR_INTERFACES_FLIP_FACE, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddSubstAnimation("interfaces", "flip_segment");
    r.CreateSpriteObjectData("_second");
    r.AddSpriteIDResource(SPR_INTERFACES_FLIP_HAND, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(2, 1000);
    r.AddSubstAnimation("interfaces", "flip_hand");

    // The sign turns to its open side ("_work") and to closed ("_closed").
    r.CreateAnimationData("flip");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_work", 0, 300, 1);
    r.AddNamedPart("_closed", 0, 300, 1);
    r.CreateSpriteObjectData("_clock");
    r.AddSpriteIDResource(SPR_INTERFACES_FLIP_FACE, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddSubstAnimation("interfaces", "flip_clock");

    // The dollar sign blinks when money comes in.
    r.CreateAnimationData("dollar");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_blink", 1000, 1400, 1);
    r.CreateSpriteObjectData("coin");
    r.AddSpriteIDResource(SPR_INTERFACES_DOLLAR, 1400);
    r.AddHotspot(5000, 5000, 0, 1400);
    r.AddLayer(1, 1400);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(130, 130, 1, 200);
    r.AddZoom(100, 100, 1, 200);

    // The rank dish with the next goal's money.
    r.CreateAnimationData("text_dish");
    r.AddNamedPart("_rang_1", 0, 300, 1);
    r.AddNamedPart("_rang_2", 300, 600, 1);
    r.AddNamedPart("_rang_3", 600, 900, 1);
    r.CreateSpriteObjectData("dish");
    r.AddSpriteIDResource(SPR_INTERFACES_DISH, 900);
    r.AddHotspot(5000, 5000, 0, 900);
    r.AddLayer(1, 900);
    r.AddZoom(80, 80, 0, 300);
    r.AddZoom(90, 90, 0, 300);
    r.AddZoom(100, 100, 0, 300);
    // The field colours the goal by rank, in light colours: the dish is dark.
    r.CreateTextSpriteObjectData("_count");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_GOAL, 900);
    r.AddLayer(2, 900);
    r.AddOffset(0, -12, 0, 900);
    r.AddZoom(80, 80, 0, 900);

    r.CreateAnimationData("progress_blink");
    r.AddNamedPart("_idle", 0, 600, 0);
    r.CreateSpriteObjectData("glow");
    r.AddSpriteIDResource(SPR_INTERFACES_GOLD, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(5, 600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(200, 1, 300);
    r.AddOpaque(0, 0, 0);

    // The level progress fills over "all"; its end time is the bar's length.
    r.CreateAnimationData("level_progres");
    r.AddNamedPart("all", 0, 3000, 1);
    r.CreateSpriteObjectData("bar");
    r.AddSpriteIDResource(SPR_INTERFACES_PROGRESS_BAR, 3000);
    r.AddHotspot(0, 5000, 0, 3000);
    r.AddLayer(1, 3000);
    r.AddZoom(0, 100, 1, 3000);
    r.AddZoom(100, 100, 0, 0);
    r.CreateSpriteObjectData("_bronz");
    r.AddSpriteIDResource(SPR_INTERFACES_BRONZ, 3000);
    r.AddHotspot(5000, 5000, 0, 3000);
    r.AddLayer(2, 3000);
    r.AddOffset(40, 0, 0, 3000);
    r.CreateSpriteObjectData("_silver");
    r.AddSpriteIDResource(SPR_INTERFACES_SILVER, 3000);
    r.AddHotspot(5000, 5000, 0, 3000);
    r.AddLayer(2, 3000);
    r.AddOffset(128, 0, 0, 3000);
    r.CreateSpriteObjectData("_gold");
    r.AddSpriteIDResource(SPR_INTERFACES_GOLD, 3000);
    r.AddHotspot(5000, 5000, 0, 3000);
    r.AddLayer(2, 3000);
    r.AddOffset(216, 0, 0, 3000);
    r.CreateSpriteObjectData("_blink");
    r.AddSpriteIDResource(SPR_INTERFACES_GOLD, 3000);
    r.AddHotspot(5000, 5000, 0, 3000);
    r.AddLayer(3, 3000);
    r.AddOffset(216, 0, 0, 3000);
    r.AddSubstAnimation("interfaces", "progress_blink");

    // The level screen's layout, placed at the middle of the screen.
    r.CreateAnimationData("interface");
    r.AddNamedPart("_show", 0, 1, 1);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("_score");
    r.AddSpriteIDResource(SPR_INTERFACES_SCORE_BOX, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(100, 1000);
    r.AddOffset(-320, -260, 0, 1000);
    r.AddSubstAnimation("interfaces", "score_box");
    r.CreateSpriteObjectData("_delivery_progres");
    r.AddSpriteIDResource(SPR_INTERFACES_DELIVERY_BAR, 1000);
    r.AddHotspot(0, 5000, 0, 1000);
    r.AddLayer(100, 1000);
    r.AddOffset(120, 270, 0, 1000);
    r.AddZoom(100, 100, 0, 1000);
    r.AddSubstAnimation("interfaces", "delivery_bar");
    r.CreateSpriteObjectData("_flip");
    r.AddSpriteIDResource(SPR_INTERFACES_FLIP_FACE, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(100, 1000);
    r.AddOffset(340, -260, 0, 1000);
    r.AddSubstAnimation("interfaces", "flip");
    r.CreateSpriteObjectData("vertushka");
    r.AddSpriteIDResource(SPR_INTERFACES_DOOR, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(2, 1000);
    r.AddOffset(-360, 30, 0, 1000);
    r.AddSubstAnimation("interfaces", "door");
    r.CreateSpriteObjectData("_dollar");
    r.AddSpriteIDResource(SPR_INTERFACES_DOLLAR, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(101, 1000);
    r.AddOffset(-376, -260, 0, 1000);
    r.AddSubstAnimation("interfaces", "dollar");
    r.CreateSpriteObjectData("_text_dish");
    r.AddSpriteIDResource(SPR_INTERFACES_DISH, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(100, 1000);
    r.AddOffset(-232, -260, 0, 1000);
    r.AddSubstAnimation("interfaces", "text_dish");
    r.CreateSpriteObjectData("level_progres");
    r.AddSpriteIDResource(SPR_INTERFACES_PROGRESS_BAR, 1000);
    r.AddHotspot(0, 5000, 0, 1000);
    r.AddLayer(100, 1000);
    r.AddOffset(-200, -260, 0, 1000);
    r.AddSubstAnimation("interfaces", "level_progres");
    r.CreateSpriteObjectData("_hide_star");
    r.AddSpriteIDResource(SPR_INTERFACES_SILVER, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(102, 1000);
    r.AddOffset(-72, -260, 0, 1000);
    // The buttons: the pause menu, the help pages and a hint.
    SamplerPart(r, "_item_menu", "button", -330, 272);
    r.AddLayer(103, 1000);
    SamplerPart(r, "_item_help", "button", -196, 272);
    r.AddLayer(103, 1000);
    SamplerPart(r, "_item_hint", "button", -62, 272);
    r.AddLayer(103, 1000);
    r.CreateSpriteObjectData("_hide_star_2");
    r.AddSpriteIDResource(SPR_INTERFACES_BRONZ, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(102, 1000);
    r.AddOffset(-160, -260, 0, 1000);

    // The star-goal panels, one per rank ("_1_b" for the bonus levels), and
    // the stars that ride on them.
    r.CreateAnimationData("star_text_1");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_DISH, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(50, 50, 1, 300);
    r.AddZoom(200, 200, 0, 1400);
    r.AddZoom(200, 200, 1, 300);
    r.AddZoom(50, 50, 0, 0);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1400);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.CreateAnimationData("star_text_1_b");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_DISH, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(50, 50, 1, 300);
    r.AddZoom(200, 200, 0, 1400);
    r.AddZoom(200, 200, 1, 300);
    r.AddZoom(50, 50, 0, 0);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1400);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.CreateAnimationData("star_text_2");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_DISH, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(50, 50, 1, 300);
    r.AddZoom(200, 200, 0, 1400);
    r.AddZoom(200, 200, 1, 300);
    r.AddZoom(50, 50, 0, 0);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1400);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.CreateAnimationData("star_text_3");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_DISH, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(50, 50, 1, 300);
    r.AddZoom(200, 200, 0, 1400);
    r.AddZoom(200, 200, 1, 300);
    r.AddZoom(50, 50, 0, 0);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1400);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.CreateAnimationData("star_bronz_b");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_hide", 300, 600, 1);
    r.CreateSpriteObjectData("star");
    r.AddSpriteIDResource(SPR_INTERFACES_BRONZ, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(2, 600);
    r.AddZoom(0, 0, 1, 300);
    r.AddZoom(300, 300, 0, 0);
    r.AddZoom(300, 300, 1, 300);
    r.AddZoom(0, 0, 0, 0);
    r.CreateAnimationData("star_sriblo_b");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_hide", 300, 600, 1);
    r.CreateSpriteObjectData("star");
    r.AddSpriteIDResource(SPR_INTERFACES_SILVER, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(2, 600);
    r.AddZoom(0, 0, 1, 300);
    r.AddZoom(300, 300, 0, 0);
    r.AddZoom(300, 300, 1, 300);
    r.AddZoom(0, 0, 0, 0);
    r.CreateAnimationData("star_gold_b");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_hide", 300, 600, 1);
    r.CreateSpriteObjectData("star");
    r.AddSpriteIDResource(SPR_INTERFACES_GOLD, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(2, 600);
    r.AddZoom(0, 0, 1, 300);
    r.AddZoom(300, 300, 0, 0);
    r.AddZoom(300, 300, 1, 300);
    r.AddZoom(0, 0, 0, 0);
    r.CreateAnimationData("star_kovpak_b");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_hide", 300, 600, 1);
    r.CreateSpriteObjectData("star");
    r.AddSpriteIDResource(SPR_INTERFACES_GOLD, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(2, 600);
    r.AddZoom(0, 0, 1, 300);
    r.AddZoom(300, 300, 0, 0);
    r.AddZoom(300, 300, 1, 300);
    r.AddZoom(0, 0, 0, 0);
}
