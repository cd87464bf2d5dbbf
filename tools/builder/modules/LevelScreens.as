// The screens over a level, in the module "main_menu": the lost level
// ("lose_screen"), the statistics after a normal and after a bonus level
// ("statistic_screen", "statistic_screen_bonus"), the new recipes
// ("recept_screen"), the bonus level's help ("bonus_help_screen"), the seven characters "man_1" to "man_7" and the
// fireworks; and the level's pause picture "pause_screen" in "interfaces".
// They lie over the level in its scene: their layers (20000 and up) are
// above every kitchen object, the heroine, the cards and the balloons.

void LevelScreens_AddTextures(CResourceReader@ r)
{
    r.AddTexture("levelscreens.pieces");   // 256 x 256: characters, icons, fireworks
}

void LevelScreens_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("levelscreens.man_1", TEX_LEVELSCREENS_PIECES, 0, 0, 64, 96);
    r.AddHGESpriteInfo("levelscreens.man_2", TEX_LEVELSCREENS_PIECES, 64, 0, 64, 96);
    r.AddHGESpriteInfo("levelscreens.man_3", TEX_LEVELSCREENS_PIECES, 128, 0, 64, 96);
    r.AddHGESpriteInfo("levelscreens.man_4", TEX_LEVELSCREENS_PIECES, 192, 0, 64, 96);
    r.AddHGESpriteInfo("levelscreens.man_5", TEX_LEVELSCREENS_PIECES, 0, 96, 64, 96);
    r.AddHGESpriteInfo("levelscreens.man_6", TEX_LEVELSCREENS_PIECES, 64, 96, 64, 96);
    r.AddHGESpriteInfo("levelscreens.man_7", TEX_LEVELSCREENS_PIECES, 128, 96, 64, 96);
    r.AddHGESpriteInfo("levelscreens.firework", TEX_LEVELSCREENS_PIECES, 192, 96, 64, 64);
    r.AddHGESpriteInfo("levelscreens.heart", TEX_LEVELSCREENS_PIECES, 0, 192, 32, 32);
    r.AddHGESpriteInfo("levelscreens.dish", TEX_LEVELSCREENS_PIECES, 32, 192, 32, 32);
    r.AddHGESpriteInfo("levelscreens.coin", TEX_LEVELSCREENS_PIECES, 64, 192, 32, 32);
    r.AddHGESpriteInfo("levelscreens.progress", TEX_LEVELSCREENS_PIECES, 96, 192, 32, 32);
    r.AddHGESpriteInfo("levelscreens.book", TEX_LEVELSCREENS_PIECES, 128, 192, 64, 64);
    r.AddHGESpriteInfo("levelscreens.shade", TEX_LEVELSCREENS_PIECES, 200, 200, 16, 16);
}

void LevelScreens_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("levelscreens.caption", FONT_MAIN, 0, 0, 0x21, TEXT_LEVELSCREENS_BLANK);
    r.AddTextInfo("levelscreens.counter", FONT_MAIN, 0, 0, 0x20, TEXT_LEVELSCREENS_BLANK);
    r.AddTextInfo("levelscreens.pause", FONT_MAIN, 0, 0, 0x21, TEXT_LEVELSCREENS_PAUSE);
}

// A page's three parts: in, waiting, out.
void LevelScreens_Parts(CResourceReader@ r, const string &in name)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 1300, 0);
    r.AddNamedPart("_hide", 1300, 1600, 1);
}

// The panel behind a page, fading in and out with it, over a veil that
// dims the whole level beneath: the kitchen, the heroine and the cards
// stay visible but no longer compete with the page.
void LevelScreens_Panel(CResourceReader@ r, int zoomX, int zoomY)
{
    r.CreateSpriteObjectData("veil");
    r.AddSpriteIDResource(SPR_LEVELSCREENS_SHADE, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(20000, 1600);
    r.AddZoom(5100, 3850, 0, 1600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(150, 0, 1000);
    r.AddOpaque(150, 1, 300);
    r.AddOpaque(0, 0, 0);
    // Drawn twice, the panel lets less of the level through while it fades.
    r.CreateSpriteObjectData("backing");
    r.AddSpriteIDResource(SPR_INTERFACES_PANEL, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(20001, 1600);
    r.AddZoom(zoomX, zoomY, 0, 1600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_PANEL, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(20002, 1600);
    r.AddZoom(zoomX, zoomY, 0, 1600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}

void LevelScreens_Text(CResourceReader@ r, const string &in name, int style, int x, int y, int length)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, length);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(20005, length);
}

// An element that hosts an animation placed at it.
void LevelScreens_Place(CResourceReader@ r, const string &in name, int x, int y, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
}

void LevelScreens_Hosted(CResourceReader@ r, const string &in name, int x, int y, const string &in hosted)
{
    LevelScreens_Place(r, name, x, y, 20004, 1600);
    r.AddSubstAnimation("main_menu", hosted);
}

void LevelScreens_Picture(CResourceReader@ r, const string &in name, int sprite, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddSpriteIDResource(sprite, length);
    r.AddHotspot(5000, 5000, 0, length);
    r.AddLayer(layer, length);
}

// A button of a page, above its panel.
void LevelScreens_Button(CResourceReader@ r, const string &in name, int x, int y)
{
    SamplerPart(r, name, "button", x, y);
    r.AddLayer(20006, 1000);
}

// A character of a stage, swaying a little while it waits.
void LevelScreens_Man(CResourceReader@ r, const string &in name, int sprite)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_idle", 0, 1200, 0);
    LevelScreens_Picture(r, "man", sprite, 20006, 1200);
    r.AddZoom(100, 100, 1, 600);
    r.AddZoom(100, 106, 1, 600);
    r.AddZoom(100, 100, 0, 0);
}

// An icon of a counter: it pops in with "_show" and rests at its end.
void LevelScreens_Icon(CResourceReader@ r, const string &in name, int sprite)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 300, 1);
    LevelScreens_Picture(r, "icon", sprite, 20006, 300);
    r.AddZoom(0, 0, 1, 300);
    r.AddZoom(100, 100, 0, 0);
}

// The counters and the sentence of a statistics page.
void LevelScreens_Counter(CResourceReader@ r, const string &in icon, const string &in counter, int y)
{
    LevelScreens_Hosted(r, icon, -60, y, "icon" + icon);
    LevelScreens_Text(r, counter, STYLE_LEVELSCREENS_COUNTER, -30, y - 12, 1000);
}

void LevelScreens_Fill(CResourceReader@ r)
{
    r.CreateModule("main_menu");

    LevelScreens_Man(r, "man_1", SPR_LEVELSCREENS_MAN_1);
    LevelScreens_Man(r, "man_2", SPR_LEVELSCREENS_MAN_2);
    LevelScreens_Man(r, "man_3", SPR_LEVELSCREENS_MAN_3);
    LevelScreens_Man(r, "man_4", SPR_LEVELSCREENS_MAN_4);
    LevelScreens_Man(r, "man_5", SPR_LEVELSCREENS_MAN_5);
    LevelScreens_Man(r, "man_6", SPR_LEVELSCREENS_MAN_6);
    LevelScreens_Man(r, "man_7", SPR_LEVELSCREENS_MAN_7);

    // A burst that grows and fades behind the page it celebrates: at the
    // layer of the page's veil, which came into the scene before it, and
    // under the page's panel, so it never hides what the page says.
    r.CreateAnimationData("firework");
    r.AddNamedPart("all", 0, 800, 1);
    LevelScreens_Picture(r, "burst", SPR_LEVELSCREENS_FIREWORK, 20000, 800);
    r.AddZoom(20, 20, 1, 800);
    r.AddZoom(220, 220, 0, 0);
    r.AddOpaque(255, 1, 800);
    r.AddOpaque(0, 0, 0);

    // ---- the lost level ----
    LevelScreens_Parts(r, "lose_screen");
    LevelScreens_Panel(r, 170, 230);
    LevelScreens_Place(r, "_man_place", -110, -20, 20003, 1600);
    LevelScreens_Text(r, "_text", STYLE_LEVELSCREENS_CAPTION, 50, -40, 1600);
    LevelScreens_Button(r, "_item_main_menu", -80, 100);
    LevelScreens_Button(r, "_item_replay", 80, 100);

    // ---- statistics after a normal level ----
    LevelScreens_Icon(r, "icon_icon_progress", SPR_LEVELSCREENS_PROGRESS);
    LevelScreens_Icon(r, "icon_icon_many", SPR_LEVELSCREENS_COIN);
    LevelScreens_Icon(r, "icon_icon_dishes", SPR_LEVELSCREENS_DISH);
    LevelScreens_Icon(r, "icon_icon_heart", SPR_LEVELSCREENS_HEART);

    r.CreateAnimationData("statistic_texts");
    r.AddNamedPart("all", 0, 1000, 0);
    LevelScreens_Text(r, "_text", STYLE_LEVELSCREENS_CAPTION, 0, -120, 1000);
    LevelScreens_Place(r, "_icon_progress", 60, -60, 20004, 1000);
    r.AddSubstAnimation("main_menu", "icon_icon_progress");
    LevelScreens_Counter(r, "_icon_many", "_many", -20);
    LevelScreens_Counter(r, "_icon_dishes", "_dishes", 20);
    LevelScreens_Counter(r, "_icon_heart", "_heart", 60);

    LevelScreens_Parts(r, "statistic_screen");
    LevelScreens_Panel(r, 200, 270);
    LevelScreens_Hosted(r, "_texts", 40, 0, "statistic_texts");
    LevelScreens_Place(r, "_pers_place", -140, 0, 20003, 1600);
    LevelScreens_Place(r, "_star_place", 100, -60, 20007, 1600);
    LevelScreens_Button(r, "_item_ok", 0, 130);

    // ---- statistics after a bonus level: the money alone ----
    r.CreateAnimationData("statistic_texts_bonus");
    r.AddNamedPart("all", 0, 1000, 0);
    LevelScreens_Counter(r, "_icon_many", "_many", 0);

    LevelScreens_Parts(r, "statistic_screen_bonus");
    LevelScreens_Panel(r, 150, 160);
    LevelScreens_Hosted(r, "_texts", 20, 0, "statistic_texts_bonus");
    LevelScreens_Button(r, "_item_ok", 0, 70);

    // ---- how a bonus level is played, over its kitchen ----
    // Wide enough for the longer line of either help text.
    LevelScreens_Parts(r, "bonus_help_screen");
    LevelScreens_Panel(r, 212, 150);
    LevelScreens_Text(r, "_text", STYLE_LEVELSCREENS_CAPTION, 0, -40, 1600);
    LevelScreens_Button(r, "_item_ok", 0, 70);

    // ---- the new recipes ----
    LevelScreens_Parts(r, "recept_screen");
    LevelScreens_Panel(r, 150, 180);
    LevelScreens_Picture(r, "book", SPR_LEVELSCREENS_BOOK, 20004, 1600);
    r.AddOffset(0, -45, 0, 1600);
    LevelScreens_Text(r, "_text", STYLE_LEVELSCREENS_CAPTION, 0, 10, 1600);
    LevelScreens_Button(r, "_item_ok", 0, 80);

    // ---- the level's pause picture: the kitchen darkened, and a word ----
    r.CreateModule("interfaces");
    r.CreateAnimationData("pause_screen");
    r.AddNamedPart("_show", 0, 200, 1);
    r.CreateSpriteObjectData("shade");
    r.AddSpriteIDResource(SPR_LEVELSCREENS_SHADE, 200);
    r.AddHotspot(5000, 5000, 0, 200);
    r.AddLayer(1, 200);
    r.AddZoom(5000, 3750, 0, 200);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(160, 0, 0);
    r.CreateTextSpriteObjectData("word");
    r.AddTextSpriteIDResource(STYLE_LEVELSCREENS_PAUSE, 200);
    r.AddLayer(2, 200);
}
