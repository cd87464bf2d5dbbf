// The title screen with its rays, comic and dishes, and the menus that open
// over it: main menu, high scores, options and pause, credits, the name-exists
// message and the final pages.
//
// Popups share the scene of the screen they open over, which draws by layer:
// the title's own parts stay below 20000, the menus over the title from
// 30100 (above the logo of the first title, 30000), the options and credits,
// which open over the main menu, from 32100, and the name-exists message,
// over the player list, from 36100.

const int TitleMenus_ButtonLayer = 100;
const int TitleMenus_ComicLayer = 150;
const int TitleMenus_MenuLayer = 30100;
const int TitleMenus_OverMenuLayer = 32100;
const int TitleMenus_MessageLayer = 36100;

void TitleMenus_AddTextures(CResourceReader@ r)
{
    r.AddTexture("titlemenus.background"); // 1024 x 1024: the title's 800 x 600 background
    r.AddTexture("titlemenus.pieces");   // 256 x 256: ray, dream, stripe, selector
    r.AddTexture("titlemenus.comic");    // 1024 x 1024: four pictures of 512 x 384
    r.AddTexture("titlemenus.dishes");   // 256 x 256: nine dishes, 80 pixels apart
}

void TitleMenus_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("titlemenus.background", TEX_TITLEMENUS_BACKGROUND, 0, 0, 800, 600);
    r.AddHGESpriteInfo("titlemenus.ray", TEX_TITLEMENUS_PIECES, 0, 0, 16, 256);
    r.AddHGESpriteInfo("titlemenus.comic", TEX_TITLEMENUS_PIECES, 16, 0, 160, 120);
    r.AddHGESpriteInfo("titlemenus.stripe", TEX_TITLEMENUS_PIECES, 16, 128, 240, 24);
    r.AddHGESpriteInfo("titlemenus.selector", TEX_TITLEMENUS_PIECES, 176, 64, 48, 48);
    r.AddHGESpriteInfo("titlemenus.comic_1", TEX_TITLEMENUS_COMIC, 0, 0, 512, 384);
    r.AddHGESpriteInfo("titlemenus.comic_2", TEX_TITLEMENUS_COMIC, 512, 0, 512, 384);
    r.AddHGESpriteInfo("titlemenus.comic_3", TEX_TITLEMENUS_COMIC, 0, 384, 512, 384);
    r.AddHGESpriteInfo("titlemenus.comic_4", TEX_TITLEMENUS_COMIC, 512, 384, 512, 384);
    r.AddHGESpriteInfo("titlemenus.dish_1", TEX_TITLEMENUS_DISHES, 2, 2, 76, 76);
    r.AddHGESpriteInfo("titlemenus.dish_2", TEX_TITLEMENUS_DISHES, 82, 2, 76, 76);
    r.AddHGESpriteInfo("titlemenus.dish_3", TEX_TITLEMENUS_DISHES, 162, 2, 76, 76);
    r.AddHGESpriteInfo("titlemenus.dish_4", TEX_TITLEMENUS_DISHES, 2, 82, 76, 76);
    r.AddHGESpriteInfo("titlemenus.dish_5", TEX_TITLEMENUS_DISHES, 82, 82, 76, 76);
    r.AddHGESpriteInfo("titlemenus.dish_6", TEX_TITLEMENUS_DISHES, 162, 82, 76, 76);
    r.AddHGESpriteInfo("titlemenus.dish_7", TEX_TITLEMENUS_DISHES, 2, 162, 76, 76);
    r.AddHGESpriteInfo("titlemenus.dish_8", TEX_TITLEMENUS_DISHES, 82, 162, 76, 76);
    r.AddHGESpriteInfo("titlemenus.dish_9", TEX_TITLEMENUS_DISHES, 162, 162, 76, 76);
}

void TitleMenus_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("titlemenus.credits", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_CREDITS);
    r.AddTextInfo("titlemenus.exists", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_EXISTS);
    r.AddTextInfo("titlemenus.exists_more", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_EXISTS_MORE);
    r.AddTextInfo("titlemenus.menu", FONT_MAIN, 1, 0, 0x21, TEXT_TITLEMENUS_MENU);
    r.AddTextInfo("titlemenus.options", FONT_MAIN, 1, 0, 0x21, TEXT_TITLEMENUS_OPTIONS);
    r.AddTextInfo("titlemenus.pause", FONT_MAIN, 1, 0, 0x21, TEXT_TITLEMENUS_PAUSE);
    r.AddTextInfo("titlemenus.scores", FONT_MAIN, 1, 0, 0x21, TEXT_TITLEMENUS_SCORES);
    r.AddTextInfo("titlemenus.credits_title", FONT_MAIN, 1, 0, 0x21, TEXT_TITLEMENUS_CREDITS_TITLE);
    // Right-aligned labels in front of the sliders, and the scores' column.
    r.AddTextInfo("titlemenus.music", FONT_MAIN, 0, 0, 0x22, TEXT_TITLEMENUS_MUSIC);
    r.AddTextInfo("titlemenus.sound", FONT_MAIN, 0, 0, 0x22, TEXT_TITLEMENUS_SOUND);
    r.AddTextInfo("titlemenus.score", FONT_MAIN, 0, 0, 0x22, TEXT_MENU_BLANK);
    r.AddTextInfo("titlemenus.comic_1", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_COMIC_1);
    r.AddTextInfo("titlemenus.comic_2", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_COMIC_2);
    r.AddTextInfo("titlemenus.comic_3", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_COMIC_3);
    r.AddTextInfo("titlemenus.comic_4", FONT_MAIN, 0, 0, 0x21, TEXT_TITLEMENUS_COMIC_4);
}

// A screen's three parts: in, waiting, out.
void TitleMenus_ScreenParts(CResourceReader@ r, const string &in name)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 1300, 0);
    r.AddNamedPart("_hide", 1300, 1600, 1);
}

// In over "_show", out over "_hide".
void TitleMenus_Fade(CResourceReader@ r)
{
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}

// A veil over the whole screen under a popup, so that the screen beneath
// steps back.
void TitleMenus_Veil(CResourceReader@ r, int layer)
{
    r.CreateSpriteObjectData("veil");
    r.AddSpriteIDResource(SPR_MENU_VEIL, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddZoom(5100, 3850, 0, 1600);
    r.AddLayer(layer, 1600);
    TitleMenus_Fade(r);
}

// A popup's panel of zoomX x zoomY percent of 512 pixels, centred y pixels
// below the screen's middle.
void TitleMenus_Plate(CResourceReader@ r, int zoomX, int zoomY, int y, int layer)
{
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_MENU_PANEL, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddOffset(0, y, 0, 1600);
    r.AddLayer(layer, 1600);
    r.AddZoom(zoomX, zoomY, 0, 1600);
    TitleMenus_Fade(r);
}

void TitleMenus_Text(CResourceReader@ r, const string &in name, int style, int x, int y, int layer)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, 1600);
    r.AddOffset(x, y, 0, 1600);
    r.AddLayer(layer, 1600);
}

// A text of a popup in cream, or in gold for a heading, fading with it.
void TitleMenus_Label(CResourceReader@ r, const string &in name, int style, int x, int y, int layer, bool heading)
{
    TitleMenus_Text(r, name, style, x, y, layer);
    r.AddBlendMode(2, 1600);
    if (heading)
        r.AddColor(255, 255, 214, 110, 0, 1600);
    else
        r.AddColor(255, 255, 246, 224, 0, 1600);
    TitleMenus_Fade(r);
}

// A control of a popup, over its panel, fading with it.
void TitleMenus_Control(CResourceReader@ r, const string &in name, const string &in control, int x, int y, int layer)
{
    TitleMenus_ControlOf(r, name, "controls", control, x, y, layer);
}

void TitleMenus_ControlOf(CResourceReader@ r, const string &in name, const string &in module, const string &in control,
                          int x, int y, int layer)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(x, y, 0, 1600);
    r.AddLayer(layer, 1600);
    TitleMenus_Fade(r);
    r.AddSubstAnimation(module, control);
}

void TitleMenus_Name(CResourceReader@ r, const string &in name, int x, int y, int layer, int red, int green, int blue)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(STYLE_SPLASH_TITLE, 1600);
    r.AddOffset(x, y, 0, 1600);
    r.AddLayer(layer, 1600);
    r.AddBlendMode(2, 1600);
    r.AddColor(255, red, green, blue, 0, 1600);
    r.AddZoom(160, 160, 0, 1600);
}

// A button that carries its page's heading at (x, y) from itself: the
// options and the pause menu share one page, and the screen hides the
// buttons of the other use, their heading with them.
void TitleMenus_HeadedButton(CResourceReader@ r, const string &in name, int style, int x, int y)
{
    ButtonLooks(r, name, 100, true);
    r.CreateTextSpriteObjectData("heading");
    r.AddTextSpriteIDResource(style, 600);
    r.AddOffset(x, y, 0, 600);
    r.AddLayer(2, 600);
    r.AddBlendMode(2, 600);
    r.AddColor(255, 255, 214, 110, 0, 600);
}

void TitleMenus_Picture(CResourceReader@ r, const string &in name, int sprite, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddSpriteIDResource(sprite, length);
    r.AddHotspot(5000, 5000, 0, length);
    r.AddLayer(layer, length);
}

void TitleMenus_Dish(CResourceReader@ r, const string &in name, int sprite)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("all", 0, 1000, 0);
    TitleMenus_Picture(r, "dish", sprite, 1, 1000);
    r.AddZoom(125, 125, 0, 1000);
}

// One picture of the comic with its caption, hidden until its part begins
// at `from` and then fading in; a later picture covers it.
void TitleMenus_ComicPicture(CResourceReader@ r, int number, int sprite, int style, int from, int layer, int captionY)
{
    r.CreateSpriteObjectData("picture_" + number);
    r.AddSpriteIDResource(sprite, 4400);
    r.AddHotspot(5000, 5000, 0, 4400);
    r.AddZoom(145, 135, 0, 4400);
    r.AddLayer(layer, 4400);
    TitleMenus_ComicFade(r, from);
    r.CreateTextSpriteObjectData("caption_" + number);
    r.AddTextSpriteIDResource(style, 4400);
    r.AddOffset(0, captionY, 0, 4400);
    r.AddLayer(layer + 1, 4400);
    r.AddBlendMode(2, 4400);
    r.AddColor(255, 60, 34, 18, 0, 4400);
    TitleMenus_ComicFade(r, from);
}

void TitleMenus_ComicFade(CResourceReader@ r, int from)
{
    if (from > 0)
        r.AddOpaque(0, 0, from);
    r.AddOpaque(0, 1, 400);
    r.AddOpaque(255, 0, 4400);
}

void TitleMenus_Fill(CResourceReader@ r)
{
    // ---- the title ----
    r.CreateModule("splash");
    TitleMenus_ScreenParts(r, "splash_screen");
    r.CreateSpriteObjectData("background");
    r.AddSpriteIDResource(SPR_TITLEMENUS_BACKGROUND, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(0, 1600);
    // The rays fan out from the top, over the background, under the dishes
    // (layers 5 to 25 and their own 1).
    r.CreateSpriteObjectData("_ray_place");
    r.AddOffset(0, -300, 0, 1600);
    r.AddLayer(1, 1600);
    r.CreateSpriteObjectData("_logo");
    r.AddSpriteIDResource(SPR_SPLASH_LOGO, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddOffset(0, -130, 0, 1600);
    r.AddLayer(40, 1600);
    // The game's name in gold over its dark shadow.
    TitleMenus_Name(r, "name_shadow", 3, 7, 41, 60, 24, 20);
    TitleMenus_Name(r, "name", 0, 4, 42, 255, 236, 170);
    // The comic covers everything of the title but its "next".
    r.CreateSpriteObjectData("_komiks");
    r.AddOffset(0, -20, 0, 1600);
    r.AddLayer(TitleMenus_ComicLayer, 1600);
    ControlPart(r, "_item_play", "button", -300, 120, TitleMenus_ButtonLayer);
    ControlPart(r, "_item_menu", "button", -150, 120, TitleMenus_ButtonLayer);
    // Its label shows the current player's name, drawn smaller: the name
    // field takes no more than fits.
    r.CreateSpriteObjectData("_item_player");
    r.AddOffset(0, 120, 0, 1600);
    r.AddLayer(TitleMenus_ButtonLayer, 1600);
    r.AddSubstAnimation("splash", "player_button");
    ControlPart(r, "_item_hight_score", "button", 150, 120, TitleMenus_ButtonLayer);
    ControlPart(r, "_item_help", "button", 300, 120, TitleMenus_ButtonLayer);
    ControlPart(r, "_item_quit", "button", 300, 200, TitleMenus_ButtonLayer);
    r.CreateSpriteObjectData("_item_next");
    r.AddOffset(300, 260, 0, 1600);
    r.AddLayer(TitleMenus_ComicLayer + 50, 1600);
    r.AddSubstAnimation("splash", "next_button");
    // "next" shows only when the comic's picture may be turned.
    ButtonLooks(r, "next_button", 100, false);
    ButtonLooks(r, "player_button", 80, true);

    r.CreateAnimationData("ray");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("beam");
    r.AddSpriteIDResource(SPR_TITLEMENUS_RAY, 1000);
    r.AddHotspot(5000, 0, 0, 1000);
    r.AddLayer(3, 1000);

    // The comic: four parts, each with its picture and caption; the first
    // picture's dream is shown by the title as a wave over its place. Parts
    // lie apart so that a finished part still shows its own picture.
    r.CreateAnimationData("komiks");
    r.AddNamedPart("_part_1", 0, 1000, 1);
    r.AddNamedPart("_part_2", 1100, 2100, 1);
    r.AddNamedPart("_part_3", 2200, 3200, 1);
    r.AddNamedPart("_part_4", 3300, 4300, 1);
    // A veil over the still title around the pictures.
    r.CreateSpriteObjectData("veil");
    r.AddSpriteIDResource(SPR_MENU_VEIL, 4400);
    r.AddHotspot(5000, 5000, 0, 4400);
    r.AddOffset(0, 20, 0, 4400);
    r.AddZoom(5100, 3850, 0, 4400);
    r.AddLayer(0, 4400);
    TitleMenus_ComicPicture(r, 1, SPR_TITLEMENUS_COMIC_1, STYLE_TITLEMENUS_COMIC_1, 0, 1, 203);
    TitleMenus_Picture(r, "_dreem", SPR_TITLEMENUS_COMIC, 3, 4400);
    r.AddOffset(224, -138, 0, 4400);
    r.AddZoom(145, 135, 0, 4400);
    TitleMenus_ComicPicture(r, 2, SPR_TITLEMENUS_COMIC_2, STYLE_TITLEMENUS_COMIC_2, 1100, 4, 190);
    TitleMenus_ComicPicture(r, 3, SPR_TITLEMENUS_COMIC_3, STYLE_TITLEMENUS_COMIC_3, 2200, 6, 190);
    TitleMenus_ComicPicture(r, 4, SPR_TITLEMENUS_COMIC_4, STYLE_TITLEMENUS_COMIC_4, 3300, 8, 190);

    // ---- the carousel's dishes ----
    r.CreateModule("recepts");
    TitleMenus_Dish(r, "recepts_003", SPR_TITLEMENUS_DISH_1);
    TitleMenus_Dish(r, "recepts_022", SPR_TITLEMENUS_DISH_2);
    r.CreateModule("recepts_final");
    TitleMenus_Dish(r, "010", SPR_TITLEMENUS_DISH_3);
    TitleMenus_Dish(r, "007", SPR_TITLEMENUS_DISH_4);
    r.CreateModule("recepts_restoran_3");
    TitleMenus_Dish(r, "026", SPR_TITLEMENUS_DISH_5);
    TitleMenus_Dish(r, "029", SPR_TITLEMENUS_DISH_6);
    TitleMenus_Dish(r, "035", SPR_TITLEMENUS_DISH_7);
    r.CreateModule("recepts_restoran");
    TitleMenus_Dish(r, "rec_res_043", SPR_TITLEMENUS_DISH_8);
    TitleMenus_Dish(r, "rec_res_054", SPR_TITLEMENUS_DISH_9);

    // ---- the menus ----
    r.CreateModule("main_menu");
    const int menu = TitleMenus_MenuLayer;
    TitleMenus_ScreenParts(r, "main_menu");
    TitleMenus_Veil(r, menu - 1);
    TitleMenus_Plate(r, 72, 70, 0, menu);
    TitleMenus_Label(r, "title", STYLE_TITLEMENUS_MENU, 0, -148, menu + 10, true);
    TitleMenus_Control(r, "_item_help", "button", 0, -80, menu + 10);
    TitleMenus_Control(r, "_item_back", "button", 0, -40, menu + 10);
    TitleMenus_Control(r, "_item_cooking_book", "button", 0, 0, menu + 10);
    TitleMenus_Control(r, "_item_options", "button", 0, 40, menu + 10);
    TitleMenus_Control(r, "_item_credits", "button", 0, 80, menu + 10);
    r.CreateSpriteObjectData("_selector");
    r.AddLayer(menu + 20, 1600);
    r.AddSubstAnimation("main_menu", "selector");
    TitleMenus_Label(r, "_hint", STYLE_CONTROLS_LABEL, 0, 118, menu + 10, false);

    r.CreateAnimationData("selector");
    r.AddNamedPart("all", 0, 1000, 0);
    TitleMenus_Picture(r, "star", SPR_TITLEMENUS_SELECTOR, 0, 1000);
    r.AddOffset(-90, 0, 0, 1000);

    TitleMenus_ScreenParts(r, "hightscore");
    TitleMenus_Veil(r, menu - 1);
    TitleMenus_Plate(r, 84, 72, 0, menu);
    TitleMenus_Label(r, "title", STYLE_TITLEMENUS_SCORES, 0, -162, menu + 10, true);
    TitleMenus_Control(r, "_item_back", "button", 0, 150, menu + 10);
    r.CreateSpriteObjectData("_text");
    r.AddLayer(menu + 10, 1600);
    TitleMenus_Fade(r);
    r.AddSubstAnimation("main_menu", "hightscore_table");
    r.CreateAnimationData("hightscore_table");
    r.AddNamedPart("all", 0, 1000, 0);
    for (int i = 1; i <= 8; i++)
    {
        TitleMenus_Text(r, "_text_" + i, STYLE_CONTROLS_ENTRY, -150, -140 + 28 * i, 0);
        r.AddBlendMode(2, 1600);
        r.AddColor(255, 255, 246, 224, 0, 1600);
        TitleMenus_Text(r, "_num_" + i, STYLE_TITLEMENUS_SCORE, 150, -140 + 28 * i, 0);
        r.AddBlendMode(2, 1600);
        r.AddColor(255, 255, 214, 110, 0, 1600);
    }
    // Created by itself in the scene, not hosted in the panel's layers: it
    // lies between the panel and the rows. The screen puts its top 8 pixels
    // above the row's.
    r.CreateAnimationData("poloska");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("stripe");
    r.AddSpriteIDResource(SPR_TITLEMENUS_STRIPE, 1000);
    r.AddHotspot(5000, 0, 0, 1000);
    r.AddOffset(0, 4, 0, 1000);
    r.AddZoom(146, 130, 0, 1000);
    r.AddLayer(menu + 5, 1000);

    // Options over the main menu, and the pause menu over a level: the
    // buttons of the other use are hidden by the screen.
    const int over = TitleMenus_OverMenuLayer;
    TitleMenus_ScreenParts(r, "options_screen");
    TitleMenus_Veil(r, over - 1);
    TitleMenus_Plate(r, 110, 68, 10, over);
    TitleMenus_Control(r, "_item_full_screen", "check_box", -150, -90, over + 10);
    TitleMenus_Control(r, "_item_custom_cursor", "check_box", -150, -50, over + 10);
    TitleMenus_Label(r, "music", STYLE_TITLEMENUS_MUSIC, -124, -11, over + 10, false);
    TitleMenus_Control(r, "_item_slider_musik", "slider", -100, 0, over + 10);
    TitleMenus_Label(r, "sound", STYLE_TITLEMENUS_SOUND, -124, 29, over + 10, false);
    TitleMenus_Control(r, "_item_slider_sound", "slider", -100, 40, over + 10);
    TitleMenus_ControlOf(r, "_item_ok", "main_menu", "options_ok", 0, 110, over + 10);
    TitleMenus_ControlOf(r, "_item_continue", "main_menu", "pause_continue", -140, 110, over + 10);
    TitleMenus_Control(r, "_item_replay", "button", 0, 110, over + 10);
    TitleMenus_Control(r, "_item_map", "button", 140, 110, over + 10);
    TitleMenus_Control(r, "_item_main_menu", "button", 0, 150, over + 10);

    TitleMenus_HeadedButton(r, "options_ok", STYLE_TITLEMENUS_OPTIONS, 0, -254);
    TitleMenus_HeadedButton(r, "pause_continue", STYLE_TITLEMENUS_PAUSE, 140, -254);

    TitleMenus_ScreenParts(r, "credits_screen");
    TitleMenus_Veil(r, over - 1);
    TitleMenus_Plate(r, 92, 60, -30, over);
    TitleMenus_Label(r, "title", STYLE_TITLEMENUS_CREDITS_TITLE, 0, -170, over + 10, true);
    TitleMenus_Label(r, "_text", STYLE_TITLEMENUS_CREDITS, 0, -124, over + 10, false);
    TitleMenus_Control(r, "_item_ok", "button", 0, 70, over + 10);

    // The message that a name is taken, over the player list.
    const int message = TitleMenus_MessageLayer;
    TitleMenus_ScreenParts(r, "exist_screen");
    TitleMenus_Veil(r, message);
    TitleMenus_Plate(r, 76, 40, 10, message + 1);
    TitleMenus_Label(r, "_text", STYLE_TITLEMENUS_EXISTS, 0, -52, message + 10, false);
    TitleMenus_Label(r, "more", STYLE_TITLEMENUS_EXISTS_MORE, 0, -20, message + 10, false);
    TitleMenus_Control(r, "_item_ok", "button", 0, 50, message + 10);

}
