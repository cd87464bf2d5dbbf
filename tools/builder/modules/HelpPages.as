// The help pages "help.help_screen" with their next, first-page next, skip
// and previous buttons, the six page pictures "help.help_1" to "help_6"
// (page 5 with its saucepan, griddle and stove), and the new-ingredient
// screens "main_menu.ingredients_screen_1" to "_3" for one to three rows of
// cards, the card "main_menu.element_ingr", and a picture for every
// ingredient of the new-ingredient table.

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

// An ingredient of the new-ingredient table: one of four shapes in its own colour.
void HelpPages_Product(CResourceReader@ r, const string &in module, const string &in name, int index)
{
    r.CreateModule(module);
    r.CreateAnimationData(name);
    r.AddNamedPart("all", 0, 1000, 0);
    int shape = index % 4;
    int sprite = SPR_HELP_SHAPE_4;
    if (shape == 0)
        sprite = SPR_HELP_SHAPE_1;
    else if (shape == 1)
        sprite = SPR_HELP_SHAPE_2;
    else if (shape == 2)
        sprite = SPR_HELP_SHAPE_3;
    HelpPages_Sprite(r, "picture", sprite, 0, 0, 2, 1000);
    r.AddColor(255, 90 + (index * 53) % 160, 90 + (index * 97) % 160, 90 + (index * 31) % 160, 0, 1000);
}

// A new-ingredient screen for `rows` rows of cards.
void HelpPages_IngredientScreen(CResourceReader@ r, const string &in name, int rows)
{
    // One panel size and one "ok" place for all: the rows are centred on "_place".
    TitleMenus_ScreenParts(r, name);
    TitleMenus_Panel(r, 240);
    r.CreateSpriteObjectData("_place");
    r.AddOffset(0, 10, 0, 1600);
    r.AddLayer(33, 1600);
    HelpPages_Text(r, "caption_1", STYLE_HELP_CAPTION_1, 0, -150 + 20 * (3 - rows), 33, 1600);
    HelpPages_Text(r, "caption_2", STYLE_HELP_CAPTION_2, 0, -150 + 20 * (3 - rows), 33, 1600);
    SamplerPart(r, "_item_ok", "button", 0, 180);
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
    r.CreateAnimationData("element_ingr");
    r.AddNamedPart("_show", 0, 300, 1);
    HelpPages_Sprite(r, "card", SPR_HELP_CARD, 0, 0, 34, 300);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 0);
    r.CreateSpriteObjectData("_place");
    r.AddOffset(0, 0, 0, 300);
    r.AddLayer(35, 300);
    HelpPages_Text(r, "_text", STYLE_CONTROLS_LABEL, 0, 2, 36, 300);
    r.AddColor(255, 60, 40, 20, 0, 300);

    HelpPages_Product(r, "product_meat", "meat_133", 0);
    HelpPages_Product(r, "product_other", "other_012", 1);
    HelpPages_Product(r, "product_spicery", "spiceri_018", 2);
    HelpPages_Product(r, "product_meat", "meat_069", 3);
    HelpPages_Product(r, "product_other", "other_011", 4);
    HelpPages_Product(r, "product_vegetables", "vegetables_092", 5);
    HelpPages_Product(r, "product_vegetables", "vegetables_112", 6);
    HelpPages_Product(r, "product_other", "other_132b", 7);
    HelpPages_Product(r, "product_other", "other_122", 8);
    HelpPages_Product(r, "product_spicery", "spiceri_054", 9);
    HelpPages_Product(r, "product_vegetables", "vegetables_086", 10);
    HelpPages_Product(r, "product_spicery", "spiceri_135", 11);
    HelpPages_Product(r, "product_spicery", "spiceri_134", 12);
    HelpPages_Product(r, "product_vegetables", "vegetables_052", 13);
    HelpPages_Product(r, "product_vegetables", "vegetables_020", 14);
    HelpPages_Product(r, "product_vegetables", "vegetables_079", 15);
    HelpPages_Product(r, "product_other", "other_060", 16);
    HelpPages_Product(r, "product_meat", "meat_015", 17);
    HelpPages_Product(r, "product_vegetables", "vegetables_075", 18);
    HelpPages_Product(r, "product_vegetables", "vegetables_003", 19);
    HelpPages_Product(r, "product_vegetables", "vegetables_073", 20);
    HelpPages_Product(r, "product_vegetables", "vegetables_046", 21);
    HelpPages_Product(r, "product_spicery", "spiceri_100", 22);
    HelpPages_Product(r, "product_vegetables", "vegetables_127", 23);
    HelpPages_Product(r, "product_meat", "meat_009", 24);
    HelpPages_Product(r, "product_spicery", "spiceri_033", 25);
    HelpPages_Product(r, "product_vegetables", "vegetables_031", 26);
    HelpPages_Product(r, "product_spicery", "spiceri_061", 27);
    HelpPages_Product(r, "product_spicery", "spiceri_114a", 28);
    HelpPages_Product(r, "product_spicery", "spiceri_087", 29);
    HelpPages_Product(r, "product_vegetables", "vegetables_053", 30);
    HelpPages_Product(r, "product_meat", "meat_072", 31);
    HelpPages_Product(r, "product_other", "other_013", 32);
    HelpPages_Product(r, "product_other", "other_055", 33);
    HelpPages_Product(r, "product_vegetables", "vegetables_126", 34);
    HelpPages_Product(r, "product_spicery", "spiceri_106", 35);
    HelpPages_Product(r, "product_spicery", "spiceri_064", 36);
    HelpPages_Product(r, "product_vegetables", "vegetables_095", 37);
    HelpPages_Product(r, "product_vegetables", "vegetables_131", 38);
    HelpPages_Product(r, "product_spicery", "spiceri_136", 39);
    HelpPages_Product(r, "product_other", "other_068", 40);
    HelpPages_Product(r, "product_other", "other_137", 41);
    HelpPages_Product(r, "product_meat", "meat_036", 42);
    HelpPages_Product(r, "product_vegetables", "vegetables_093", 43);
    HelpPages_Product(r, "product_vegetables", "vegetables_111", 44);
    HelpPages_Product(r, "product_vegetables", "vegetables_050", 45);
    HelpPages_Product(r, "product_meat", "meat_071", 46);
    HelpPages_Product(r, "product_vegetables", "vegetables_034", 47);
    HelpPages_Product(r, "product_vegetables", "vegetables_006", 48);
    HelpPages_Product(r, "product_vegetables", "vegetables_001", 49);
    HelpPages_Product(r, "product_meat", "meat_049", 50);
    HelpPages_Product(r, "product_vegetables", "vegetables_066", 51);
    HelpPages_Product(r, "product_spicery", "spiceri_062", 52);
    HelpPages_Product(r, "product_drink", "drink_084", 53);
    HelpPages_Product(r, "product_fish", "fish_119", 54);
    HelpPages_Product(r, "product_fish", "fish_096", 55);
    HelpPages_Product(r, "product_drink", "drink_042", 56);
    HelpPages_Product(r, "product_other", "other_121", 57);
    HelpPages_Product(r, "product_fish", "fish_051", 58);
    HelpPages_Product(r, "product_meat", "meat_043", 59);
    HelpPages_Product(r, "product_fish", "fish_067", 60);
    HelpPages_Product(r, "product_meat", "meat_041", 61);
    HelpPages_Product(r, "product_vegetables", "vegetables_152", 62);
    HelpPages_Product(r, "product_drink", "drink_037", 63);
    HelpPages_Product(r, "product_vegetables", "vegetables_130", 64);
    HelpPages_Product(r, "product_vegetables", "vegetables_128", 65);
    HelpPages_Product(r, "product_fish", "fish_063", 66);
    HelpPages_Product(r, "product_vegetables", "vegetables_138", 67);
    HelpPages_Product(r, "product_fish", "fish_028", 68);
    HelpPages_Product(r, "product_vegetables", "vegetables_045", 69);
    HelpPages_Product(r, "product_other", "other_090", 70);
    HelpPages_Product(r, "product_vegetables", "vegetables_123", 71);
    HelpPages_Product(r, "product_vegetables", "vegetables_109", 72);
    HelpPages_Product(r, "product_vegetables", "vegetables_029", 73);
    HelpPages_Product(r, "product_other", "other_088", 74);
    HelpPages_Product(r, "product_vegetables", "vegetables_027", 75);
    HelpPages_Product(r, "product_vegetables", "vegetables_150", 76);
    HelpPages_Product(r, "product_vegetables", "vegetables_143", 77);
    HelpPages_Product(r, "product_spicery", "spiceri_026", 78);
    HelpPages_Product(r, "product_vegetables", "vegetables_140", 79);
    HelpPages_Product(r, "product_vegetables", "vegetables_010", 80);
    HelpPages_Product(r, "product_vegetables", "vegetables_007", 81);
    HelpPages_Product(r, "product_vegetables", "vegetables_129", 82);
    HelpPages_Product(r, "product_spicery", "spiceri_105", 83);
    HelpPages_Product(r, "product_vegetables", "vegetables_113", 84);
    HelpPages_Product(r, "product_vegetables", "vegetables_014", 85);
    HelpPages_Product(r, "product_vegetables", "vegetables_142", 86);
    HelpPages_Product(r, "product_other", "other_144", 87);
    HelpPages_Product(r, "product_vegetables", "vegetables_139", 88);
    HelpPages_Product(r, "product_vegetables", "vegetables_017", 89);
    HelpPages_Product(r, "product_spicery", "spiceri_141", 90);
    HelpPages_Product(r, "product_spicery", "spiceri_065", 91);
    HelpPages_Product(r, "product_vegetables", "vegetables_057", 92);
    HelpPages_Product(r, "product_vegetables", "vegetables_002", 93);
    HelpPages_Product(r, "product_spicery", "spiceri_023", 94);
    HelpPages_Product(r, "product_fish", "fish_005", 95);
    HelpPages_Product(r, "product_meat", "meat_115", 96);
    HelpPages_Product(r, "product_vegetables", "vegetables_022", 97);
    HelpPages_Product(r, "product_meat", "meat_103", 98);
    HelpPages_Product(r, "product_vegetables", "vegetables_144", 99);
    HelpPages_Product(r, "product_vegetables", "vegetables_149", 100);
    HelpPages_Product(r, "product_spicery", "spiceri_148", 101);
}
