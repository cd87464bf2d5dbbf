// The yes/no question: a panel with up to three lines of the phrase and the
// answers "yes" and "no", which fades in, waits and fades out.

void ConfirmScreen_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("confirm.phrase", FONT_MAIN, 0, 2, 0x21, TEXT_CONFIRM_PHRASE);
    r.AddTextInfo("confirm.answer", FONT_MAIN, 0, 2, 0x21, TEXT_CONFIRM_ANSWER);
}

void ConfirmScreen_Fill(CResourceReader@ r)
{
    r.CreateModule("main_menu");

    r.CreateAnimationData("confirm_screen");
    r.AddNamedPart("_show", 0, 300, 1);
    r.AddNamedPart("_idle", 300, 1300, 0);
    r.AddNamedPart("_hide", 1300, 1600, 1);

    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_PANEL, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(40, 1600);
    r.AddZoom(140, 140, 0, 1600);
    r.AddOpaque(0, 1, 300);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 300);
    r.AddOpaque(0, 0, 0);

    // The phrase, one line each; a line without text is hidden.
    r.CreateTextSpriteObjectData("_phrase_1");
    r.AddTextSpriteIDResource(STYLE_CONFIRM_PHRASE, 1600);
    r.AddLayer(41, 1600);
    r.AddOffset(0, -62, 0, 1600);
    r.CreateTextSpriteObjectData("_phrase_2");
    r.AddTextSpriteIDResource(STYLE_CONFIRM_PHRASE, 1600);
    r.AddLayer(41, 1600);
    r.AddOffset(0, -38, 0, 1600);
    r.CreateTextSpriteObjectData("_phrase_3");
    r.AddTextSpriteIDResource(STYLE_CONFIRM_PHRASE, 1600);
    r.AddLayer(41, 1600);
    r.AddOffset(0, -14, 0, 1600);

    // The answers: buttons bound to these parts by name.
    r.CreateSpriteObjectData("_item_yes");
    r.AddOffset(-70, 40, 0, 1600);
    r.AddLayer(42, 1600);
    r.AddSubstAnimation("main_menu", "confirm_button");
    r.CreateSpriteObjectData("_item_no");
    r.AddOffset(70, 40, 0, 1600);
    r.AddLayer(42, 1600);
    r.AddSubstAnimation("main_menu", "confirm_button");

    // A button's looks; its face is where it is clicked.
    r.CreateAnimationData("confirm_button");
    r.AddNamedPart("_up", 0, 100, 0);
    r.AddNamedPart("_over", 100, 200, 0);
    r.AddNamedPart("_leave", 200, 300, 0);
    r.AddNamedPart("_down", 300, 400, 0);
    r.AddNamedPart("_disabled", 400, 500, 0);
    r.CreateSpriteObjectData("_button_rect");
    r.AddSpriteIDResource(SPR_INTERFACES_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_INTERFACES_BUTTON_OVER, 100);
    r.AddSpriteIDResource(SPR_INTERFACES_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_INTERFACES_BUTTON_OVER, 100);
    r.AddSpriteIDResource(SPR_INTERFACES_BUTTON_UP, 100);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(43, 500);
    r.AddZoom(100, 100, 0, 300);
    r.AddZoom(94, 94, 0, 100);
    r.AddZoom(100, 100, 0, 100);
    r.AddOpaque(255, 0, 400);
    r.AddOpaque(128, 0, 100);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_CONFIRM_ANSWER, 500);
    r.AddLayer(44, 500);
}
