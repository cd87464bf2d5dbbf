// The title screen with its rays, comic and dishes, and the menus that open
// over it: main menu, high scores, options and pause, credits, the name-exists
// message, bonus help and the final pages.

void TitleMenus_AddTextures(CResourceReader@ r)
{
    r.AddTexture("titlemenus.pieces");   // 256 x 256: ray, comic, dish, stripe, selector
}

void TitleMenus_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("titlemenus.ray", TEX_TITLEMENUS_PIECES, 0, 0, 16, 256);
    r.AddHGESpriteInfo("titlemenus.comic", TEX_TITLEMENUS_PIECES, 16, 0, 160, 120);
    r.AddHGESpriteInfo("titlemenus.dish", TEX_TITLEMENUS_PIECES, 176, 0, 64, 64);
    r.AddHGESpriteInfo("titlemenus.stripe", TEX_TITLEMENUS_PIECES, 16, 128, 240, 24);
    r.AddHGESpriteInfo("titlemenus.selector", TEX_TITLEMENUS_PIECES, 176, 64, 48, 48);
}

void TitleMenus_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("titlemenus.credits", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_CREDITS);
    r.AddTextInfo("titlemenus.exists", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_EXISTS);
}

// A screen's three parts: in, waiting, out.
void TitleMenus_ScreenParts(CResourceReader@ r, const string &in name)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 1300, 0);
    r.AddNamedPart("_hide", 1300, 1600, 1);
}

// The panel behind a page, fading in and out with the screen.
void TitleMenus_Panel(CResourceReader@ r, int zoom)
{
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_PANEL, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(30, 1600);
    r.AddZoom(zoom, zoom, 0, 1600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}

void TitleMenus_Text(CResourceReader@ r, const string &in name, int style, int x, int y, int layer)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, 1600);
    r.AddOffset(x, y, 0, 1600);
    r.AddLayer(layer, 1600);
}

void TitleMenus_Picture(CResourceReader@ r, const string &in name, int sprite, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddSpriteIDResource(sprite, length);
    r.AddHotspot(5000, 5000, 0, length);
    r.AddLayer(layer, length);
}

void TitleMenus_Dish(CResourceReader@ r, const string &in name)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("all", 0, 1000, 0);
    TitleMenus_Picture(r, "dish", SPR_TITLEMENUS_DISH, 1, 1000);
}

void TitleMenus_Fill(CResourceReader@ r)
{
    // ---- the title ----
    r.CreateModule("splash");
    TitleMenus_ScreenParts(r, "splash_screen");
    r.CreateSpriteObjectData("_ray_place");
    r.AddOffset(0, -300, 0, 1600);
    r.AddLayer(2, 1600);
    r.CreateSpriteObjectData("_logo");
    r.AddSpriteIDResource(SPR_SPLASH_LOGO, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddOffset(0, -120, 0, 1600);
    r.AddLayer(26, 1600);
    r.CreateSpriteObjectData("_komiks");
    r.AddOffset(0, -60, 0, 1600);
    r.AddLayer(27, 1600);
    SamplerPart(r, "_item_play", "button", -300, 120);
    SamplerPart(r, "_item_menu", "button", -150, 120);
    // Its label shows the current player's name.
    SamplerPart(r, "_item_player", "button", 0, 120);
    SamplerPart(r, "_item_hight_score", "button", 150, 120);
    SamplerPart(r, "_item_help", "button", 300, 120);
    SamplerPart(r, "_item_quit", "button", 300, 200);
    SamplerPart(r, "_item_next", "button", 300, 260);

    r.CreateAnimationData("ray");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("beam");
    r.AddSpriteIDResource(SPR_TITLEMENUS_RAY, 1000);
    r.AddHotspot(5000, 0, 0, 1000);
    r.AddLayer(3, 1000);

    // The comic: four parts of a second, the dream picture waving in.
    r.CreateAnimationData("komiks");
    r.AddNamedPart("_part_1", 0, 1000, 1);
    r.AddNamedPart("_part_2", 1000, 2000, 1);
    r.AddNamedPart("_part_3", 2000, 3000, 1);
    r.AddNamedPart("_part_4", 3000, 4000, 1);
    TitleMenus_Picture(r, "_dreem", SPR_TITLEMENUS_COMIC, 28, 4000);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(120, 120, 0, 1000);
    r.AddZoom(140, 140, 0, 1000);
    r.AddZoom(160, 160, 0, 1000);

    // ---- the carousel's dishes ----
    r.CreateModule("recepts");
    TitleMenus_Dish(r, "recepts_003");
    TitleMenus_Dish(r, "recepts_022");

    // ---- the menus ----
    r.CreateModule("main_menu");
    TitleMenus_ScreenParts(r, "main_menu");
    TitleMenus_Panel(r, 150);
    SamplerPart(r, "_item_help", "button", 0, -80);
    SamplerPart(r, "_item_back", "button", 0, -40);
    SamplerPart(r, "_item_cooking_book", "button", 0, 0);
    SamplerPart(r, "_item_options", "button", 0, 40);
    SamplerPart(r, "_item_credits", "button", 0, 80);
    r.CreateSpriteObjectData("_selector");
    r.AddLayer(35, 1600);
    r.AddSubstAnimation("main_menu", "selector");
    TitleMenus_Text(r, "_hint", STYLE_CONTROLS_LABEL, 0, 120, 36);

    r.CreateAnimationData("selector");
    r.AddNamedPart("all", 0, 1000, 0);
    TitleMenus_Picture(r, "star", SPR_TITLEMENUS_SELECTOR, 36, 1000);
    r.AddOffset(-90, 0, 0, 1000);

    TitleMenus_ScreenParts(r, "hightscore");
    TitleMenus_Panel(r, 200);
    SamplerPart(r, "_item_back", "button", 0, 150);
    r.CreateSpriteObjectData("_text");
    r.AddLayer(32, 1600);
    r.AddSubstAnimation("main_menu", "hightscore_table");
    r.CreateAnimationData("hightscore_table");
    r.AddNamedPart("all", 0, 1000, 0);
    for (int i = 1; i <= 8; i++)
    {
        TitleMenus_Text(r, "_text_" + i, STYLE_CONTROLS_ENTRY, -140, -130 + 30 * i, 33);
        TitleMenus_Text(r, "_num_" + i, STYLE_CONTROLS_ENTRY, 60, -130 + 30 * i, 33);
    }
    r.CreateAnimationData("poloska");
    r.AddNamedPart("all", 0, 1000, 0);
    TitleMenus_Picture(r, "stripe", SPR_TITLEMENUS_STRIPE, 31, 1000);

    TitleMenus_ScreenParts(r, "options_screen");
    TitleMenus_Panel(r, 180);
    SamplerPart(r, "_item_full_screen", "check_box", -150, -90);
    SamplerPart(r, "_item_custom_cursor", "check_box", -150, -50);
    SamplerPart(r, "_item_slider_musik", "slider", -100, 0);
    SamplerPart(r, "_item_slider_sound", "slider", -100, 40);
    SamplerPart(r, "_item_ok", "button", 0, 110);
    SamplerPart(r, "_item_continue", "button", -140, 110);
    SamplerPart(r, "_item_replay", "button", 0, 110);
    SamplerPart(r, "_item_map", "button", 140, 110);
    SamplerPart(r, "_item_main_menu", "button", 0, 150);

    TitleMenus_ScreenParts(r, "credits_screen");
    TitleMenus_Panel(r, 150);
    TitleMenus_Text(r, "_text", STYLE_TITLEMENUS_CREDITS, 0, -40, 33);
    SamplerPart(r, "_item_ok", "button", 0, 70);

    TitleMenus_ScreenParts(r, "exist_screen");
    TitleMenus_Panel(r, 120);
    TitleMenus_Text(r, "_text", STYLE_TITLEMENUS_EXISTS, 0, -30, 33);
    SamplerPart(r, "_item_ok", "button", 0, 50);

    TitleMenus_ScreenParts(r, "bonus_help_screen");
    TitleMenus_Panel(r, 150);
    TitleMenus_Text(r, "_text", STYLE_CONTROLS_ENTRY, -120, -40, 33);
    SamplerPart(r, "_item_ok", "button", 0, 70);
}
