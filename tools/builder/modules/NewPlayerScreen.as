// The name-entry popups "main_menu.newplayer_screen", drawn over the player
// list, and "main_menu.newplayer_1_screen", drawn over the title for the
// first player: a veil, a panel with its question, the field "edit" and the
// buttons "ok" and "cancel". It lies over the player list and the title
// in their scene.

const int NewPlayerScreen_Layer = 34100;

void NewPlayerScreen_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("main_menu.newplayer_title", FONT_MAIN, 0, 0, 0x21, TEXT_TITLE_NEW_PLAYER_MENU);
}

void NewPlayerScreen_Fade(CResourceReader@ r)
{
    r.AddOpaque(0, 1, 250);
    r.AddOpaque(255, 0, 100);
    r.AddOpaque(255, 1, 250);
    r.AddOpaque(0, 0, 0);
}

void NewPlayerScreen_Fill(CResourceReader@ r)
{
    r.CreateModule("main_menu");
    NewPlayerScreen_Layout(r, "newplayer_screen");
    NewPlayerScreen_Layout(r, "newplayer_1_screen");
}

void NewPlayerScreen_Layout(CResourceReader@ r, const string &in name)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 250, 1);
    r.AddNamedPart("_idle", 250, 350, 0);
    r.AddNamedPart("_hide", 350, 600, 1);

    r.CreateSpriteObjectData("veil");
    r.AddSpriteIDResource(SPR_MENU_VEIL, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddZoom(5100, 3850, 0, 600);
    r.AddLayer(NewPlayerScreen_Layer, 600);
    NewPlayerScreen_Fade(r);

    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_MENU_PANEL, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddZoom(110, 54, 0, 600);
    r.AddLayer(NewPlayerScreen_Layer + 1, 600);
    NewPlayerScreen_Fade(r);

    r.CreateTextSpriteObjectData("title");
    r.AddTextSpriteIDResource(STYLE_MAIN_MENU_NEWPLAYER_TITLE, 600);
    r.AddOffset(0, -110, 0, 600);
    r.AddLayer(NewPlayerScreen_Layer + 2, 600);
    NewPlayerScreen_Fade(r);

    // Its frame lies one layer below it, above the panel.
    r.CreateSpriteObjectData("_item_edit");
    r.AddOffset(0, -30, 0, 600);
    r.AddLayer(NewPlayerScreen_Layer + 4, 600);
    NewPlayerScreen_Fade(r);
    r.AddSubstAnimation("menu", "name_edit");

    r.CreateSpriteObjectData("_item_ok");
    r.AddOffset(-130, 60, 0, 600);
    r.AddLayer(NewPlayerScreen_Layer + 3, 600);
    NewPlayerScreen_Fade(r);
    r.AddSubstAnimation("menu", "button");

    r.CreateSpriteObjectData("_item_cancel");
    r.AddOffset(130, 60, 0, 600);
    r.AddLayer(NewPlayerScreen_Layer + 3, 600);
    NewPlayerScreen_Fade(r);
    r.AddSubstAnimation("menu", "button");
}
