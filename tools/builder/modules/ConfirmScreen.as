// The yes/no popup "main_menu.confirm_screen", drawn over the screen that
// asks: a veil, a panel with up to three lines of the question, and the
// buttons "yes" and "no". It shares the scene of whatever asks, a level
// or another popup, so it lies above every layer they use.

const int ConfirmScreen_Layer = 39100;

// Fades in over "_show", stays through "_idle", fades out over "_hide".
void ConfirmScreen_Fade(CResourceReader@ r)
{
    r.AddOpaque(0, 1, 250);
    r.AddOpaque(255, 0, 100);
    r.AddOpaque(255, 1, 250);
    r.AddOpaque(0, 0, 0);
}

void ConfirmScreen_Line(CResourceReader@ r, int y)
{
    r.AddTextSpriteIDResource(STYLE_MENU_CENTRE, 600);
    r.AddOffset(0, y, 0, 600);
    r.AddLayer(ConfirmScreen_Layer + 2, 600);
    ConfirmScreen_Fade(r);
}

void ConfirmScreen_Fill(CResourceReader@ r)
{
    r.CreateModule("main_menu");

    r.CreateAnimationData("confirm_screen");
    r.AddNamedPart("_show", 0, 250, 1);
    r.AddNamedPart("_idle", 250, 350, 0);
    r.AddNamedPart("_hide", 350, 600, 1);

    r.CreateSpriteObjectData("veil");
    r.AddSpriteIDResource(SPR_MENU_VEIL, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddZoom(5100, 3850, 0, 600);
    r.AddLayer(ConfirmScreen_Layer, 600);
    ConfirmScreen_Fade(r);

    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_MENU_PANEL, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddZoom(110, 50, 0, 600);
    r.AddLayer(ConfirmScreen_Layer + 1, 600);
    ConfirmScreen_Fade(r);

    r.CreateTextSpriteObjectData("_phrase_1");
    ConfirmScreen_Line(r, -90);
    r.CreateTextSpriteObjectData("_phrase_2");
    ConfirmScreen_Line(r, -58);
    r.CreateTextSpriteObjectData("_phrase_3");
    ConfirmScreen_Line(r, -26);

    r.CreateSpriteObjectData("_item_yes");
    r.AddOffset(-130, 60, 0, 600);
    r.AddLayer(ConfirmScreen_Layer + 3, 600);
    ConfirmScreen_Fade(r);
    r.AddSubstAnimation("menu", "button");

    r.CreateSpriteObjectData("_item_no");
    r.AddOffset(130, 60, 0, 600);
    r.AddLayer(ConfirmScreen_Layer + 3, 600);
    ConfirmScreen_Fade(r);
    r.AddSubstAnimation("menu", "button");
}
