// The pieces every menu screen is built of, in the module "menu": buttons
// in two sizes, the list box with its rows and scroll slider, and the edit
// field with its cursor. Screens host them in their layout's "_item_" parts.

void Menu_AddTextures(CResourceReader@ r)
{
    r.AddTexture("menu.background");     // 512 x 512, stretched over the screen
    r.AddTexture("menu.panel");          // 512 x 512, zoomed to each panel's size
    r.AddTexture("menu.buttons");        // 256 x 512: large faces, then small ones
    r.AddTexture("menu.boxes");          // 512 x 512: list, field, row, cursor, slider, veil
}

void Menu_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("menu.background", TEX_MENU_BACKGROUND, 0, 0, 512, 512);
    r.AddHGESpriteInfo("menu.panel", TEX_MENU_PANEL, 0, 0, 512, 512);
    r.AddHGESpriteInfo("menu.button_up", TEX_MENU_BUTTONS, 8, 0, 240, 52);
    r.AddHGESpriteInfo("menu.button_over", TEX_MENU_BUTTONS, 8, 64, 240, 52);
    r.AddHGESpriteInfo("menu.button_down", TEX_MENU_BUTTONS, 8, 128, 240, 52);
    r.AddHGESpriteInfo("menu.button_disabled", TEX_MENU_BUTTONS, 8, 192, 240, 52);
    r.AddHGESpriteInfo("menu.small_up", TEX_MENU_BUTTONS, 48, 256, 160, 44);
    r.AddHGESpriteInfo("menu.small_over", TEX_MENU_BUTTONS, 48, 320, 160, 44);
    r.AddHGESpriteInfo("menu.small_down", TEX_MENU_BUTTONS, 48, 384, 160, 44);
    r.AddHGESpriteInfo("menu.small_disabled", TEX_MENU_BUTTONS, 48, 448, 160, 44);
    r.AddHGESpriteInfo("menu.list", TEX_MENU_BOXES, 0, 0, 320, 240);
    r.AddHGESpriteInfo("menu.edit", TEX_MENU_BOXES, 0, 256, 320, 48);
    r.AddHGESpriteInfo("menu.row", TEX_MENU_BOXES, 2, 322, 300, 32);
    r.AddHGESpriteInfo("menu.cursor", TEX_MENU_BOXES, 328, 256, 4, 30);
    r.AddHGESpriteInfo("menu.track", TEX_MENU_BOXES, 344, 0, 16, 240);
    r.AddHGESpriteInfo("menu.knob", TEX_MENU_BOXES, 369, 1, 26, 26);
    r.AddHGESpriteInfo("menu.veil", TEX_MENU_BOXES, 424, 280, 16, 16);
    r.AddHGESpriteInfo("menu.name_frame", TEX_MENU_BOXES, 0, 368, 174, 48);
    r.AddHGESpriteInfo("menu.name_edit", TEX_MENU_BOXES, 12, 372, 150, 40);
}

void Menu_AddTextStyles(CResourceReader@ r)
{
    // Both start at their position's top: a line is about 26 pixels high.
    r.AddTextInfo("menu.centre", FONT_MAIN, 0, 0, 0x21, TEXT_MENU_BLANK);
    r.AddTextInfo("menu.left", FONT_MAIN, 0, 0, 0x20, TEXT_MENU_BLANK);
}

// A button face that shows the look of each part, with its text on it.
// Parts lie 200 ms apart, each face key 200 ms long, so a part's last frame
// is still its own face.
void Menu_ButtonLooks(CResourceReader@ r)
{
    r.AddNamedPart("_up", 0, 100, 0);
    r.AddNamedPart("_over", 200, 300, 0);
    r.AddNamedPart("_leave", 400, 500, 0);
    r.AddNamedPart("_down", 600, 700, 0);
    r.AddNamedPart("_disabled", 800, 900, 0);
}

void Menu_ButtonText(CResourceReader@ r)
{
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_MENU_CENTRE, 1000);
    r.AddOffset(0, -14, 0, 1000);
    r.AddLayer(1, 1000);
    // Greyed while disabled.
    r.AddBlendMode(2, 1000);
    r.AddColor(255, 255, 250, 230, 0, 800);
    r.AddColor(255, 180, 176, 170, 0, 200);
}

void Menu_Fill(CResourceReader@ r)
{
    r.CreateModule("menu");

    r.CreateAnimationData("button");
    Menu_ButtonLooks(r);
    r.CreateSpriteObjectData("face");
    r.AddSpriteIDResource(SPR_MENU_BUTTON_UP, 200);
    r.AddSpriteIDResource(SPR_MENU_BUTTON_OVER, 200);
    r.AddSpriteIDResource(SPR_MENU_BUTTON_UP, 200);
    r.AddSpriteIDResource(SPR_MENU_BUTTON_DOWN, 200);
    r.AddSpriteIDResource(SPR_MENU_BUTTON_DISABLED, 200);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(0, 1000);
    Menu_ButtonText(r);

    r.CreateAnimationData("small_button");
    Menu_ButtonLooks(r);
    r.CreateSpriteObjectData("face");
    r.AddSpriteIDResource(SPR_MENU_SMALL_UP, 200);
    r.AddSpriteIDResource(SPR_MENU_SMALL_OVER, 200);
    r.AddSpriteIDResource(SPR_MENU_SMALL_UP, 200);
    r.AddSpriteIDResource(SPR_MENU_SMALL_DOWN, 200);
    r.AddSpriteIDResource(SPR_MENU_SMALL_DISABLED, 200);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(0, 1000);
    Menu_ButtonText(r);

    // One row of the list: its text, on a marker while selected.
    r.CreateAnimationData("row");
    r.AddNamedPart("_unselected", 0, 100, 0);
    r.AddNamedPart("_selected", 200, 300, 0);
    r.CreateSpriteObjectData("marker");
    r.AddSpriteIDResource(SPR_MENU_ROW, 400);
    r.AddHotspot(0, 5000, 0, 400);
    r.AddOffset(-150, 0, 0, 400);
    r.AddLayer(0, 400);
    r.AddOpaque(0, 0, 200);
    r.AddOpaque(255, 0, 200);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_MENU_LEFT, 400);
    r.AddOffset(-138, -14, 0, 400);
    r.AddLayer(1, 400);
    r.AddBlendMode(2, 400);
    r.AddColor(255, 70, 40, 20, 0, 400);

    // Six rows of 40 pixels filling the 320 x 240 box; a click picks the
    // row by its place in the box.
    r.CreateAnimationData("list");
    r.AddNamedPart("_enabled", 0, 100, 0);
    r.AddNamedPart("_disabled", 200, 300, 0);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_MENU_LIST, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddLayer(0, 400);
    r.CreateSpriteObjectData("_text_1");
    r.AddOffset(0, -100, 0, 400);
    r.AddLayer(1, 400);
    r.AddSubstAnimation("menu", "row");
    r.CreateSpriteObjectData("_text_2");
    r.AddOffset(0, -60, 0, 400);
    r.AddLayer(1, 400);
    r.AddSubstAnimation("menu", "row");
    r.CreateSpriteObjectData("_text_3");
    r.AddOffset(0, -20, 0, 400);
    r.AddLayer(1, 400);
    r.AddSubstAnimation("menu", "row");
    r.CreateSpriteObjectData("_text_4");
    r.AddOffset(0, 20, 0, 400);
    r.AddLayer(1, 400);
    r.AddSubstAnimation("menu", "row");
    r.CreateSpriteObjectData("_text_5");
    r.AddOffset(0, 60, 0, 400);
    r.AddLayer(1, 400);
    r.AddSubstAnimation("menu", "row");
    r.CreateSpriteObjectData("_text_6");
    r.AddOffset(0, 100, 0, 400);
    r.AddLayer(1, 400);
    r.AddSubstAnimation("menu", "row");

    r.CreateAnimationData("knob");
    r.AddNamedPart("_idle", 0, 100, 0);
    r.AddNamedPart("_down", 200, 300, 0);
    r.CreateSpriteObjectData("knob");
    r.AddSpriteIDResource(SPR_MENU_KNOB, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddLayer(1, 400);

    // A vertical track of 240 pixels from its top; the knob moves 212
    // pixels down it through the part "all".
    r.CreateAnimationData("vslider");
    r.AddNamedPart("all", 0, 101, 1);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_MENU_TRACK, 1000);
    r.AddHotspot(5000, 0, 0, 1000);
    r.AddOffset(0, -14, 0, 1000);
    r.AddLayer(0, 1000);
    r.CreateSpriteObjectData("_cursor");
    r.AddOffset(0, 0, 1, 100);
    r.AddOffset(0, 212, 0, 1000);
    r.AddSubstAnimation("menu", "knob");

    r.CreateAnimationData("cursor");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("bar");
    r.AddSpriteIDResource(SPR_MENU_CURSOR, 1000);
    r.AddHotspot(0, 5000, 0, 1000);
    r.AddLayer(2, 1000);
    r.AddOpaque(255, 0, 600);
    r.AddOpaque(0, 0, 400);

    // The one-line field, 320 x 48; its text starts 10 pixels in.
    Menu_Edit(r, "edit", SPR_MENU_EDIT, -150);
    // The field for a player's name. A field takes only the text that fits
    // its clickable part, here the paper inside the frame, from its left
    // edge; a name that fits it fits the title's player button too.
    Menu_Edit(r, "name_edit", SPR_MENU_NAME_EDIT, -73);
    r.CreateSpriteObjectData("frame");
    r.AddSpriteIDResource(SPR_MENU_NAME_FRAME, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddLayer(-1, 400);
}

// A one-line field centred on its part, its text and cursor starting at
// `left`.
void Menu_Edit(CResourceReader@ r, const string &in name, int sprite, int left)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_enabled", 0, 100, 0);
    r.AddNamedPart("_disabled", 200, 300, 0);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(sprite, 400);
    r.AddHotspot(5000, 5000, 0, 400);
    r.AddLayer(0, 400);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_MENU_LEFT, 400);
    r.AddOffset(left, -14, 0, 400);
    r.AddLayer(1, 400);
    r.AddBlendMode(2, 400);
    r.AddColor(255, 70, 40, 20, 0, 400);
    r.CreateSpriteObjectData("_item_cursor");
    r.AddOffset(left + 1, 0, 0, 400);
    r.AddLayer(0, 400);
    r.AddSubstAnimation("menu", "cursor");
}
