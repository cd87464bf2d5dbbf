// The player list "main_menu.changeplayer_screen": on the menu background,
// a panel whose title the screen writes, the list box "listbox" with its
// scroll slider, the buttons "new", "remove" and "ok", and a hint line. It
// opens over the title in the title's scene, so it lies above the title's
// layers, under the name entry and the messages opened over it.

const int ChangePlayerScreen_Layer = 30100;

void ChangePlayerScreen_Fade(CResourceReader@ r)
{
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 100);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}

void ChangePlayerScreen_Button(CResourceReader@ r, int x)
{
    r.AddOffset(x, 140, 0, 700);
    r.AddLayer(ChangePlayerScreen_Layer + 30, 700);
    ChangePlayerScreen_Fade(r);
    r.AddSubstAnimation("menu", "small_button");
}

void ChangePlayerScreen_Fill(CResourceReader@ r)
{
    r.CreateModule("main_menu");

    // The panel, with the title that the screen fills in.
    r.CreateAnimationData("changeplayer_panel");
    r.AddNamedPart("_idle", 0, 100, 0);
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_MENU_PANEL, 100);
    r.AddHotspot(5000, 5000, 0, 100);
    r.AddZoom(117, 94, 0, 100);
    r.AddLayer(0, 100);
    r.CreateTextSpriteObjectData("_title");
    r.AddTextSpriteIDResource(STYLE_MENU_CENTRE, 100);
    r.AddOffset(0, -216, 0, 100);
    r.AddLayer(1, 100);

    r.CreateAnimationData("changeplayer_screen");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 400, 0);
    r.AddNamedPart("_hide", 400, 700, 1);

    // First, so that the title is found in it.
    r.CreateSpriteObjectData("frame");
    r.AddLayer(ChangePlayerScreen_Layer + 10, 700);
    ChangePlayerScreen_Fade(r);
    r.AddSubstAnimation("main_menu", "changeplayer_panel");

    r.CreateSpriteObjectData("background");
    r.AddSpriteIDResource(SPR_MENU_BACKGROUND, 700);
    r.AddHotspot(5000, 5000, 0, 700);
    r.AddZoom(157, 118, 0, 700);
    r.AddLayer(ChangePlayerScreen_Layer, 700);

    r.CreateSpriteObjectData("_item_listbox");
    r.AddOffset(-40, -40, 0, 700);
    r.AddLayer(ChangePlayerScreen_Layer + 20, 700);
    ChangePlayerScreen_Fade(r);
    r.AddSubstAnimation("menu", "list");

    r.CreateSpriteObjectData("_item_listbox_slider");
    r.AddOffset(140, -146, 0, 700);
    r.AddLayer(ChangePlayerScreen_Layer + 20, 700);
    ChangePlayerScreen_Fade(r);
    r.AddSubstAnimation("menu", "vslider");

    r.CreateSpriteObjectData("_item_new");
    ChangePlayerScreen_Button(r, -180);
    r.CreateSpriteObjectData("_item_remove");
    ChangePlayerScreen_Button(r, 0);
    r.CreateSpriteObjectData("_item_ok");
    ChangePlayerScreen_Button(r, 180);

    r.CreateTextSpriteObjectData("_hint");
    r.AddTextSpriteIDResource(STYLE_MENU_CENTRE, 700);
    r.AddOffset(0, 180, 0, 700);
    r.AddLayer(ChangePlayerScreen_Layer + 30, 700);
    ChangePlayerScreen_Fade(r);
}
