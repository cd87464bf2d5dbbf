// The progress map "ProgressMap.map": the landscape, the seven restaurants
// hosted in "_item_res_1" to "_item_res_7" (the seventh holds "_res_place"
// for the decorations), the places "_pers_place_1" to "_pers_place_7" of
// the medals and the heroine, "_rank_place", the balloon places "_hint_1"
// to "_hint_7", the money "_many" and the buttons "continue", "menu" and
// "trophy"; beside it the pieces the map creates: medal, heroine, stars,
// rank badges, balloons and decorations.

void ProgressMap_AddTextures(CResourceReader@ r)
{
    r.AddTexture("ProgressMap.landscape");  // 400 x 300, drawn at twice the size
    r.AddTexture("ProgressMap.buildings");  // 512 x 256: seven restaurants in cells of 128
    r.AddTexture("ProgressMap.pieces");     // 256 x 256: medal, stars, badge, decorations
}

void ProgressMap_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("ProgressMap.landscape", TEX_PROGRESSMAP_LANDSCAPE, 0, 0, 400, 300);
    r.AddHGESpriteInfo("ProgressMap.res_1", TEX_PROGRESSMAP_BUILDINGS, 0, 0, 128, 128);
    r.AddHGESpriteInfo("ProgressMap.res_2", TEX_PROGRESSMAP_BUILDINGS, 128, 0, 128, 128);
    r.AddHGESpriteInfo("ProgressMap.res_3", TEX_PROGRESSMAP_BUILDINGS, 256, 0, 128, 128);
    r.AddHGESpriteInfo("ProgressMap.res_4", TEX_PROGRESSMAP_BUILDINGS, 384, 0, 128, 128);
    r.AddHGESpriteInfo("ProgressMap.res_5", TEX_PROGRESSMAP_BUILDINGS, 0, 128, 128, 128);
    r.AddHGESpriteInfo("ProgressMap.res_6", TEX_PROGRESSMAP_BUILDINGS, 128, 128, 128, 128);
    r.AddHGESpriteInfo("ProgressMap.res_7", TEX_PROGRESSMAP_BUILDINGS, 256, 128, 128, 128);
    r.AddHGESpriteInfo("ProgressMap.medal", TEX_PROGRESSMAP_PIECES, 0, 0, 64, 64);
    r.AddHGESpriteInfo("ProgressMap.star", TEX_PROGRESSMAP_PIECES, 64, 0, 32, 32);
    r.AddHGESpriteInfo("ProgressMap.star_gold", TEX_PROGRESSMAP_PIECES, 96, 0, 32, 32);
    r.AddHGESpriteInfo("ProgressMap.icon", TEX_PROGRESSMAP_PIECES, 128, 0, 32, 32);
    r.AddHGESpriteInfo("ProgressMap.star_bronz", TEX_PROGRESSMAP_PIECES, 160, 0, 32, 32);
    r.AddHGESpriteInfo("ProgressMap.star_silver", TEX_PROGRESSMAP_PIECES, 192, 0, 32, 32);
    r.AddHGESpriteInfo("ProgressMap.star_won_gold", TEX_PROGRESSMAP_PIECES, 224, 0, 32, 32);
    r.AddHGESpriteInfo("ProgressMap.badge", TEX_PROGRESSMAP_PIECES, 96, 64, 156, 96);
    r.AddHGESpriteInfo("ProgressMap.deco_1", TEX_PROGRESSMAP_PIECES, 0, 192, 40, 40);
    r.AddHGESpriteInfo("ProgressMap.deco_2", TEX_PROGRESSMAP_PIECES, 40, 192, 40, 40);
    r.AddHGESpriteInfo("ProgressMap.deco_3", TEX_PROGRESSMAP_PIECES, 80, 192, 40, 40);
    r.AddHGESpriteInfo("ProgressMap.deco_4", TEX_PROGRESSMAP_PIECES, 120, 192, 40, 40);
    r.AddHGESpriteInfo("ProgressMap.deco_5", TEX_PROGRESSMAP_PIECES, 160, 192, 40, 40);
    r.AddHGESpriteInfo("ProgressMap.deco_6", TEX_PROGRESSMAP_PIECES, 200, 192, 40, 40);
}

void ProgressMap_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("ProgressMap.label_1", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_LABEL_1);
    r.AddTextInfo("ProgressMap.label_2", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_LABEL_2);
    r.AddTextInfo("ProgressMap.label_3", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_LABEL_3);
    r.AddTextInfo("ProgressMap.label_4", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_LABEL_4);
    r.AddTextInfo("ProgressMap.label_5", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_LABEL_5);
    r.AddTextInfo("ProgressMap.label_6", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_LABEL_6);
    r.AddTextInfo("ProgressMap.label_7", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_LABEL_7);
    r.AddTextInfo("ProgressMap.rank_1", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_RANK_1);
    r.AddTextInfo("ProgressMap.rank_2", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_RANK_2);
    r.AddTextInfo("ProgressMap.rank_3", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_RANK_3);
    r.AddTextInfo("ProgressMap.rank_4", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_RANK_4);
    r.AddTextInfo("ProgressMap.rank_5", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_RANK_5);
    r.AddTextInfo("ProgressMap.rank_6", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_RANK_6);
    r.AddTextInfo("ProgressMap.rank_7", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_RANK_7);
    r.AddTextInfo("ProgressMap.rank_8", FONT_MAIN, 0, 0, 0x21, TEXT_PROGRESSMAP_RANK_8);
    r.AddTextInfo("ProgressMap.rec_1", FONT_MAIN, 0, 2, 0x21, TEXT_PROGRESSMAP_REC_1);
    r.AddTextInfo("ProgressMap.rec_2", FONT_MAIN, 0, 2, 0x21, TEXT_PROGRESSMAP_REC_2);
    r.AddTextInfo("ProgressMap.rec_3", FONT_MAIN, 0, 2, 0x21, TEXT_PROGRESSMAP_REC_3);
    r.AddTextInfo("ProgressMap.rec_4", FONT_MAIN, 0, 2, 0x21, TEXT_PROGRESSMAP_REC_4);
    r.AddTextInfo("ProgressMap.rec_5", FONT_MAIN, 0, 2, 0x21, TEXT_PROGRESSMAP_REC_5);
    r.AddTextInfo("ProgressMap.rec_6", FONT_MAIN, 0, 2, 0x21, TEXT_PROGRESSMAP_REC_6);
}

void ProgressMap_Place(CResourceReader@ r, const string &in name, int x, int y, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
}

void ProgressMap_Picture(CResourceReader@ r, const string &in name, int sprite, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddSpriteIDResource(sprite, length);
    r.AddHotspot(5000, 5000, 0, length);
    r.AddLayer(layer, length);
}

void ProgressMap_TextAt(CResourceReader@ r, const string &in name, int style, int x, int y, int layer, int length)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, length);
    r.AddBlendMode(2, length);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
    r.AddColor(255, 255, 250, 230, 0, length);
}

void ProgressMap_Text(CResourceReader@ r, const string &in name, int style, int y, int layer, int length)
{
    ProgressMap_TextAt(r, name, style, 0, y, layer, length);
}

// A text in a colour of its own.
void ProgressMap_Ink(CResourceReader@ r, const string &in name, int style, int x, int y, int layer, int length, int red,
                     int green, int blue)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, length);
    r.AddBlendMode(2, length);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
    r.AddColor(255, red, green, blue, 0, length);
}

// A restaurant's number in the map, in dark ink on the grass under the
// house at (x, y), clear of the house grown under the mouse: the medal's
// stars hang over the house's door.
void ProgressMap_Number(CResourceReader@ r, int number, int style, int x, int y)
{
    ProgressMap_Ink(r, "number_" + number, style, x, y + 52, 3, 1600, 60, 35, 15);
}

// A star of the map: "_enter" settles it, "_over" enlarges it, "_show"
// spins it in after a won level.
void ProgressMap_Star(CResourceReader@ r, const string &in name, int sprite, int label)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_enter", 0, 300, 1);
    r.AddNamedPart("_over", 300, 600, 1);
    r.AddNamedPart("_show", 600, 1000, 1);
    ProgressMap_Picture(r, "star", sprite, 2, 1000);
    r.AddZoom(140, 140, 1, 300);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(150, 150, 0, 0);
    r.AddZoom(250, 250, 1, 400);
    r.AddZoom(100, 100, 0, 0);
    r.AddRotate(0, 0, 600);
    r.AddRotate(-360, 1, 400);
    r.AddRotate(0, 0, 0);
    // Dark ink: a light one does not read on the light blue icon.
    if (label >= 0)
        ProgressMap_Ink(r, "number", label, 0, -10, 3, 1000, 20, 25, 60);
}

// A balloon with a text, in and out, at `layer` over what it is made in,
// its middle (x, y) from its position.
void ProgressMap_Balloon(CResourceReader@ r, const string &in name, int zoomX, int zoomY, int style, int x, int y,
                         int textY, int layer)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 250, 1);
    r.AddNamedPart("_hide", 250, 500, 1);
    ProgressMap_Picture(r, "panel", SPR_INTERFACES_PANEL, layer, 500);
    r.AddOffset(x, y, 0, 500);
    r.AddZoom(zoomX, zoomY, 0, 500);
    r.AddOpaque(0, 1, 250);
    r.AddOpaque(255, 1, 250);
    r.AddOpaque(0, 0, 0);
    ProgressMap_TextAt(r, "_text", style, x, textY, layer + 1, 500);
    r.AddOpaque(0, 1, 250);
    r.AddOpaque(255, 1, 250);
    r.AddOpaque(0, 0, 0);
}

// The heroine on the map: in, over, blinking while she waits for the
// player, out and in again after a move. Her stars hang at "_star_place".
void ProgressMap_Pers(CResourceReader@ r, const string &in name, int flip)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_enter", 0, 300, 1);
    r.AddNamedPart("_over", 300, 600, 1);
    r.AddNamedPart("_blink", 600, 1400, 0);
    r.AddNamedPart("_hide", 1400, 1900, 1);
    r.AddNamedPart("_show", 1900, 2400, 1);
    ProgressMap_Picture(r, "figure", SPR_LILY_FIGURE, 1, 2400);
    r.AddFlip(flip, 2400);
    r.AddZoom(50, 50, 1, 300);
    r.AddZoom(50, 50, 1, 300);
    r.AddZoom(60, 60, 0, 0);
    r.AddZoom(50, 50, 1, 400);
    r.AddZoom(54, 54, 1, 400);
    r.AddZoom(50, 50, 0, 500);
    r.AddZoom(0, 0, 1, 500);
    r.AddZoom(50, 50, 0, 0);
    r.AddOpaque(255, 0, 1400);
    r.AddOpaque(255, 1, 500);
    r.AddOpaque(0, 0, 0);
    r.AddOpaque(0, 1, 500);
    r.AddOpaque(255, 0, 0);
    ProgressMap_Place(r, "_star_place", 0, 0, 5, 2400);
}

void ProgressMap_Fill(CResourceReader@ r)
{
    r.CreateModule("ProgressMap");

    // ---- the map layout ----
    r.CreateAnimationData("map");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 1300, 0);
    r.AddNamedPart("_hide", 1300, 1600, 1);
    ProgressMap_Picture(r, "landscape", SPR_PROGRESSMAP_LANDSCAPE, 0, 1600);
    r.AddZoom(200, 200, 0, 1600);
    r.CreateSpriteObjectData("_item_res_1");
    r.AddOffset(-200, -181, 0, 1600);
    r.AddLayer(2, 1600);
    r.AddSubstAnimation("ProgressMap", "res_1");
    ProgressMap_Number(r, 1, STYLE_PROGRESSMAP_LABEL_1, -200, -181);
    r.CreateSpriteObjectData("_item_res_2");
    r.AddOffset(-305, -12, 0, 1600);
    r.AddLayer(2, 1600);
    r.AddSubstAnimation("ProgressMap", "res_2");
    ProgressMap_Number(r, 2, STYLE_PROGRESSMAP_LABEL_2, -305, -12);
    r.CreateSpriteObjectData("_item_res_3");
    r.AddOffset(181, 197, 0, 1600);
    r.AddLayer(2, 1600);
    r.AddSubstAnimation("ProgressMap", "res_3");
    ProgressMap_Number(r, 3, STYLE_PROGRESSMAP_LABEL_3, 181, 197);
    r.CreateSpriteObjectData("_item_res_4");
    r.AddOffset(215, -190, 0, 1600);
    r.AddLayer(2, 1600);
    r.AddSubstAnimation("ProgressMap", "res_4");
    ProgressMap_Number(r, 4, STYLE_PROGRESSMAP_LABEL_4, 215, -190);
    r.CreateSpriteObjectData("_item_res_5");
    r.AddOffset(-230, 154, 0, 1600);
    r.AddLayer(2, 1600);
    r.AddSubstAnimation("ProgressMap", "res_5");
    ProgressMap_Number(r, 5, STYLE_PROGRESSMAP_LABEL_5, -230, 154);
    r.CreateSpriteObjectData("_item_res_6");
    r.AddOffset(295, -18, 0, 1600);
    r.AddLayer(2, 1600);
    r.AddSubstAnimation("ProgressMap", "res_6");
    ProgressMap_Number(r, 6, STYLE_PROGRESSMAP_LABEL_6, 295, -18);
    r.CreateSpriteObjectData("_item_res_7");
    r.AddOffset(-7, -20, 0, 1600);
    r.AddLayer(2, 1600);
    r.AddSubstAnimation("ProgressMap", "res_7");
    ProgressMap_Number(r, 7, STYLE_PROGRESSMAP_LABEL_7, -7, -20);
    ProgressMap_Place(r, "_pers_place_1", -200, -195, 20, 1600);
    ProgressMap_Place(r, "_pers_place_2", -305, -38, 20, 1600);
    ProgressMap_Place(r, "_pers_place_3", 160, 170, 20, 1600);
    ProgressMap_Place(r, "_pers_place_4", 215, -208, 20, 1600);
    ProgressMap_Place(r, "_pers_place_5", -230, 125, 20, 1600);
    ProgressMap_Place(r, "_pers_place_6", 295, -50, 20, 1600);
    ProgressMap_Place(r, "_pers_place_7", -6, 38, 20, 1600);
    // A stage's hint balloon (218 x 72, 150 left of its place) names the
    // restaurant under the mouse as a caption at the top of the map, on the
    // road between the first and the fourth restaurant: a star's tooltip,
    // which hangs under the stars, never meets it, and it covers no house,
    // number, star, badge or button.
    for (int stage = 1; stage <= 7; ++stage)
        ProgressMap_Place(r, "_hint_" + stage, 160, -258, 3000, 1600);
    ProgressMap_Place(r, "_rank_place", -328, -252, 30, 1600);
    // Dark on the meadow: a light colour would not read on the grass.
    r.CreateTextSpriteObjectData("_many");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_LABEL, 1600);
    r.AddBlendMode(2, 1600);
    r.AddOffset(-328, -196, 0, 1600);
    r.AddLayer(31, 1600);
    r.AddColor(255, 60, 35, 15, 0, 1600);
    r.CreateSpriteObjectData("_item_continue");
    r.AddOffset(0, 170, 0, 1600);
    r.AddLayer(40, 1600);
    r.AddSubstAnimation("ProgressMap", "continue_button");
    r.CreateSpriteObjectData("_item_menu");
    r.AddOffset(-130, 270, 0, 1600);
    r.AddLayer(40, 1600);
    r.AddSubstAnimation("controls", "button");
    r.CreateSpriteObjectData("_item_trophy");
    r.AddOffset(10, 270, 0, 1600);
    r.AddLayer(40, 1600);
    r.AddSubstAnimation("controls", "button");
    r.CreateTextSpriteObjectData("_hint");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_LABEL, 1600);
    r.AddBlendMode(2, 1600);
    r.AddOffset(-30, 220, 0, 1600);
    r.AddLayer(41, 1600);
    r.AddColor(255, 50, 30, 15, 0, 1600);

    // "continue" blinks while the mouse is away from it.
    r.CreateAnimationData("continue_button");
    r.AddNamedPart("_up", 0, 100, 1);
    r.AddNamedPart("_over", 100, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    r.AddNamedPart("_down", 400, 500, 1);
    r.AddNamedPart("_disabled", 500, 600, 1);
    r.AddNamedPart("_blink", 600, 1200, 0);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_OVER, 200);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_DOWN, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_DISABLED, 100);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_OVER, 300);
    r.AddSpriteIDResource(SPR_CONTROLS_BUTTON_UP, 300);
    r.AddHotspot(5000, 5000, 0, 1200);
    r.AddLayer(1, 1200);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_LABEL, 1200);
    r.AddBlendMode(2, 1200);
    r.AddOffset(0, -13, 0, 1200);
    r.AddLayer(2, 1200);
    r.AddColor(255, 255, 250, 230, 0, 500);
    r.AddColor(255, 150, 150, 150, 0, 100);
    r.AddColor(255, 255, 250, 230, 0, 600);

    r.CreateAnimationData("res_1");
    r.AddNamedPart("_over", 0, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    ProgressMap_Picture(r, "house", SPR_PROGRESSMAP_RES_1, 1, 400);
    r.AddZoom(100, 100, 1, 200);
    r.AddZoom(110, 110, 1, 200);
    r.AddZoom(100, 100, 0, 0);
    r.CreateAnimationData("res_2");
    r.AddNamedPart("_over", 0, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    ProgressMap_Picture(r, "house", SPR_PROGRESSMAP_RES_2, 1, 400);
    r.AddZoom(100, 100, 1, 200);
    r.AddZoom(110, 110, 1, 200);
    r.AddZoom(100, 100, 0, 0);
    r.CreateAnimationData("res_3");
    r.AddNamedPart("_over", 0, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    ProgressMap_Picture(r, "house", SPR_PROGRESSMAP_RES_3, 1, 400);
    r.AddZoom(100, 100, 1, 200);
    r.AddZoom(110, 110, 1, 200);
    r.AddZoom(100, 100, 0, 0);
    r.CreateAnimationData("res_4");
    r.AddNamedPart("_over", 0, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    ProgressMap_Picture(r, "house", SPR_PROGRESSMAP_RES_4, 1, 400);
    r.AddZoom(100, 100, 1, 200);
    r.AddZoom(110, 110, 1, 200);
    r.AddZoom(100, 100, 0, 0);
    r.CreateAnimationData("res_5");
    r.AddNamedPart("_over", 0, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    ProgressMap_Picture(r, "house", SPR_PROGRESSMAP_RES_5, 1, 400);
    r.AddZoom(100, 100, 1, 200);
    r.AddZoom(110, 110, 1, 200);
    r.AddZoom(100, 100, 0, 0);
    r.CreateAnimationData("res_6");
    r.AddNamedPart("_over", 0, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    ProgressMap_Picture(r, "house", SPR_PROGRESSMAP_RES_6, 1, 400);
    r.AddZoom(100, 100, 1, 200);
    r.AddZoom(110, 110, 1, 200);
    r.AddZoom(100, 100, 0, 0);
    r.CreateAnimationData("res_7");
    r.AddNamedPart("_over", 0, 200, 1);
    r.AddNamedPart("_leave", 200, 400, 1);
    ProgressMap_Picture(r, "house", SPR_PROGRESSMAP_RES_7, 1, 400);
    r.AddZoom(100, 100, 1, 200);
    r.AddZoom(110, 110, 1, 200);
    r.AddZoom(100, 100, 0, 0);
    ProgressMap_Place(r, "_res_place", 0, 0, 3, 400);

    // The medal of a finished stage; its stars hang at "_star_place".
    r.CreateAnimationData("medal");
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_hide", 1000, 1300, 1);
    r.AddNamedPart("_show", 1300, 1600, 1);
    r.AddNamedPart("_enter", 1600, 1700, 1);
    r.AddNamedPart("_over", 1700, 1800, 1);
    r.AddNamedPart("_blink", 1800, 2100, 1);
    ProgressMap_Picture(r, "disc", SPR_PROGRESSMAP_MEDAL, 1, 2100);
    r.AddZoom(70, 70, 1, 500);
    r.AddZoom(76, 76, 1, 500);
    r.AddZoom(70, 70, 1, 300);
    r.AddZoom(0, 0, 1, 300);
    r.AddZoom(70, 70, 0, 500);
    ProgressMap_Place(r, "_star_place", 0, 0, 5, 2100);

    ProgressMap_Pers(r, "pers_left", 0);
    ProgressMap_Pers(r, "pers_right", 1);

    ProgressMap_Star(r, "star_blink", SPR_PROGRESSMAP_STAR, -1);
    ProgressMap_Star(r, "star_gold_2", SPR_PROGRESSMAP_STAR_GOLD, -1);
    ProgressMap_Star(r, "map_icon_1", SPR_PROGRESSMAP_ICON, STYLE_PROGRESSMAP_LABEL_1);
    ProgressMap_Star(r, "map_icon_2", SPR_PROGRESSMAP_ICON, STYLE_PROGRESSMAP_LABEL_2);
    ProgressMap_Star(r, "map_icon_3", SPR_PROGRESSMAP_ICON, STYLE_PROGRESSMAP_LABEL_3);
    ProgressMap_Star(r, "map_icon_4", SPR_PROGRESSMAP_ICON, STYLE_PROGRESSMAP_LABEL_4);
    ProgressMap_Star(r, "map_icon_5", SPR_PROGRESSMAP_ICON, STYLE_PROGRESSMAP_LABEL_5);
    ProgressMap_Star(r, "map_icon_6", SPR_PROGRESSMAP_ICON, STYLE_PROGRESSMAP_LABEL_6);
    ProgressMap_Star(r, "map_icon_7", SPR_PROGRESSMAP_ICON, STYLE_PROGRESSMAP_LABEL_7);

    // A star's tooltip reaches from under the stars down over the number
    // under the house, which it hides whole rather than cut in two.
    ProgressMap_Balloon(r, "star_hint", 110, 41, STYLE_CONTROLS_LABEL, 0, 6, -6, 1);
    // A stage's hint: the restaurant's number over its name. The recipe
    // book shows it for a chapter at the chapter's tab, on the book's right
    // edge: it stands left of its position, above the pages and the tabs.
    ProgressMap_Balloon(r, "hint", 85, 56, STYLE_CONTROLS_LABEL, -150, 0, -26, 60);
    // The advice balloons stand in the map's scene by themselves: above everything.
    ProgressMap_Balloon(r, "rec_1", 180, 110, STYLE_PROGRESSMAP_REC_1, 0, 0, -40, 5000);
    ProgressMap_Balloon(r, "rec_2", 180, 110, STYLE_PROGRESSMAP_REC_2, 0, 0, -40, 5000);
    ProgressMap_Balloon(r, "rec_3", 180, 110, STYLE_PROGRESSMAP_REC_3, 0, 0, -40, 5000);
    ProgressMap_Balloon(r, "rec_4", 180, 110, STYLE_PROGRESSMAP_REC_4, 0, 0, -40, 5000);
    ProgressMap_Balloon(r, "rec_5", 180, 110, STYLE_PROGRESSMAP_REC_5, 0, 0, -40, 5000);
    ProgressMap_Balloon(r, "rec_6", 180, 110, STYLE_PROGRESSMAP_REC_6, 0, 0, -40, 5000);
    // A rank: the plaque, between the screen's corner and the first
    // restaurant, with its two lines.
    r.CreateAnimationData("rank_1");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "badge", SPR_PROGRESSMAP_BADGE, 1, 1000);
    r.AddZoom(90, 90, 0, 1000);
    ProgressMap_Text(r, "title", STYLE_PROGRESSMAP_RANK_1, -19, 2, 1000);
    r.AddZoom(72, 72, 0, 1000);
    r.CreateAnimationData("rank_2");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "badge", SPR_PROGRESSMAP_BADGE, 1, 1000);
    r.AddZoom(90, 90, 0, 1000);
    ProgressMap_Text(r, "title", STYLE_PROGRESSMAP_RANK_2, -19, 2, 1000);
    r.AddZoom(72, 72, 0, 1000);
    r.CreateAnimationData("rank_3");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "badge", SPR_PROGRESSMAP_BADGE, 1, 1000);
    r.AddZoom(90, 90, 0, 1000);
    ProgressMap_Text(r, "title", STYLE_PROGRESSMAP_RANK_3, -19, 2, 1000);
    r.AddZoom(72, 72, 0, 1000);
    r.CreateAnimationData("rank_4");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "badge", SPR_PROGRESSMAP_BADGE, 1, 1000);
    r.AddZoom(90, 90, 0, 1000);
    ProgressMap_Text(r, "title", STYLE_PROGRESSMAP_RANK_4, -19, 2, 1000);
    r.AddZoom(72, 72, 0, 1000);
    r.CreateAnimationData("rank_5");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "badge", SPR_PROGRESSMAP_BADGE, 1, 1000);
    r.AddZoom(90, 90, 0, 1000);
    ProgressMap_Text(r, "title", STYLE_PROGRESSMAP_RANK_5, -19, 2, 1000);
    r.AddZoom(72, 72, 0, 1000);
    r.CreateAnimationData("rank_6");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "badge", SPR_PROGRESSMAP_BADGE, 1, 1000);
    r.AddZoom(90, 90, 0, 1000);
    ProgressMap_Text(r, "title", STYLE_PROGRESSMAP_RANK_6, -19, 2, 1000);
    r.AddZoom(72, 72, 0, 1000);
    r.CreateAnimationData("rank_7");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "badge", SPR_PROGRESSMAP_BADGE, 1, 1000);
    r.AddZoom(90, 90, 0, 1000);
    ProgressMap_Text(r, "title", STYLE_PROGRESSMAP_RANK_7, -19, 2, 1000);
    r.AddZoom(72, 72, 0, 1000);
    r.CreateAnimationData("rank_8");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "badge", SPR_PROGRESSMAP_BADGE, 1, 1000);
    r.AddZoom(90, 90, 0, 1000);
    ProgressMap_Text(r, "title", STYLE_PROGRESSMAP_RANK_8, -19, 2, 1000);
    r.AddZoom(72, 72, 0, 1000);
    r.CreateAnimationData("houseColor");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "piece", SPR_PROGRESSMAP_DECO_1, 1, 1000);
    r.AddOffset(-80, -45, 0, 1000);
    r.CreateAnimationData("house");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "piece", SPR_PROGRESSMAP_DECO_2, 1, 1000);
    r.AddOffset(80, -45, 0, 1000);
    r.CreateAnimationData("gazon");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "piece", SPR_PROGRESSMAP_DECO_3, 1, 1000);
    r.AddOffset(-85, 25, 0, 1000);
    r.CreateAnimationData("klumba");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "piece", SPR_PROGRESSMAP_DECO_4, 1, 1000);
    r.AddOffset(85, 25, 0, 1000);
    r.CreateAnimationData("fontain");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "piece", SPR_PROGRESSMAP_DECO_5, 1, 1000);
    r.AddOffset(-45, 55, 0, 1000);
    r.CreateAnimationData("baloons");
    r.AddNamedPart("all", 0, 1000, 0);
    ProgressMap_Picture(r, "piece", SPR_PROGRESSMAP_DECO_6, 1, 1000);
    r.AddOffset(45, -5, 0, 1000);

    // ---- the stars of won levels ----
    r.CreateModule("interfaces");
    ProgressMap_Star(r, "star_bronz", SPR_PROGRESSMAP_STAR_BRONZ, -1);
    ProgressMap_Star(r, "star_sriblo", SPR_PROGRESSMAP_STAR_SILVER, -1);
    ProgressMap_Star(r, "star_gold", SPR_PROGRESSMAP_STAR_WON_GOLD, -1);
}
