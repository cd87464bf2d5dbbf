// The tutorial hints "tutorials.tutorial_1" to "_18", laid over the screen
// that shows them: a panel with the hint's text and the button "back". A
// device hint's layout is placed on its device, so its panel stands above
// the layout's origin; the others stand at the top of the screen.

void TutorialHints_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("tutorials.hint_1", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_1);
    r.AddTextInfo("tutorials.hint_2", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_2);
    r.AddTextInfo("tutorials.hint_3", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_3);
    r.AddTextInfo("tutorials.hint_4", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_4);
    r.AddTextInfo("tutorials.hint_5", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_5);
    r.AddTextInfo("tutorials.hint_6", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_6);
    r.AddTextInfo("tutorials.hint_7", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_7);
    r.AddTextInfo("tutorials.hint_8", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_8);
    r.AddTextInfo("tutorials.hint_9", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_9);
    r.AddTextInfo("tutorials.hint_10", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_10);
    r.AddTextInfo("tutorials.hint_11", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_11);
    r.AddTextInfo("tutorials.hint_12", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_12);
    r.AddTextInfo("tutorials.hint_13", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_13);
    r.AddTextInfo("tutorials.hint_14", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_14);
    r.AddTextInfo("tutorials.hint_15", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_15);
    r.AddTextInfo("tutorials.hint_16", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_16);
    r.AddTextInfo("tutorials.hint_17", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_17);
    r.AddTextInfo("tutorials.hint_18", FONT_MAIN, 0, 0, 0x21, TEXT_TUTORIAL_HINT_18);
}

void TutorialHints_Fade(CResourceReader@ r)
{
    r.AddOpaque(0, 1, 250);
    r.AddOpaque(255, 0, 100);
    r.AddOpaque(255, 1, 250);
    r.AddOpaque(0, 0, 0);
}

// A hint is an overlay of the level or map it opens over: above every
// object, the heroine and the cards, below the popups of any screen.
void TutorialHints_Hint(CResourceReader@ r, const string &in name, int style, int y)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("_show", 0, 250, 1);
    r.AddNamedPart("_idle", 250, 350, 0);
    r.AddNamedPart("_hide", 350, 600, 1);
    // The panel is drawn twice: its picture lets a little of the level
    // through, which two layers of it no longer do.
    r.CreateSpriteObjectData("backing");
    r.AddSpriteIDResource(SPR_MENU_PANEL, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddOffset(0, y, 0, 600);
    r.AddZoom(92, 34, 0, 600);
    r.AddLayer(20999, 600);
    TutorialHints_Fade(r);
    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_MENU_PANEL, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddOffset(0, y, 0, 600);
    r.AddZoom(92, 34, 0, 600);
    r.AddLayer(21000, 600);
    TutorialHints_Fade(r);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(style, 600);
    r.AddOffset(0, y - 62, 0, 600);
    r.AddZoom(85, 85, 0, 600);
    r.AddLayer(21001, 600);
    TutorialHints_Fade(r);
    r.CreateSpriteObjectData("_item_back");
    r.AddOffset(0, y + 48, 0, 600);
    r.AddLayer(21002, 600);
    TutorialHints_Fade(r);
    r.AddSubstAnimation("menu", "small_button");
}

void TutorialHints_Fill(CResourceReader@ r)
{
    r.CreateModule("tutorials");
    TutorialHints_Hint(r, "tutorial_1", STYLE_TUTORIALS_HINT_1, -200);
    TutorialHints_Hint(r, "tutorial_2", STYLE_TUTORIALS_HINT_2, -200);
    TutorialHints_Hint(r, "tutorial_3", STYLE_TUTORIALS_HINT_3, -140);
    TutorialHints_Hint(r, "tutorial_4", STYLE_TUTORIALS_HINT_4, -200);
    TutorialHints_Hint(r, "tutorial_5", STYLE_TUTORIALS_HINT_5, -200);
    TutorialHints_Hint(r, "tutorial_6", STYLE_TUTORIALS_HINT_6, -200);
    TutorialHints_Hint(r, "tutorial_7", STYLE_TUTORIALS_HINT_7, -200);
    TutorialHints_Hint(r, "tutorial_8", STYLE_TUTORIALS_HINT_8, -200);
    TutorialHints_Hint(r, "tutorial_9", STYLE_TUTORIALS_HINT_9, -200);
    TutorialHints_Hint(r, "tutorial_10", STYLE_TUTORIALS_HINT_10, -200);
    TutorialHints_Hint(r, "tutorial_11", STYLE_TUTORIALS_HINT_11, -200);
    TutorialHints_Hint(r, "tutorial_12", STYLE_TUTORIALS_HINT_12, -200);
    TutorialHints_Hint(r, "tutorial_13", STYLE_TUTORIALS_HINT_13, -200);
    TutorialHints_Hint(r, "tutorial_14", STYLE_TUTORIALS_HINT_14, -200);
    TutorialHints_Hint(r, "tutorial_15", STYLE_TUTORIALS_HINT_15, -140);
    TutorialHints_Hint(r, "tutorial_16", STYLE_TUTORIALS_HINT_16, -140);
    TutorialHints_Hint(r, "tutorial_17", STYLE_TUTORIALS_HINT_17, -140);
    TutorialHints_Hint(r, "tutorial_18", STYLE_TUTORIALS_HINT_18, -140);
}
