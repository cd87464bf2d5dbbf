// The recipe book "cookingbook.cookingbook": the desk and the cover, the
// back, next and previous buttons, eight chapter tabs; its pages (recipe,
// title and ingredient pages, left and right), the chefs of the seven
// chapters with their restaurants' emblems, the sign of a recipe not learned
// yet, the ingredient hint of the tabs, and a dish picture for every recipe
// of the new-recipe table. The page masks are the builder's pinned textures
// 80 and 177.

void Book_AddTextures(CResourceReader@ r)
{
    r.AddTexture("cookingbook.pieces");  // 512 x 512: page, dish, chefs, emblem, tab, sign, cover, desk, balloon
}

void Book_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("cookingbook.paper", TEX_COOKINGBOOK_PIECES, 0, 0, 296, 484);
    r.AddHGESpriteInfo("cookingbook.dish", TEX_COOKINGBOOK_PIECES, 300, 0, 64, 64);
    r.AddHGESpriteInfo("cookingbook.chef", TEX_COOKINGBOOK_PIECES, 300, 70, 96, 96);
    r.AddHGESpriteInfo("cookingbook.emblem", TEX_COOKINGBOOK_PIECES, 400, 70, 100, 100);
    r.AddHGESpriteInfo("cookingbook.tab", TEX_COOKINGBOOK_PIECES, 300, 180, 56, 40);
    r.AddHGESpriteInfo("cookingbook.sign", TEX_COOKINGBOOK_PIECES, 370, 180, 64, 64);
    r.AddHGESpriteInfo("cookingbook.cover", TEX_COOKINGBOOK_PIECES, 300, 260, 64, 64);
    r.AddHGESpriteInfo("cookingbook.desk", TEX_COOKINGBOOK_PIECES, 380, 260, 32, 32);
    r.AddHGESpriteInfo("cookingbook.balloon", TEX_COOKINGBOOK_PIECES, 300, 340, 160, 48);
    r.AddHGESpriteInfo("cookingbook.collar", TEX_COOKINGBOOK_PIECES, 300, 400, 80, 24);
}

void Book_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("cookingbook.chef_1", FONT_MAIN, 0, 0, 0x21, TEXT_COOKINGBOOK_CHEF_1);
    r.AddTextInfo("cookingbook.chef_2", FONT_MAIN, 0, 0, 0x21, TEXT_COOKINGBOOK_CHEF_2);
    r.AddTextInfo("cookingbook.chef_3", FONT_MAIN, 0, 0, 0x21, TEXT_COOKINGBOOK_CHEF_3);
    r.AddTextInfo("cookingbook.chef_4", FONT_MAIN, 0, 0, 0x21, TEXT_COOKINGBOOK_CHEF_4);
    r.AddTextInfo("cookingbook.chef_5", FONT_MAIN, 0, 0, 0x21, TEXT_COOKINGBOOK_CHEF_5);
    r.AddTextInfo("cookingbook.chef_6", FONT_MAIN, 0, 0, 0x21, TEXT_COOKINGBOOK_CHEF_6);
    r.AddTextInfo("cookingbook.chef_7", FONT_MAIN, 0, 0, 0x21, TEXT_COOKINGBOOK_CHEF_7);
    r.AddTextInfo("cookingbook.number", FONT_MAIN, 0, 0, 0x21, TEXT_COOKINGBOOK_NUMBER);
}

void Book_Sprite(CResourceReader@ r, const string &in name, int sprite, int x, int y, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddSpriteIDResource(sprite, length);
    r.AddHotspot(5000, 5000, 0, length);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
}

void Book_Place(CResourceReader@ r, const string &in name, int x, int y, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
}

// Dark ink on the paper: blend 2 lets the colour tint the white glyphs.
void Book_Text(CResourceReader@ r, const string &in name, int style, int x, int y, int layer, int length)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, length);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
    r.AddBlendMode(2, length);
    r.AddColor(255, 70, 45, 25, 0, length);
}

// A page: the paper and its number; it fades in when shown. The paper
// ends at y 210 (Book.cpp paints it shorter than its sprite); the number
// stands in the outer bottom corner, `outer` -1 on a left-hand page and 1
// on a right-hand one, clear of the rows.
void Book_Page(CResourceReader@ r, const string &in name, int outer)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_hide", 300, 600, 1);
    Book_Sprite(r, "paper", SPR_COOKINGBOOK_PAPER, 0, 0, 1, 600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
    // A style of its own whose text is one digit: a page not numbered yet
    // keeps the paper's measure.
    Book_Text(r, "_number", STYLE_COOKINGBOOK_NUMBER, 118 * outer, 176, 3, 600);
    r.AddZoom(80, 80, 0, 600);
}

// The five rows of an ingredient page, a picture and a name each, under
// the caption and above the page's end.
void Book_ItemRows(CResourceReader@ r)
{
    for (int i = 1; i <= 5; i++)
    {
        Book_Place(r, "_item_" + i, -90, -172 + 64 * i, 4, 600);
        Book_Text(r, "_text_" + i, STYLE_CONTROLS_ENTRY, -50, -182 + 64 * i, 4, 600);
    }
    Book_Text(r, "_caption", STYLE_CONTROLS_LABEL, 0, -205, 4, 600);
}

void Book_Chef(CResourceReader@ r, const string &in key, int style, int red, int green, int blue)
{
    r.CreateAnimationData(key);
    r.AddNamedPart("all", 0, 1000, 0);
    Book_Sprite(r, "collar", SPR_COOKINGBOOK_COLLAR, 0, 30, 1, 1000);
    r.AddBlendMode(2, 1000);
    r.AddColor(255, red, green, blue, 0, 1000);
    Book_Sprite(r, "face", SPR_COOKINGBOOK_CHEF, 0, -20, 2, 1000);
    Book_Text(r, "name", style, 0, 60, 3, 1000);

    r.CreateAnimationData(key + "_logo");
    r.AddNamedPart("all", 0, 1000, 0);
    Book_Sprite(r, "emblem", SPR_COOKINGBOOK_EMBLEM, 0, 0, 2, 1000);
    r.AddBlendMode(2, 1000);
    r.AddColor(255, red, green, blue, 0, 1000);
}

// A dish of the new-recipe table: the plate with food of one of six light
// colours (the colour tints the whole white plate).
void Book_Dish(CResourceReader@ r, const string &in module, const string &in name, int colour)
{
    r.CreateModule(module);
    r.CreateAnimationData(name);
    r.AddNamedPart("all", 0, 1000, 0);
    Book_Sprite(r, "dish", SPR_COOKINGBOOK_DISH, 0, 0, 2, 1000);
    int red = 190 + 65 * (colour % 2);
    int green = 160 + 45 * (colour % 3);
    int blue = 120 + 40 * (colour % 4);
    r.AddBlendMode(2, 1000);
    r.AddColor(255, red, green, blue, 0, 1000);
}

void Book_Fill(CResourceReader@ r)
{
    r.CreateModule("cookingbook");

    // ---- the book ----
    r.CreateAnimationData("cookingbook");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 1300, 0);
    r.AddNamedPart("_hide", 1300, 1600, 1);
    Book_Sprite(r, "desk", SPR_COOKINGBOOK_DESK, 0, 0, 1, 1600);
    r.AddZoom(2600, 1950, 0, 1600);
    Book_Sprite(r, "cover", SPR_COOKINGBOOK_COVER, 0, 20, 2, 1600);
    r.AddZoom(1050, 860, 0, 1600);
    r.AddRotate(-11.6f, 0, 1600);
    SamplerPart(r, "_item_back", "button", -340, 262);
    r.AddLayer(20, 1600);
    // Turning buttons below the right-hand page, clear of both pages.
    SamplerPart(r, "_item_next", "button", 295, 263);
    r.AddLayer(20, 1600);
    SamplerPart(r, "_item_prev", "button", 145, 263);
    r.AddLayer(20, 1600);
    for (int i = 1; i <= 8; i++)
    {
        r.CreateSpriteObjectData("_item_but" + i);
        r.AddOffset(352, -205 + 52 * i, 0, 1600);
        r.AddLayer(21, 1600);
        r.AddSubstAnimation("cookingbook", "tab_button");
        r.CreateSpriteObjectData("_zakladka_" + i);
        r.AddOffset(352, -205 + 52 * i, 0, 1600);
        r.AddLayer(3, 1600);
        r.AddSubstAnimation("cookingbook", "tab");
    }

    // The tab's looks, and the button over it that takes the clicks.
    r.CreateAnimationData("tab");
    r.AddNamedPart("_leave", 0, 100, 1);
    r.AddNamedPart("_over", 100, 200, 1);
    r.AddNamedPart("_down", 200, 300, 1);
    r.AddNamedPart("_up", 300, 400, 1);
    r.CreateSpriteObjectData("look");
    r.AddSpriteIDResource(SPR_COOKINGBOOK_TAB, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddLayer(1, 400);
    r.AddOffset(0, 0, 0, 100);
    r.AddOffset(6, 0, 0, 100);
    r.AddOffset(-10, 0, 0, 100);
    r.AddOffset(0, 0, 0, 100);
    r.AddColor(255, 200, 200, 200, 0, 100);
    r.AddColor(255, 255, 255, 255, 0, 100);
    r.AddColor(255, 255, 230, 120, 0, 100);
    r.AddColor(255, 200, 200, 200, 0, 100);

    r.CreateAnimationData("tab_button");
    r.AddNamedPart("_up", 0, 100, 1);
    r.AddNamedPart("_over", 100, 200, 1);
    r.AddNamedPart("_leave", 200, 300, 1);
    r.AddNamedPart("_down", 300, 400, 1);
    r.AddNamedPart("_disabled", 400, 500, 1);
    Book_Sprite(r, "_button_rect", SPR_COOKINGBOOK_TAB, 0, 0, 1, 500);
    r.AddOpaque(1, 0, 500);

    // ---- the pages ----
    // The recipe's name is centred in the room right of its dish, a little
    // smaller, so that a long name still ends on the page. Centred, not
    // left-aligned: the page is captured mirrored, and its measure must
    // stay the paper's.
    Book_Page(r, "page_2", -1);
    Book_Text(r, "_recept_name", STYLE_MENU_CENTRE, 36, -200, 3, 600);
    r.AddZoom(85, 85, 0, 600);
    Book_Place(r, "_recept_place", -110, -200, 3, 600);
    Book_Page(r, "page_1", 1);
    Book_Place(r, "_recept_place", -120, -220, 3, 600);
    Book_Page(r, "titul_2", -1);
    Book_Place(r, "_recept_place", 0, -40, 3, 600);
    Book_Page(r, "titul_1", 1);
    Book_Place(r, "_logo_place", 0, -60, 3, 600);
    Book_Page(r, "page_items_2", -1);
    Book_ItemRows(r);
    Book_Page(r, "page_items_1", 1);
    Book_ItemRows(r);

    r.CreateAnimationData("znak");
    r.AddNamedPart("all", 0, 1000, 0);
    Book_Sprite(r, "sign", SPR_COOKINGBOOK_SIGN, 0, 0, 2, 1000);
    r.AddOffset(150, 120, 0, 1000);

    r.CreateAnimationData("cook_item");
    r.AddNamedPart("all", 0, 1000, 0);
    Book_Text(r, "_text", STYLE_CONTROLS_ENTRY, 4, -8, 3, 1000);

    Book_Chef(r, "joe", STYLE_COOKINGBOOK_CHEF_1, 240, 200, 160);
    Book_Chef(r, "oneel", STYLE_COOKINGBOOK_CHEF_2, 160, 220, 160);
    Book_Chef(r, "gonzales", STYLE_COOKINGBOOK_CHEF_3, 240, 160, 120);
    Book_Chef(r, "rakorshi", STYLE_COOKINGBOOK_CHEF_4, 170, 170, 240);
    Book_Chef(r, "akira", STYLE_COOKINGBOOK_CHEF_5, 240, 150, 200);
    Book_Chef(r, "vincent", STYLE_COOKINGBOOK_CHEF_6, 150, 220, 230);
    Book_Chef(r, "lili", STYLE_COOKINGBOOK_CHEF_7, 250, 230, 120);

    // ---- the hint of the ingredient tab ----
    r.CreateModule("ProgressMap");
    r.CreateAnimationData("hint_2");
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_hide", 200, 400, 1);
    Book_Sprite(r, "balloon", SPR_COOKINGBOOK_BALLOON, -110, 0, 40, 400);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);
    Book_Text(r, "_text", STYLE_CONTROLS_LABEL, -110, -8, 41, 400);

    // ---- the dishes of the new-recipe table ----
    Book_Dish(r, "recepts", "recepts_001", 0);
    Book_Dish(r, "recepts", "recepts_002", 2);
    Book_Dish(r, "recepts", "recepts_023", 3);
    Book_Dish(r, "recepts", "recepts_025", 4);
    Book_Dish(r, "recepts", "recepts_021", 5);
    Book_Dish(r, "recepts", "recepts_020", 0);
    Book_Dish(r, "recepts", "recepts_006", 1);
    Book_Dish(r, "recepts", "recepts_013", 2);
    Book_Dish(r, "recepts", "recepts_014", 4);
    Book_Dish(r, "recepts", "recepts_005", 5);
    Book_Dish(r, "recepts", "recepts_024", 0);
    Book_Dish(r, "recepts", "recepts_019", 1);
    Book_Dish(r, "recepts_restoran", "rec_res_045", 2);
    Book_Dish(r, "recepts_restoran", "rec_res_062", 3);
    Book_Dish(r, "recepts_restoran", "rec_res_048", 4);
    Book_Dish(r, "recepts_restoran", "rec_res_041", 5);
    Book_Dish(r, "recepts_restoran", "rec_res_051", 0);
    Book_Dish(r, "recepts_restoran", "rec_res_043", 1);
    Book_Dish(r, "recepts_restoran", "rec_res_042", 2);
    Book_Dish(r, "recepts_restoran", "rec_res_044", 3);
    Book_Dish(r, "recepts_restoran", "rec_res_050", 4);
    Book_Dish(r, "recepts_restoran", "rec_res_046", 5);
    Book_Dish(r, "recepts_restoran", "rec_res_059", 0);
    Book_Dish(r, "recepts_restoran", "rec_res_056", 1);
    Book_Dish(r, "recepts_restoran", "rec_res_057", 2);
    Book_Dish(r, "recepts_restoran", "rec_res_060", 3);
    Book_Dish(r, "recepts_restoran", "rec_res_049", 4);
    Book_Dish(r, "recepts_restoran", "rec_res_054", 5);
    Book_Dish(r, "recepts_restoran", "rec_res_047", 0);
    Book_Dish(r, "recepts_restoran", "rec_res_053", 1);
    Book_Dish(r, "recepts_restoran", "rec_res_052", 2);
    Book_Dish(r, "recepts_restoran", "rec_res_058", 3);
    Book_Dish(r, "recepts_restoran", "rec_res_055", 4);
    Book_Dish(r, "recepts_restoran_3", "037", 5);
    Book_Dish(r, "recepts_restoran_3", "030", 0);
    Book_Dish(r, "recepts_restoran_3", "025", 1);
    Book_Dish(r, "recepts_restoran_3", "026", 2);
    Book_Dish(r, "recepts_restoran_3", "027", 3);
    Book_Dish(r, "recepts_restoran_3", "032", 4);
    Book_Dish(r, "recepts_restoran_3", "036", 5);
    Book_Dish(r, "recepts_restoran_3", "029", 0);
    Book_Dish(r, "recepts_restoran_3", "028", 1);
    Book_Dish(r, "recepts_restoran_3", "039", 2);
    Book_Dish(r, "recepts_restoran_3", "038", 3);
    Book_Dish(r, "recepts_restoran_3", "031", 4);
    Book_Dish(r, "recepts_restoran_3", "041", 5);
    Book_Dish(r, "recepts_restoran_3", "013", 0);
    Book_Dish(r, "recepts_restoran_3", "043", 1);
    Book_Dish(r, "recepts_restoran_3", "033", 2);
    Book_Dish(r, "recepts_restoran_3", "035", 3);
    Book_Dish(r, "recepts_restoran_3", "042", 4);
    Book_Dish(r, "recepts_restoran_3", "034", 5);
    Book_Dish(r, "recepts_restoran_3", "044", 0);
    Book_Dish(r, "recepts_restoran_3", "045", 1);
    Book_Dish(r, "recepts_restoran_3", "022", 2);
    Book_Dish(r, "recepts_restoran_3", "046", 3);
    Book_Dish(r, "recepts_restoran_3", "047", 4);
    Book_Dish(r, "recepts_restoran_4", "024", 5);
    Book_Dish(r, "recepts_restoran_4", "037", 0);
    Book_Dish(r, "recepts_restoran_4", "031", 1);
    Book_Dish(r, "recepts_restoran_4", "028", 2);
    Book_Dish(r, "recepts_restoran_4", "002", 3);
    Book_Dish(r, "recepts_restoran_4", "033", 4);
    Book_Dish(r, "recepts_restoran_4", "025", 5);
    Book_Dish(r, "recepts_restoran_4", "029", 0);
    Book_Dish(r, "recepts_restoran_4", "027", 1);
    Book_Dish(r, "recepts_restoran_4", "026", 2);
    Book_Dish(r, "recepts_restoran_4", "034", 3);
    Book_Dish(r, "recepts_restoran_4", "004", 4);
    Book_Dish(r, "recepts_restoran_4", "003", 5);
    Book_Dish(r, "recepts_restoran_4", "030", 0);
    Book_Dish(r, "recepts_restoran_4", "035", 1);
    Book_Dish(r, "recepts_restoran_4", "036", 2);
    Book_Dish(r, "recepts_restoran_4", "001", 3);
    Book_Dish(r, "recepts_restoran_4", "032", 4);
    Book_Dish(r, "recepts_restoran_5", "recepts_026", 5);
    Book_Dish(r, "recepts_restoran_5", "recepts_028", 0);
    Book_Dish(r, "recepts_restoran_5", "recepts_036", 1);
    Book_Dish(r, "recepts_restoran_5", "recepts_027", 2);
    Book_Dish(r, "recepts_restoran_5", "recepts_024", 3);
    Book_Dish(r, "recepts_restoran_5", "recepts_031", 4);
    Book_Dish(r, "recepts_restoran_5", "recepts_034", 5);
    Book_Dish(r, "recepts_restoran_5", "recepts_023", 0);
    Book_Dish(r, "recepts_restoran_5", "recepts_019", 1);
    Book_Dish(r, "recepts_restoran_5", "recepts_032", 2);
    Book_Dish(r, "recepts_restoran_5", "recepts_018", 3);
    Book_Dish(r, "recepts_restoran_5", "recepts_037", 4);
    Book_Dish(r, "recepts_restoran_5", "recepts_035", 5);
    Book_Dish(r, "recepts_restoran_5", "recepts_033", 0);
    Book_Dish(r, "recepts_restoran_5", "recepts_038", 1);
    Book_Dish(r, "recepts_restoran_5", "recepts_039", 2);
    Book_Dish(r, "recepts_restoran_5", "recepts_030", 3);
    Book_Dish(r, "recepts_restoran_5", "recepts_022", 4);
    Book_Dish(r, "recepts_restoran_5", "recepts_029", 5);
    Book_Dish(r, "recepts_restoran_5", "recepts_020", 0);
    Book_Dish(r, "recepts_restoran_5", "recepts_021", 1);
    Book_Dish(r, "recepts_restoran_5", "recepts_025", 2);
    Book_Dish(r, "recepts_restoran_6", "016", 3);
    Book_Dish(r, "recepts_restoran_6", "015", 4);
    Book_Dish(r, "recepts_restoran_6", "001", 5);
    Book_Dish(r, "recepts_restoran_6", "014", 0);
    Book_Dish(r, "recepts_restoran_6", "007", 1);
    Book_Dish(r, "recepts_restoran_6", "006", 2);
    Book_Dish(r, "recepts_restoran_6", "002", 3);
    Book_Dish(r, "recepts_restoran_6", "004", 4);
    Book_Dish(r, "recepts_restoran_6", "012", 5);
    Book_Dish(r, "recepts_restoran_6", "009", 0);
    Book_Dish(r, "recepts_restoran_6", "008", 1);
    Book_Dish(r, "recepts_restoran_6", "013", 2);
    Book_Dish(r, "recepts_restoran_6", "003", 3);
    Book_Dish(r, "recepts_restoran_6", "005", 4);
    Book_Dish(r, "recepts_restoran_6", "010", 5);
    Book_Dish(r, "recepts_restoran_6", "011", 0);
    Book_Dish(r, "recepts_final", "010", 1);
    Book_Dish(r, "recepts_final", "006", 2);
    Book_Dish(r, "recepts_final", "004", 3);
    Book_Dish(r, "recepts_final", "008", 4);
    Book_Dish(r, "recepts_final", "007", 5);
    Book_Dish(r, "recepts_final", "009", 0);
    Book_Dish(r, "recepts_final", "005", 1);
}
