// The heroine's speech balloons "tutorials.baloon_1" to "_3" (by the lines
// of their text), each with "_show", "_idle" and "_hide" and the text
// sprite "_text". The field places a balloon 50 px below the top of the
// heroine's picture; the balloon stands 50 px higher, over her head.

void Tutorials_AddTextures(CResourceReader@ r)
{
    r.AddTexture("tutorials.balloon");  // 256 x 128
}

void Tutorials_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("tutorials.balloon", TEX_TUTORIALS_BALLOON, 0, 0, 256, 128);
}

void Tutorials_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("tutorials.balloon", FONT_MAIN, 0, 0, 0x41, TEXT_LILU_PHRASE_11);
}

// The balloon's text: a little smaller than the font, so that a line of
// about 24 characters fits, and dark brown on the pale balloon.
void Tutorials_Ink(CResourceReader@ r)
{
    r.AddZoom(75, 75, 0, 1400);
    r.AddBlendMode(2, 1400);
    r.AddColor(255, 70, 45, 25, 0, 1400);
}

void Tutorials_Fill(CResourceReader@ r)
{
    r.CreateModule("tutorials");

    r.CreateAnimationData("baloon_1");
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_idle", 200, 1200, 0);
    r.AddNamedPart("_hide", 1200, 1400, 1);
    r.CreateSpriteObjectData("balloon");
    r.AddSpriteIDResource(SPR_TUTORIALS_BALLOON, 1400);
    r.AddHotspot(5000, 10000, 0, 1400);
    r.AddOffset(0, -50, 0, 1400);
    r.AddLayer(1, 1400);
    r.AddZoom(100, 40, 0, 1400);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_TUTORIALS_BALLOON, 1400);
    r.AddLayer(2, 1400);
    r.AddOffset(0, -80, 0, 1400);
    Tutorials_Ink(r);

    r.CreateAnimationData("baloon_2");
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_idle", 200, 1200, 0);
    r.AddNamedPart("_hide", 1200, 1400, 1);
    r.CreateSpriteObjectData("balloon");
    r.AddSpriteIDResource(SPR_TUTORIALS_BALLOON, 1400);
    r.AddHotspot(5000, 10000, 0, 1400);
    r.AddOffset(0, -50, 0, 1400);
    r.AddLayer(1, 1400);
    r.AddZoom(100, 60, 0, 1400);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_TUTORIALS_BALLOON, 1400);
    r.AddLayer(2, 1400);
    r.AddOffset(0, -92, 0, 1400);
    Tutorials_Ink(r);

    r.CreateAnimationData("baloon_3");
    r.AddNamedPart("_show", 0, 200, 1);
    r.AddNamedPart("_idle", 200, 1200, 0);
    r.AddNamedPart("_hide", 1200, 1400, 1);
    r.CreateSpriteObjectData("balloon");
    r.AddSpriteIDResource(SPR_TUTORIALS_BALLOON, 1400);
    r.AddHotspot(5000, 10000, 0, 1400);
    r.AddOffset(0, -50, 0, 1400);
    r.AddLayer(1, 1400);
    r.AddZoom(100, 80, 0, 1400);
    r.AddOpaque(0, 1, 200);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 200);
    r.AddOpaque(0, 0, 0);
    r.CreateTextSpriteObjectData("_text");
    r.AddTextSpriteIDResource(STYLE_TUTORIALS_BALLOON, 1400);
    r.AddLayer(2, 1400);
    r.AddOffset(0, -105, 0, 1400);
    Tutorials_Ink(r);
}
