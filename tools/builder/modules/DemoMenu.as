// The demo's menu "demo_menu.screen": a panel with the game's title, the
// player's name, the buttons "players", "new_player" and "quit", and a hint
// line.

void DemoMenu_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("demo_menu.title", FONT_MAIN, 0, 0, 0x21, TEXT_TITLE_DEMO_MENU);
}

void DemoMenu_Fade(CResourceReader@ r)
{
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 100);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);
}

void DemoMenu_Button(CResourceReader@ r, int y)
{
    r.AddOffset(0, y, 0, 700);
    r.AddLayer(20, 700);
    DemoMenu_Fade(r);
    r.AddSubstAnimation("menu", "button");
}

void DemoMenu_Fill(CResourceReader@ r)
{
    r.CreateModule("demo_menu");

    r.CreateAnimationData("screen");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 400, 0);
    r.AddNamedPart("_hide", 400, 700, 1);

    r.CreateSpriteObjectData("background");
    r.AddSpriteIDResource(SPR_MENU_BACKGROUND, 700);
    r.AddHotspot(5000, 5000, 0, 700);
    r.AddZoom(157, 118, 0, 700);
    r.AddLayer(0, 700);

    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_MENU_PANEL, 700);
    r.AddHotspot(5000, 5000, 0, 700);
    r.AddZoom(86, 82, 0, 700);
    r.AddLayer(10, 700);
    DemoMenu_Fade(r);

    r.CreateTextSpriteObjectData("title");
    r.AddTextSpriteIDResource(STYLE_DEMO_MENU_TITLE, 700);
    r.AddOffset(0, -186, 0, 700);
    r.AddLayer(11, 700);
    DemoMenu_Fade(r);

    // Who plays; the screen writes it.
    r.CreateTextSpriteObjectData("_player");
    r.AddTextSpriteIDResource(STYLE_MENU_CENTRE, 700);
    r.AddOffset(0, -140, 0, 700);
    r.AddLayer(11, 700);
    r.AddBlendMode(2, 700);
    r.AddColor(255, 255, 220, 140, 0, 700);
    DemoMenu_Fade(r);

    r.CreateSpriteObjectData("_item_players");
    DemoMenu_Button(r, -60);
    r.CreateSpriteObjectData("_item_new_player");
    DemoMenu_Button(r, 10);
    r.CreateSpriteObjectData("_item_quit");
    DemoMenu_Button(r, 80);

    r.CreateTextSpriteObjectData("_hint");
    r.AddTextSpriteIDResource(STYLE_MENU_CENTRE, 700);
    r.AddOffset(0, 136, 0, 700);
    r.AddLayer(20, 700);
    DemoMenu_Fade(r);
}
