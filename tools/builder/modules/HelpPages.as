// The help pages "help.help_screen" with their next, first-page next, skip
// and previous buttons, the six page pictures "help.help_1" to "help_6"
// (page 5 with its saucepan, griddle and stove), and the new-ingredient
// screens "main_menu.ingredients_screen_1" to "_3" for one to three rows of
// cards and the card "main_menu.element_ingr" (the ingredients' pictures
// come with the module Ingredients).

void HelpPages_AddTextures(CResourceReader@ r)
{
    r.AddTexture("help.pieces");  // 512 x 256: panel, plate, devices, card, four ingredient shapes, backdrop
}

void HelpPages_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("help.panel", TEX_HELP_PIECES, 0, 0, 256, 192);
    // Inset by a texel so that the stretched picture keeps its edge colour.
    r.AddHGESpriteInfo("help.backdrop", TEX_HELP_PIECES, 449, 177, 30, 30);
    r.AddHGESpriteInfo("help.plate", TEX_HELP_PIECES, 260, 0, 240, 120);
    r.AddHGESpriteInfo("help.saucepan", TEX_HELP_PIECES, 260, 130, 48, 40);
    r.AddHGESpriteInfo("help.griddle", TEX_HELP_PIECES, 316, 130, 48, 40);
    r.AddHGESpriteInfo("help.stove", TEX_HELP_PIECES, 372, 130, 48, 40);
    r.AddHGESpriteInfo("help.card", TEX_HELP_PIECES, 0, 196, 100, 56);
    r.AddHGESpriteInfo("help.shape_1", TEX_HELP_PIECES, 260, 180, 40, 40);
    r.AddHGESpriteInfo("help.shape_2", TEX_HELP_PIECES, 304, 180, 40, 40);
    r.AddHGESpriteInfo("help.shape_3", TEX_HELP_PIECES, 348, 180, 40, 40);
    r.AddHGESpriteInfo("help.shape_4", TEX_HELP_PIECES, 392, 180, 40, 60);
}

void HelpPages_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("help.page_1", FONT_MAIN, 0, 2, 0x21, TEXT_HELP_PAGE_1);
    r.AddTextInfo("help.page_2", FONT_MAIN, 0, 2, 0x21, TEXT_HELP_PAGE_2);
    r.AddTextInfo("help.page_3", FONT_MAIN, 0, 2, 0x21, TEXT_HELP_PAGE_3);
    r.AddTextInfo("help.page_4", FONT_MAIN, 0, 2, 0x21, TEXT_HELP_PAGE_4);
    r.AddTextInfo("help.page_5", FONT_MAIN, 0, 2, 0x21, TEXT_HELP_PAGE_5);
    r.AddTextInfo("help.page_6", FONT_MAIN, 0, 2, 0x21, TEXT_HELP_PAGE_6);
    r.AddTextInfo("help.caption_1", FONT_MAIN, 0, 0, 0x21, TEXT_HELP_CAPTION_1);
    r.AddTextInfo("help.caption_2", FONT_MAIN, 0, 0, 0x21, TEXT_HELP_CAPTION_2);
}

void HelpPages_Sprite(CResourceReader@ r, const string &in name, int sprite, int x, int y, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddSpriteIDResource(sprite, length);
    r.AddHotspot(5000, 5000, 0, length);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
}

void HelpPages_Text(CResourceReader@ r, const string &in name, int style, int x, int y, int layer, int length)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, length);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
}

// A page button: the controls' button look under an animation of its own
// name, so that its label is the text "item_" + name.
void HelpPages_Button(CResourceReader@ r, const string &in name)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_up", 0, 100, 1);
    r.AddNamedPart("_over", 100, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    r.AddNamedPart("_down", 400, 500, 1);
    r.AddNamedPart("_disabled", 500, 600, 1);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_OVER, 200);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_DOWN, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_DISABLED, 100);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(1, 600);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_LABEL, 600);
    r.AddOffset(0, -13, 0, 600);
    r.AddLayer(2, 600);
}

void HelpPages_ButtonPlace(CResourceReader@ r, const string &in part, const string &in button, int x, int y)
{
    r.CreateSpriteObjectData(part);
    r.AddOffset(x, y, 0, 1600);
    r.AddLayer(10, 1600);
    r.AddSubstAnimation("help", button);
}

// A page picture: its text in dark ink on a plate of a light colour,
// looping over `length` ms. Blend 2 lets the colours tint the white plate
// and the white glyphs.
void HelpPages_Picture(CResourceReader@ r, int page, int style, int red, int green, int blue, int length)
{
    r.CreateAnimationData("help_" + page);
    r.AddNamedPart("all", 0, length, 0);
    HelpPages_Sprite(r, "plate", SPR_HELP_PLATE, 0, 0, 2, length);
    r.AddZoom(200, 200, 0, length);
    r.AddBlendMode(2, length);
    r.AddColor(255, red, green, blue, 0, length);
    HelpPages_Text(r, "text", style, 0, -100, 4, length);
    r.AddBlendMode(2, length);
    r.AddColor(255, 50, 35, 20, 0, length);
}

void HelpPages_Device(CResourceReader@ r, const string &in name, int sprite, int x, int length)
{
    HelpPages_Sprite(r, name, sprite, x, 40, 5, length);
}

// A small picture on a page's plate, below its text.
void HelpPages_Figure(CResourceReader@ r, const string &in name, int sprite, int x, int y, int zoom, int length)
{
    HelpPages_Sprite(r, name, sprite, x, y, 5, length);
    r.AddZoom(zoom, zoom, 0, length);
}

// An ingredient shape in its own colour, as on the shelves.
void HelpPages_Shape(CResourceReader@ r, const string &in name, int sprite, int x, int red, int green, int blue,
                     int length)
{
    HelpPages_Figure(r, name, sprite, x, 40, 120, length);
    r.AddBlendMode(2, length);
    r.AddColor(255, red, green, blue, 0, length);
}

// A new-ingredient screen for `rows` rows of cards: an overlay of the level,
// above the kitchen and the heroine (layers from 20000 up).
void HelpPages_IngredientScreen(CResourceReader@ r, const string &in name, int rows)
{
    // One panel size and one "ok" place for all: the rows are centred on
    // "_place", the caption above them and "ok" below them, all inside.
    LevelScreens_Parts(r, name);
    LevelScreens_Panel(r, 240, 330);
    r.CreateSpriteObjectData("_place");
    r.AddOffset(0, 10, 0, 1600);
    r.AddLayer(20010, 1600);
    HelpPages_Text(r, "caption_1", STYLE_HELP_CAPTION_1, 0, -185 + 20 * (3 - rows), 20005, 1600);
    HelpPages_Text(r, "caption_2", STYLE_HELP_CAPTION_2, 0, -185 + 20 * (3 - rows), 20005, 1600);
    SamplerPart(r, "_item_ok", "button", 0, 180);
    r.AddLayer(20020, 1000);
}

void HelpPages_Fill(CResourceReader@ r)
{
    r.CreateModule("help");
    r.CreateAnimationData("help_screen");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_hide", 300, 600, 1);
    // From the title and the map the help is a screen of its own and needs a
    // background; over the level it dims the paused kitchen. It stands at
    // once and fades only when the help closes, so that while one page
    // gives way to the next the screen below never shows through.
    HelpPages_Sprite(r, "backdrop", SPR_HELP_BACKDROP, 0, 0, 0, 600);
    r.AddZoom(2700, 2000, 0, 600);
    r.AddOpaque(235, 0, 300);
    r.AddOpaque(235, 1, 300);
    r.AddOpaque(0, 0, 0);
    HelpPages_Sprite(r, "panel", SPR_HELP_PANEL, 0, 0, 1, 600);
    r.AddZoom(260, 260, 0, 600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    r.CreateSpriteObjectData("_help_place");
    r.AddOffset(0, -30, 0, 600);
    r.AddLayer(3, 600);
    HelpPages_ButtonPlace(r, "_item_prev", "prev", -200, 190);
    HelpPages_ButtonPlace(r, "_item_skip", "skip", 0, 190);
    HelpPages_ButtonPlace(r, "_item_next", "next", 200, 190);
    HelpPages_ButtonPlace(r, "_item_next_2", "next_2", 200, 190);
    HelpPages_Button(r, "prev");
    HelpPages_Button(r, "skip");
    HelpPages_Button(r, "next");
    HelpPages_Button(r, "next_2");

    // Each page shows what it tells: customers, the shelves' ingredients,
    // a dish made of them, the cook hurrying to a customer, the restaurants.
    HelpPages_Picture(r, 1, STYLE_HELP_PAGE_1, 250, 200, 140, 4000);
    HelpPages_Figure(r, "customer_1", SPR_DIALOG_PERS_JO, -120, 40, 70, 4000);
    HelpPages_Figure(r, "customer_2", SPR_DIALOG_PERS_ANDY, 0, 40, 70, 4000);
    HelpPages_Figure(r, "customer_3", SPR_DIALOG_PERS_ENRIQUE, 120, 40, 70, 4000);
    HelpPages_Picture(r, 2, STYLE_HELP_PAGE_2, 170, 220, 160, 4000);
    HelpPages_Shape(r, "tomato", SPR_HELP_SHAPE_1, -150, 230, 60, 50, 4000);
    HelpPages_Shape(r, "cheese", SPR_HELP_SHAPE_3, -50, 250, 210, 70, 4000);
    HelpPages_Shape(r, "lettuce", SPR_HELP_SHAPE_2, 50, 90, 190, 70, 4000);
    HelpPages_Shape(r, "bottle", SPR_HELP_SHAPE_4, 150, 150, 110, 200, 4000);
    HelpPages_Picture(r, 3, STYLE_HELP_PAGE_3, 160, 190, 240, 4000);
    HelpPages_Shape(r, "tomato", SPR_HELP_SHAPE_1, -150, 230, 60, 50, 4000);
    HelpPages_Shape(r, "lettuce", SPR_HELP_SHAPE_2, -60, 90, 190, 70, 4000);
    HelpPages_Figure(r, "dish", SPR_COOKINGBOOK_DISH, 110, 40, 110, 4000);
    r.AddBlendMode(2, 4000);
    r.AddColor(255, 240, 150, 110, 0, 4000);
    HelpPages_Picture(r, 4, STYLE_HELP_PAGE_4, 240, 170, 200, 4000);
    HelpPages_Figure(r, "cook", SPR_LILY_FIGURE, -70, 40, 70, 4000);
    HelpPages_Figure(r, "customer", SPR_DIALOG_PERS_AKIRA, 70, 40, 70, 4000);
    // Page 5 runs through the three devices' smoke and starts again.
    HelpPages_Picture(r, 5, STYLE_HELP_PAGE_5, 240, 150, 120, 24000);
    HelpPages_Device(r, "_griddle", SPR_HELP_GRIDDLE, -120, 24000);
    HelpPages_Device(r, "_saucepan", SPR_HELP_SAUCEPAN, 0, 24000);
    HelpPages_Device(r, "_stove", SPR_HELP_STOVE, 120, 24000);
    HelpPages_Picture(r, 6, STYLE_HELP_PAGE_6, 240, 220, 150, 4000);
    HelpPages_Figure(r, "restaurant_1", SPR_PROGRESSMAP_RES_1, -140, 40, 80, 4000);
    HelpPages_Figure(r, "restaurant_2", SPR_PROGRESSMAP_RES_2, 0, 40, 80, 4000);
    HelpPages_Figure(r, "restaurant_3", SPR_PROGRESSMAP_RES_3, 140, 40, 80, 4000);

    // ---- the new ingredients ----
    r.CreateModule("main_menu");
    HelpPages_IngredientScreen(r, "ingredients_screen_1", 1);
    HelpPages_IngredientScreen(r, "ingredients_screen_2", 2);
    HelpPages_IngredientScreen(r, "ingredients_screen_3", 3);
    // A card, hosted in the screen's "_place": its picture (at most 44 px
    // high, resting on the name) and its name of up to two lines, both on
    // the card's plate, dark brown on cream. The rows are 80 px apart: the
    // plate is 78 px high, centred on the card's origin.
    r.CreateAnimationData("element_ingr");
    r.AddNamedPart("_show", 0, 300, 1);
    HelpPages_Sprite(r, "card", SPR_HELP_CARD, 0, 0, 1, 300);
    r.AddZoom(100, 139, 0, 300);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 0);
    // A card waiting for its turn is held at its first frame: the picture
    // and the name fade in with the plate, so that none shows before it.
    // The picture is set on the name's box as the font measures it, which
    // starts the font's whole ascent (21 px) above the name: it drops 20 px
    // as it fades in, to rest a pixel above the name's first line.
    r.CreateSpriteObjectData("_place");
    r.AddOffset(0, 0, 1, 300);
    r.AddOffset(0, 20, 0, 0);
    r.AddLayer(2, 300);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 0);
    // Two lines of the name (14 px each at 55 %) end 35 px below the
    // origin, clear of the plate's rim; a picture of 44 px over it starts
    // 39 px above.
    HelpPages_Text(r, "_text", STYLE_CONTROLS_LABEL, 0, 6, 3, 300);
    r.AddZoom(55, 55, 0, 300);
    r.AddBlendMode(2, 300);
    r.AddColor(255, 70, 40, 20, 0, 300);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 0);

}
