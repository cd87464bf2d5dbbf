// The trophy room "trofyroom.trofy": the bare room with the fifteen parts
// that host its furnishings, the shop strip's anchor "_element_place", the
// buttons "prev", "next", "buy", "book" and "exit", the money "_many", the
// tooltip "_tooltips" and the button hint "_hint". Beside it the 26
// furnishings ("_show", "_idle", "_hide"), the 19 shop icons ("_light",
// "_dark"; the first drawable hosts the badges "avalible" and "sold"), the
// selection light "lighting" and the announcements "trofi_1" to "trofi_4"
// with their button "ok".

void TrofyRoom_AddTextures(CResourceReader@ r)
{
    r.AddTexture("trofyroom.room");    // 512 x 512, stretched over the screen
    r.AddTexture("trofyroom.pieces");  // 256 x 256
}

void TrofyRoom_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("trofyroom.room", TEX_TROFYROOM_ROOM, 0, 0, 512, 512);
    r.AddHGESpriteInfo("trofyroom.tile", TEX_TROFYROOM_PIECES, 0, 0, 64, 64);
    r.AddHGESpriteInfo("trofyroom.plain", TEX_TROFYROOM_PIECES, 1, 129, 62, 62);
    r.AddHGESpriteInfo("trofyroom.lock", TEX_TROFYROOM_PIECES, 64, 0, 64, 64);
    r.AddHGESpriteInfo("trofyroom.sold", TEX_TROFYROOM_PIECES, 128, 0, 64, 64);
    r.AddHGESpriteInfo("trofyroom.glow", TEX_TROFYROOM_PIECES, 192, 0, 64, 64);
    r.AddHGESpriteInfo("trofyroom.arrow_left", TEX_TROFYROOM_PIECES, 0, 64, 64, 64);
    r.AddHGESpriteInfo("trofyroom.arrow_right", TEX_TROFYROOM_PIECES, 64, 64, 64, 64);
    r.AddHGESpriteInfo("trofyroom.cup", TEX_TROFYROOM_PIECES, 128, 64, 128, 128);
}

void TrofyRoom_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("trofyroom.trofi_1", FONT_MAIN, 0, 0, 0x21, TEXT_TROFI_TEXT_1);
    r.AddTextInfo("trofyroom.trofi_2", FONT_MAIN, 0, 0, 0x21, TEXT_TROFI_TEXT_2);
    r.AddTextInfo("trofyroom.trofi_3", FONT_MAIN, 0, 0, 0x21, TEXT_TROFI_TEXT_3);
    r.AddTextInfo("trofyroom.trofi_4", FONT_MAIN, 0, 0, 0x21, TEXT_TROFI_TEXT_4);
    r.AddTextInfo("trofyroom.money_label", FONT_MAIN, 0, 0, 0x22, TEXT_TROFYROOM_MONEY);
}

void TrofyRoom_Fade(CResourceReader@ r)
{
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}

void TrofyRoom_ScreenParts(CResourceReader@ r)
{
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 1300, 0);
    r.AddNamedPart("_hide", 1300, 1600, 1);
}

// A furnishing: the tile tinted and stretched to w x h pixels; a piece as
// wide as the room (floor, wall) takes the plain tile.
void TrofyRoom_Piece(CResourceReader@ r, const string &in name, int w, int h, int layer, int cr, int cg, int cb)
{
    r.CreateAnimationData(name);
    TrofyRoom_ScreenParts(r);
    r.CreateSpriteObjectData("body");
    if (w >= 400)
    {
        r.AddSpriteIDResource(SPR_TROFYROOM_PLAIN, 1600);
        r.AddZoom(w * 100 / 62, h * 100 / 62, 0, 1600);
    }
    else
    {
        r.AddSpriteIDResource(SPR_TROFYROOM_TILE, 1600);
        r.AddZoom(w * 100 / 64, h * 100 / 64, 0, 1600);
    }
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(layer, 1600);
    // Tinted: the colour multiplies the white tile.
    r.AddBlendMode(2, 1600);
    r.AddColor(255, cr, cg, cb, 0, 1600);
    TrofyRoom_Fade(r);
}

// A shop icon in its piece's colour: full while it can be bought, grey
// while it cannot.
void TrofyRoom_Icon(CResourceReader@ r, const string &in name, int cr, int cg, int cb)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_light", 0, 100, 1);
    r.AddNamedPart("_dark", 200, 300, 1);
    r.CreateSpriteObjectData("face");
    r.AddSpriteIDResource(SPR_TROFYROOM_TILE, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddLayer(21, 400);
    r.AddBlendMode(2, 400);
    r.AddColor(255, cr, cg, cb, 0, 200);
    r.AddColor(255, (cr + 256) / 3, (cg + 256) / 3, (cb + 256) / 3, 0, 200);
}

void TrofyRoom_Place(CResourceReader@ r, const string &in name, int x, int y)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(x, y, 0, 1600);
    r.AddLayer(1, 1600);
}

void TrofyRoom_Button(CResourceReader@ r, const string &in name, int x, int y, const string &in look)
{
    r.CreateSpriteObjectData("_item_" + name);
    r.AddOffset(x, y, 0, 1600);
    r.AddLayer(30, 1600);
    TrofyRoom_Fade(r);
    r.AddSubstAnimation(look == "small_button" ? "menu" : "trofyroom", look);
}

void TrofyRoom_Text(CResourceReader@ r, const string &in name, int style, int x, int y)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, 1600);
    r.AddOffset(x, y, 0, 1600);
    r.AddLayer(31, 1600);
    TrofyRoom_Fade(r);
}

void TrofyRoom_Arrow(CResourceReader@ r, const string &in name, int sprite)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_up", 0, 100, 0);
    r.AddNamedPart("_over", 200, 300, 0);
    r.AddNamedPart("_leave", 400, 500, 0);
    r.AddNamedPart("_down", 600, 700, 0);
    r.AddNamedPart("_disabled", 800, 900, 0);
    r.CreateSpriteObjectData("face");
    r.AddSpriteIDResource(sprite, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddBlendMode(2, 1000);
    r.AddColor(255, 255, 255, 255, 0, 200);
    r.AddColor(255, 255, 255, 200, 0, 200);
    r.AddColor(255, 255, 255, 255, 0, 200);
    r.AddColor(255, 230, 230, 160, 0, 200);
    r.AddColor(140, 150, 150, 150, 0, 200);
}

// An announcement opens in the room's scene: above everything of the room.
void TrofyRoom_Trofi(CResourceReader@ r, const string &in name, int style)
{
    r.CreateAnimationData(name);
    TrofyRoom_ScreenParts(r);
    r.CreateSpriteObjectData("veil");
    r.AddSpriteIDResource(SPR_MENU_VEIL, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddZoom(5100, 3850, 0, 1600);
    r.AddLayer(20000, 1600);
    TrofyRoom_Fade(r);
    r.CreateSpriteObjectData("cup");
    r.AddSpriteIDResource(SPR_TROFYROOM_CUP, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddOffset(0, -40, 0, 1600);
    r.AddZoom(200, 200, 0, 1600);
    r.AddLayer(20001, 1600);
    TrofyRoom_Fade(r);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(style, 1600);
    r.AddOffset(0, 120, 0, 1600);
    r.AddLayer(20002, 1600);
    TrofyRoom_Fade(r);
    r.CreateSpriteObjectData("_item_ok");
    r.AddOffset(0, 200, 0, 1600);
    r.AddLayer(20003, 1600);
    TrofyRoom_Fade(r);
    r.AddSubstAnimation("menu", "small_button");
}

void TrofyRoom_Fill(CResourceReader@ r)
{
    r.CreateModule("trofyroom");

    r.CreateAnimationData("trofy");
    TrofyRoom_ScreenParts(r);
    r.CreateSpriteObjectData("room");
    r.AddSpriteIDResource(SPR_TROFYROOM_ROOM, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddZoom(157, 118, 0, 1600);
    r.AddLayer(0, 1600);
    TrofyRoom_Place(r, "_wall", 0, -150);
    TrofyRoom_Place(r, "_new_panel_bar", 0, -10);
    TrofyRoom_Place(r, "_floor", 0, 150);
    TrofyRoom_Place(r, "_glas", -250, -160);
    TrofyRoom_Place(r, "_table", -150, 90);
    TrofyRoom_Place(r, "_chair", -60, 80);
    TrofyRoom_Place(r, "_cover", -150, 72);
    TrofyRoom_Place(r, "_bottles", 240, -150);
    TrofyRoom_Place(r, "_bar", 240, -30);
    TrofyRoom_Place(r, "_automat", 340, -40);
    TrofyRoom_Place(r, "_fontain", 60, 40);
    TrofyRoom_Place(r, "_clock", 0, -230);
    TrofyRoom_Place(r, "_tachka", -330, 140);
    TrofyRoom_Place(r, "_piano", 170, 110);
    TrofyRoom_Place(r, "_afrodita", -340, -20);
    // The shop strip under the room.
    r.CreateSpriteObjectData("strip");
    r.AddSpriteIDResource(SPR_MENU_PANEL, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddOffset(0, 245, 0, 1600);
    r.AddZoom(120, 19, 0, 1600);
    r.AddLayer(20, 1600);
    TrofyRoom_Place(r, "_element_place", 0, 245);
    TrofyRoom_Button(r, "prev", -350, 245, "arrow_left");
    TrofyRoom_Button(r, "next", 350, 245, "arrow_right");
    TrofyRoom_Button(r, "buy", 290, 180, "small_button");
    TrofyRoom_Button(r, "book", -300, -265, "small_button");
    TrofyRoom_Button(r, "exit", 300, -265, "small_button");
    // The money, which the room writes as a bare number, after its label.
    TrofyRoom_Text(r, "money_label", STYLE_TROFYROOM_MONEY_LABEL, -1, -285);
    TrofyRoom_Text(r, "_many", STYLE_MENU_LEFT, 0, -285);
    TrofyRoom_Text(r, "_tooltips", STYLE_MENU_CENTRE, 0, 170);
    TrofyRoom_Text(r, "_hint", STYLE_MENU_CENTRE, 0, -250);

    // The room as it starts.
    TrofyRoom_Piece(r, "glas_bad", 160, 110, 3, 110, 120, 130);
    TrofyRoom_Piece(r, "table_1", 110, 50, 4, 120, 80, 50);
    TrofyRoom_Piece(r, "floor_bad", 800, 150, 1, 90, 70, 55);
    // The shop's furnishings.
    TrofyRoom_Piece(r, "floor", 800, 150, 1, 200, 140, 80);
    TrofyRoom_Piece(r, "glas", 160, 110, 3, 120, 190, 250);
    TrofyRoom_Piece(r, "wall_new", 800, 300, 1, 230, 210, 170);
    TrofyRoom_Piece(r, "new_panel_bar", 780, 16, 2, 210, 170, 60);
    TrofyRoom_Piece(r, "table_3", 120, 56, 4, 160, 40, 40);
    TrofyRoom_Piece(r, "floor_new", 800, 150, 1, 220, 220, 230);
    TrofyRoom_Piece(r, "chair", 40, 70, 5, 40, 150, 60);
    TrofyRoom_Piece(r, "servirovka", 80, 14, 6, 250, 250, 250);
    TrofyRoom_Piece(r, "bottles", 100, 40, 4, 130, 60, 160);
    TrofyRoom_Piece(r, "bar_new", 150, 110, 3, 40, 140, 140);
    TrofyRoom_Piece(r, "bra", 40, 40, 4, 255, 230, 60);
    TrofyRoom_Piece(r, "cover", 130, 18, 5, 240, 140, 180);
    TrofyRoom_Piece(r, "table_new", 150, 60, 4, 120, 60, 170);
    TrofyRoom_Piece(r, "fontain", 80, 90, 4, 60, 200, 230);
    TrofyRoom_Piece(r, "bottlesbar", 60, 110, 4, 200, 50, 150);
    TrofyRoom_Piece(r, "glasbar", 60, 110, 5, 150, 210, 255);
    TrofyRoom_Piece(r, "koffeeautomat", 60, 110, 6, 90, 55, 30);
    TrofyRoom_Piece(r, "chair_new", 44, 74, 5, 150, 220, 40);
    TrofyRoom_Piece(r, "baloons", 60, 80, 5, 255, 100, 40);
    // The won trophies.
    TrofyRoom_Piece(r, "clock", 50, 50, 4, 250, 250, 220);
    TrofyRoom_Piece(r, "tachka", 90, 50, 4, 130, 130, 40);
    TrofyRoom_Piece(r, "piano", 130, 80, 4, 30, 30, 30);
    TrofyRoom_Piece(r, "afrodita", 40, 120, 4, 240, 240, 245);

    // The icons, each numbered as the shop knows it, in its piece's colour.
    TrofyRoom_Icon(r, "icon_17", 200, 140, 80);
    TrofyRoom_Icon(r, "icon_19", 120, 190, 250);
    TrofyRoom_Icon(r, "icon_16", 230, 210, 170);
    TrofyRoom_Icon(r, "icon_20", 160, 40, 40);
    TrofyRoom_Icon(r, "icon_18", 220, 220, 230);
    TrofyRoom_Icon(r, "icon_8", 40, 150, 60);
    TrofyRoom_Icon(r, "icon_6", 250, 250, 250);
    TrofyRoom_Icon(r, "icon_14", 130, 60, 160);
    TrofyRoom_Icon(r, "icon_13", 40, 140, 140);
    TrofyRoom_Icon(r, "icon_7", 255, 230, 60);
    TrofyRoom_Icon(r, "icon_2", 240, 140, 180);
    TrofyRoom_Icon(r, "icon_9", 120, 60, 170);
    TrofyRoom_Icon(r, "icon_15", 110, 120, 130);
    TrofyRoom_Icon(r, "icon_11", 60, 200, 230);
    TrofyRoom_Icon(r, "icon_3", 200, 50, 150);
    TrofyRoom_Icon(r, "icon_4", 150, 210, 255);
    TrofyRoom_Icon(r, "icon_12", 90, 55, 30);
    TrofyRoom_Icon(r, "icon_5", 150, 220, 40);
    TrofyRoom_Icon(r, "icon_10", 255, 100, 40);

    // Badges on an icon's corner.
    r.CreateAnimationData("avalible");
    r.AddNamedPart("all", 0, 100, 0);
    r.CreateSpriteObjectData("lock");
    r.AddSpriteIDResource(SPR_TROFYROOM_LOCK, 100);
    r.AddHotspot(5000, 5000, 0, 100);
    r.AddOffset(20, -20, 0, 100);
    r.AddZoom(70, 70, 0, 100);
    r.AddLayer(1, 100);
    r.CreateAnimationData("sold");
    r.AddNamedPart("all", 0, 100, 0);
    r.CreateSpriteObjectData("star");
    r.AddSpriteIDResource(SPR_TROFYROOM_SOLD, 100);
    r.AddHotspot(5000, 5000, 0, 100);
    r.AddOffset(20, -20, 0, 100);
    r.AddLayer(2, 100);

    // The light behind the selected icon: fades in and stays, fades out.
    r.CreateAnimationData("lighting");
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_hide", 200, 400, 1);
    r.CreateSpriteObjectData("glow");
    r.AddSpriteIDResource(SPR_TROFYROOM_GLOW, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddZoom(160, 160, 0, 400);
    r.AddLayer(20, 400);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);

    TrofyRoom_Arrow(r, "arrow_left", SPR_TROFYROOM_ARROW_LEFT);
    TrofyRoom_Arrow(r, "arrow_right", SPR_TROFYROOM_ARROW_RIGHT);

    TrofyRoom_Trofi(r, "trofi_1", STYLE_TROFYROOM_TROFI_1);
    TrofyRoom_Trofi(r, "trofi_2", STYLE_TROFYROOM_TROFI_2);
    TrofyRoom_Trofi(r, "trofi_3", STYLE_TROFYROOM_TROFI_3);
    TrofyRoom_Trofi(r, "trofi_4", STYLE_TROFYROOM_TROFI_4);
}
