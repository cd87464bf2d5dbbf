// Serving pieces of the normal level. In "interfaces": the sign over the
// heroine's target ("_show", "_hide"), the information balloons "balon"
// (above the point) and "balon_2" (below it, near the top edge) with their
// "_text", wide enough for a name of three words, and the banners "level_complete_1" to "_4" that play "all" once,
// their first two drawables hosting a star each. In "dishes": the dish of
// each demo recipe, named by its id. Also the revolving door "door".

void Serving_AddTextures(CResourceReader@ r)
{
    r.AddTexture("interfaces.serving");  // 256 x 128
}

void Serving_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("interfaces.sign", TEX_INTERFACES_SERVING, 0, 0, 24, 24);
    r.AddHGESpriteInfo("interfaces.balon", TEX_INTERFACES_SERVING, 32, 0, 96, 48);
    r.AddHGESpriteInfo("interfaces.banner_star", TEX_INTERFACES_SERVING, 128, 0, 32, 32);
    r.AddHGESpriteInfo("dishes.salad", TEX_INTERFACES_SERVING, 160, 0, 32, 32);
    r.AddHGESpriteInfo("dishes.toast", TEX_INTERFACES_SERVING, 192, 0, 32, 32);
    r.AddHGESpriteInfo("dishes.pizza", TEX_INTERFACES_SERVING, 224, 0, 32, 32);
    r.AddHGESpriteInfo("interfaces.banner", TEX_INTERFACES_SERVING, 0, 64, 192, 48);
    r.AddHGESpriteInfo("interfaces.door", TEX_INTERFACES_SERVING, 196, 64, 56, 64);
}

void Serving_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("interfaces.balon_text", FONT_MAIN, 0, 0, 0x21, TEXT_INTERFACES_BALON_TEXT);
}

void Serving_Fill(CResourceReader@ r)
{
    r.CreateModule("interfaces");

    // The sign bobs over the object the heroine is on her way to.
    r.CreateAnimationData("sign");
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_idle", 200, 800, 0);
    r.AddNamedPart("_hide", 800, 1000, 1);
    r.CreateSpriteObjectData("sign");
    r.AddSpriteIDResource(SPR_INTERFACES_SIGN, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(0, -40, 0, 1000);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 0, 600);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);

    r.CreateAnimationData("balon");
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_idle", 200, 1200, 0);
    r.AddNamedPart("_hide", 1200, 1400, 1);
    r.CreateSpriteObjectData("back");
    r.AddSpriteIDResource(SPR_INTERFACES_BALON, 1400);
    r.AddHotspot(5000, 5000, 0, 1400);
    r.AddLayer(1, 1400);
    r.AddOffset(0, -40, 0, 1400);
    r.AddZoom(175, 100, 0, 1400);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_BALON_TEXT, 1400);
    r.AddLayer(2, 1400);
    r.AddOffset(0, -46, 0, 1400);
    r.AddZoom(80, 80, 0, 1400);
    r.AddBlendMode(2, 1400);
    r.AddColor(255, 60, 40, 20, 0, 1400);

    r.CreateAnimationData("balon_2");
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_idle", 200, 1200, 0);
    r.AddNamedPart("_hide", 1200, 1400, 1);
    r.CreateSpriteObjectData("back");
    r.AddSpriteIDResource(SPR_INTERFACES_BALON, 1400);
    r.AddHotspot(5000, 5000, 0, 1400);
    r.AddLayer(1, 1400);
    r.AddOffset(0, 40, 0, 1400);
    r.AddZoom(175, 100, 0, 1400);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_BALON_TEXT, 1400);
    r.AddLayer(2, 1400);
    r.AddOffset(0, 34, 0, 1400);
    r.AddZoom(80, 80, 0, 1400);
    r.AddBlendMode(2, 1400);
    r.AddColor(255, 60, 40, 20, 0, 1400);

    // The restaurant's revolving door, "vertushka" in the level's layout:
    // it turns once when a customer comes in.
    r.CreateAnimationData("door");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_rotate", 1000, 1600, 1);
    r.CreateSpriteObjectData("door");
    r.AddSpriteIDResource(SPR_INTERFACES_DOOR, 1600);
    r.AddHotspot(5000, 10000, 0, 1600);
    r.AddLayer(1, 1600);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(10, 100, 1, 300);
    r.AddZoom(100, 100, 1, 300);

    r.CreateAnimationData("banner_star");
    r.AddNamedPart("all", 0, 1000, 0);

    // Level complete with rank 1: the banner zooms in, rests and fades;
    // its two stars carry the congratulation effects.
    r.CreateAnimationData("level_complete_1");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("_star_1");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER_STAR, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(-80, -20, 0, 2000);
    r.AddSubstAnimation("interfaces", "banner_star");
    r.CreateSpriteObjectData("_star_2");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER_STAR, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(80, -20, 0, 2000);
    r.AddSubstAnimation("interfaces", "banner_star");
    r.CreateSpriteObjectData("banner");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(70, 70, 1, 300);
    r.AddZoom(100, 100, 0, 1700);
    r.AddOpaque(255, 0, 1700);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);

    // Level complete with rank 2: the banner zooms in, rests and fades;
    // its two stars carry the congratulation effects.
    r.CreateAnimationData("level_complete_2");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("_star_1");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER_STAR, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(-80, -20, 0, 2000);
    r.AddSubstAnimation("interfaces", "banner_star");
    r.CreateSpriteObjectData("_star_2");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER_STAR, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(80, -20, 0, 2000);
    r.AddSubstAnimation("interfaces", "banner_star");
    r.CreateSpriteObjectData("banner");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(80, 80, 1, 300);
    r.AddZoom(100, 100, 0, 1700);
    r.AddOpaque(255, 0, 1700);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);

    // Level complete with rank 3: the banner zooms in, rests and fades;
    // its two stars carry the congratulation effects.
    r.CreateAnimationData("level_complete_3");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("_star_1");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER_STAR, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(-80, -20, 0, 2000);
    r.AddSubstAnimation("interfaces", "banner_star");
    r.CreateSpriteObjectData("_star_2");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER_STAR, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(80, -20, 0, 2000);
    r.AddSubstAnimation("interfaces", "banner_star");
    r.CreateSpriteObjectData("banner");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(90, 90, 1, 300);
    r.AddZoom(100, 100, 0, 1700);
    r.AddOpaque(255, 0, 1700);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);

    // Level complete with rank 4: the banner zooms in, rests and fades;
    // its two stars carry the congratulation effects.
    r.CreateAnimationData("level_complete_4");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("_star_1");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER_STAR, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(-80, -20, 0, 2000);
    r.AddSubstAnimation("interfaces", "banner_star");
    r.CreateSpriteObjectData("_star_2");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER_STAR, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(80, -20, 0, 2000);
    r.AddSubstAnimation("interfaces", "banner_star");
    r.CreateSpriteObjectData("banner");
    r.AddSpriteIDResource(SPR_INTERFACES_BANNER, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(100, 100, 0, 1700);
    r.AddOpaque(255, 0, 1700);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);

    r.CreateModule("dishes");

    // What the plate's dish place hosts while no dish is on it.
    r.CreateAnimationData("empty");
    r.AddNamedPart("all", 0, 1000, 0);

    r.CreateAnimationData("salad");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("dish");
    r.AddSpriteIDResource(SPR_DISHES_SALAD, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);

    r.CreateAnimationData("toast");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("dish");
    r.AddSpriteIDResource(SPR_DISHES_TOAST, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);

    r.CreateAnimationData("pizza");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("dish");
    r.AddSpriteIDResource(SPR_DISHES_PIZZA, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
}
