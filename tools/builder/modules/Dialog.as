// The story dialogs, "dialog.dialog_screen": the buttons "next", "skip" and
// "ok", the character places "_pers_place_left" and "_pers_place_right",
// the balloon place with the line "_text" over it, the phone, the border
// between two places and the two half-screen blenders. Beside it the
// characters (whose data names the screen's colour table knows), the
// balloons, the blender flash, the final pictures and the backgrounds of the
// story, each centred on its position with "_idle".

void Dialog_AddTextures(CResourceReader@ r)
{
    r.AddTexture("dialog.persons");  // 512 x 256: figures of 64 x 128
    r.AddTexture("dialog.backs");    // 512 x 512: places of 128 x 96
    r.AddTexture("dialog.pieces");   // 512 x 256: balloons, phone, border, finals
}

void Dialog_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("dialog.pers_lili", TEX_DIALOG_PERSONS, 0, 0, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_jo", TEX_DIALOG_PERSONS, 64, 0, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_andy", TEX_DIALOG_PERSONS, 128, 0, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_enrique", TEX_DIALOG_PERSONS, 192, 0, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_rakorshi", TEX_DIALOG_PERSONS, 256, 0, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_akira", TEX_DIALOG_PERSONS, 320, 0, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_vinsent", TEX_DIALOG_PERSONS, 384, 0, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_henry", TEX_DIALOG_PERSONS, 448, 0, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_henry_2", TEX_DIALOG_PERSONS, 0, 128, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_henry_3", TEX_DIALOG_PERSONS, 64, 128, 64, 128);
    r.AddHGESpriteInfo("dialog.pers_henry_4", TEX_DIALOG_PERSONS, 128, 128, 64, 128);
    r.AddHGESpriteInfo("dialog.last_baloon", TEX_DIALOG_PERSONS, 192, 128, 64, 128);

    r.AddHGESpriteInfo("dialog.trofy_dialog", TEX_DIALOG_BACKS, 0, 0, 128, 96);
    r.AddHGESpriteInfo("dialog.back_2", TEX_DIALOG_BACKS, 128, 0, 128, 96);
    r.AddHGESpriteInfo("dialog.back_3", TEX_DIALOG_BACKS, 256, 0, 128, 96);
    r.AddHGESpriteInfo("dialog.back_4", TEX_DIALOG_BACKS, 384, 0, 128, 96);
    r.AddHGESpriteInfo("dialog.back_5", TEX_DIALOG_BACKS, 0, 96, 128, 96);
    r.AddHGESpriteInfo("dialog.back_6", TEX_DIALOG_BACKS, 128, 96, 128, 96);
    r.AddHGESpriteInfo("dialog.back_7", TEX_DIALOG_BACKS, 256, 96, 128, 96);
    r.AddHGESpriteInfo("dialog.ded_back", TEX_DIALOG_BACKS, 384, 96, 128, 96);
    r.AddHGESpriteInfo("dialog.back_egipt", TEX_DIALOG_BACKS, 0, 192, 128, 96);
    r.AddHGESpriteInfo("dialog.back_tibet", TEX_DIALOG_BACKS, 128, 192, 128, 96);
    r.AddHGESpriteInfo("dialog.back_polus", TEX_DIALOG_BACKS, 256, 192, 128, 96);

    r.AddHGESpriteInfo("dialog.baloon", TEX_DIALOG_PIECES, 0, 0, 256, 80);
    r.AddHGESpriteInfo("dialog.baloon_tail", TEX_DIALOG_PIECES, 256, 0, 48, 48);
    r.AddHGESpriteInfo("dialog.baloon_2", TEX_DIALOG_PIECES, 0, 80, 256, 80);
    r.AddHGESpriteInfo("dialog.phone", TEX_DIALOG_PIECES, 304, 0, 64, 64);
    r.AddHGESpriteInfo("dialog.border", TEX_DIALOG_PIECES, 368, 0, 16, 128);
    r.AddHGESpriteInfo("dialog.white", TEX_DIALOG_PIECES, 384, 0, 32, 32);
    r.AddHGESpriteInfo("dialog.final_back", TEX_DIALOG_PIECES, 0, 160, 128, 96);
    r.AddHGESpriteInfo("dialog.final_screen", TEX_DIALOG_PIECES, 128, 160, 128, 96);
}

// A picture over the whole 800 x 600 screen, centred on its position.
void Dialog_Background(CResourceReader@ r, const string &in name, int sprite)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("picture");
    r.AddSpriteIDResource(sprite, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddZoom(625, 625, 0, 1000);
    r.AddLayer(0, 1000);
}

// An empty part of a picture or layout that hosts animations.
void Dialog_Place(CResourceReader@ r, const string &in name, int x, int y, int layer, int length)
{
    r.CreateSpriteObjectData(name);
    r.AddOffset(x, y, 0, length);
    r.AddLayer(layer, length);
}

// A character standing on its place: it fades in with "_show", blinks
// (a quick darkening) with "_blink" and fades out with "_hide".
void Dialog_Character(CResourceReader@ r, const string &in name, int sprite)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 400, 1);
    r.AddNamedPart("_blink", 400, 600, 1);
    r.AddNamedPart("_hide", 600, 1000, 1);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(sprite, 1000);
    r.AddHotspot(5000, 10000, 0, 1000);
    r.AddZoom(250, 250, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOpaque(0, 1, 400);
    r.AddOpaque(255, 0, 200);
    r.AddOpaque(255, 1, 400);
    r.AddOpaque(0, 0, 0);
    r.AddColor(255, 255, 255, 255, 0, 450);
    r.AddColor(255, 120, 120, 140, 0, 100);
    r.AddColor(255, 255, 255, 255, 0, 450);
}

// A balloon: its body and its tail, which the screen tints; "_hide_2" is
// the slower fade of a balloon whose speaker leaves.
void Dialog_Balloon(CResourceReader@ r, const string &in name, int body)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_hide", 200, 400, 1);
    r.AddNamedPart("_hide_2", 400, 800, 1);
    r.CreateSpriteObjectData("body");
    r.AddSpriteIDResource(body, 800);
    r.AddHotspot(5000, 5000, 0, 800);
    r.AddZoom(250, 200, 0, 800);
    r.AddLayer(1, 800);
    // Added colour: the screen's tint shows whatever the body is drawn in.
    r.AddBlendMode(1, 800);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);
    r.AddOpaque(255, 1, 400);
    r.AddOpaque(0, 0, 0);
    r.CreateSpriteObjectData("tail");
    r.AddSpriteIDResource(SPR_DIALOG_BALOON_TAIL, 800);
    r.AddHotspot(5000, 5000, 0, 800);
    r.AddOffset(-200, 90, 0, 800);
    r.AddRotate(180.0f, 0, 800);
    r.AddLayer(0, 800);
    r.AddBlendMode(1, 800);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);
    r.AddOpaque(255, 1, 400);
    r.AddOpaque(0, 0, 0);
}

// A picture that fades in with "_show" and out with "_hide".
void Dialog_Shown(CResourceReader@ r, const string &in name, int sprite, int zoomX, int zoomY, int layer)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_hide", 300, 600, 1);
    r.CreateSpriteObjectData("picture");
    r.AddSpriteIDResource(sprite, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddZoom(zoomX, zoomY, 0, 600);
    r.AddLayer(layer, 600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}

// A line of the final picture, in dark ink over its light star, fading with it.
void Dialog_Caption(CResourceReader@ r, const string &in name, int style, int y, int zoom)
{
    r.CreateTextSpriteObjectData(name);
    r.AddTextSpriteIDResource(style, 600);
    r.AddOffset(0, y, 0, 600);
    r.AddZoom(zoom, zoom, 0, 600);
    r.AddLayer(13, 600);
    r.AddBlendMode(2, 600);
    r.AddColor(255, 90, 35, 15, 0, 600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}

void Dialog_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("dialog.end", FONT_MAIN, 0, 0, 0x21, TEXT_DIALOG_END);
    r.AddTextInfo("dialog.thanks", FONT_MAIN, 0, 0, 0x21, TEXT_DIALOG_THANKS);
}

void Dialog_Fill(CResourceReader@ r)
{
    r.CreateModule("dialog");

    // ---- the layout ----
    r.CreateAnimationData("dialog_screen");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 1300, 0);
    r.AddNamedPart("_hide", 1300, 1600, 1);
    // A dark ground under the two halves' pictures (layer -5): while a
    // half fades in, or should a picture be missing, nothing of the screen
    // before shows through.
    r.CreateSpriteObjectData("ground");
    r.AddSpriteIDResource(SPR_DIALOG_WHITE, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    // A little past the screen: a picture's outermost pixels blend with
    // the transparent texture beside it.
    r.AddZoom(2550, 1920, 0, 1600);
    r.AddColor(255, 40, 30, 25, 0, 1600);
    r.AddLayer(-10, 1600);
    // The buttons stand over the pictures, the characters and the final
    // pictures, and under the blender's flash.
    SamplerPart(r, "_item_skip", "button", -300, 265);
    r.AddLayer(35, 1600);
    SamplerPart(r, "_item_ok", "button", 160, 265);
    r.AddLayer(35, 1600);
    SamplerPart(r, "_item_next", "button", 300, 265);
    r.AddLayer(35, 1600);
    Dialog_Place(r, "_pers_place_left", -220, 230, 10, 1600);
    Dialog_Place(r, "_pers_place_right", 220, 230, 10, 1600);
    Dialog_Place(r, "_baloon_place", 0, -190, 20, 1600);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONTROLS_LABEL, 1600);
    r.AddOffset(0, -200, 0, 1600);
    r.AddLayer(30, 1600);
    r.AddBlendMode(2, 1600);
    r.AddColor(255, 30, 25, 20, 0, 1600);
    Dialog_Place(r, "_phone", 0, 40, 25, 1600);
    r.AddSubstAnimation("dialog", "phone");
    Dialog_Place(r, "_border", 0, 0, 5, 1600);
    r.AddSubstAnimation("dialog", "border");
    Dialog_Place(r, "_left_blender", -200, 0, 4, 1600);
    r.AddSubstAnimation("dialog", "half_blender");
    Dialog_Place(r, "_right_blender", 200, 0, 4, 1600);
    r.AddSubstAnimation("dialog", "half_blender");

    // The phone rings for as long as the step lasts; every ring ends faded
    // out, so a phone stopped on its last frame is gone.
    r.CreateAnimationData("phone");
    r.AddNamedPart("_show", 0, 1000, 0);
    r.AddNamedPart("_hide", 1000, 1300, 1);
    r.CreateSpriteObjectData("picture");
    r.AddSpriteIDResource(SPR_DIALOG_PHONE, 1300);
    r.AddHotspot(5000, 5000, 0, 1300);
    r.AddZoom(200, 200, 0, 1300);
    r.AddLayer(1, 1300);
    r.AddRotate(-12.0f, 1, 100);
    r.AddRotate(12.0f, 1, 100);
    r.AddRotate(-12.0f, 1, 100);
    r.AddRotate(12.0f, 1, 100);
    r.AddRotate(0.0f, 0, 900);
    r.AddOpaque(255, 0, 850);
    r.AddOpaque(255, 1, 150);
    r.AddOpaque(0, 0, 300);

    Dialog_Shown(r, "border", SPR_DIALOG_BORDER, 100, 470, 1);
    Dialog_Shown(r, "half_blender", SPR_DIALOG_WHITE, 1250, 1875, 1);

    // The flash that blends one scene into the next.
    r.CreateAnimationData("blender_2");
    r.AddNamedPart("all", 0, 800, 1);
    r.CreateSpriteObjectData("flash");
    r.AddSpriteIDResource(SPR_DIALOG_WHITE, 800);
    r.AddHotspot(5000, 5000, 0, 800);
    r.AddZoom(2500, 1875, 0, 800);
    r.AddLayer(40, 800);
    r.AddOpaque(0, 1, 400);
    r.AddOpaque(255, 1, 400);
    r.AddOpaque(0, 0, 0);

    Dialog_Balloon(r, "dialog_baloon", SPR_DIALOG_BALOON);
    Dialog_Balloon(r, "dialog_baloon_2", SPR_DIALOG_BALOON_2);
    // Past the screen's edges, as the ground is.
    Dialog_Shown(r, "final_back", SPR_DIALOG_FINAL_BACK, 632, 632, 12);
    Dialog_Shown(r, "final_screen", SPR_DIALOG_FINAL_SCREEN, 625, 625, 12);
    Dialog_Caption(r, "end", STYLE_DIALOG_END, -30, 250);
    Dialog_Caption(r, "thanks", STYLE_DIALOG_THANKS, 50, 100);

    // ---- the characters ----
    Dialog_Character(r, "pers_lili", SPR_DIALOG_PERS_LILI);
    Dialog_Character(r, "pers_jo", SPR_DIALOG_PERS_JO);
    Dialog_Character(r, "pers_andy", SPR_DIALOG_PERS_ANDY);
    Dialog_Character(r, "pers_enrique", SPR_DIALOG_PERS_ENRIQUE);
    Dialog_Character(r, "pers_rakorshi", SPR_DIALOG_PERS_RAKORSHI);
    Dialog_Character(r, "pers_akira", SPR_DIALOG_PERS_AKIRA);
    Dialog_Character(r, "pers_vinsent", SPR_DIALOG_PERS_VINSENT);
    Dialog_Character(r, "pers_henry", SPR_DIALOG_PERS_HENRY);
    Dialog_Character(r, "pers_henry_2", SPR_DIALOG_PERS_HENRY_2);
    Dialog_Character(r, "pers_henry_3", SPR_DIALOG_PERS_HENRY_3);
    Dialog_Character(r, "pers_henry_4", SPR_DIALOG_PERS_HENRY_4);
    Dialog_Character(r, "last_baloon", SPR_DIALOG_LAST_BALOON);

    // ---- the far ends of the phone calls ----
    Dialog_Background(r, "ded_back", SPR_DIALOG_DED_BACK);
    Dialog_Background(r, "back_tibet", SPR_DIALOG_BACK_TIBET);
    Dialog_Background(r, "back_egipt", SPR_DIALOG_BACK_EGIPT);
    Dialog_Background(r, "back_polus", SPR_DIALOG_BACK_POLUS);

    // ---- the restaurants of the stages after the first ----
    r.CreateModule("back_2");
    Dialog_Background(r, "background", SPR_DIALOG_BACK_2);
    r.CreateModule("back_3");
    Dialog_Background(r, "background", SPR_DIALOG_BACK_3);
    r.CreateModule("back_4");
    Dialog_Background(r, "bsckground", SPR_DIALOG_BACK_4);
    r.CreateModule("back_5");
    Dialog_Background(r, "background", SPR_DIALOG_BACK_5);
    r.CreateModule("back_6");
    Dialog_Background(r, "background", SPR_DIALOG_BACK_6);
    r.CreateModule("back_7");
    Dialog_Background(r, "background", SPR_DIALOG_BACK_7);

    // ---- the trophy room, with a place for every furnishing ----
    r.CreateModule("trofyroom");
    Dialog_Background(r, "trofy_dialog", SPR_DIALOG_TROFY_DIALOG);
    Dialog_Place(r, "_wall", 0, -120, 1, 1000);
    Dialog_Place(r, "_new_panel_bar", 0, -200, 2, 1000);
    Dialog_Place(r, "_glas", -250, -150, 3, 1000);
    Dialog_Place(r, "_clock", 250, -180, 3, 1000);
    Dialog_Place(r, "_cover", 0, -60, 3, 1000);
    Dialog_Place(r, "_floor", 0, 220, 1, 1000);
    Dialog_Place(r, "_bar", 250, 60, 4, 1000);
    Dialog_Place(r, "_bottles", 250, -20, 5, 1000);
    Dialog_Place(r, "_automat", -300, 60, 4, 1000);
    Dialog_Place(r, "_table", 0, 120, 6, 1000);
    Dialog_Place(r, "_chair", -120, 150, 7, 1000);
    Dialog_Place(r, "_fontain", -150, 40, 5, 1000);
    Dialog_Place(r, "_tachka", 320, 200, 6, 1000);
    Dialog_Place(r, "_piano", -320, 180, 6, 1000);
    Dialog_Place(r, "_afrodita", 150, 40, 5, 1000);
}
