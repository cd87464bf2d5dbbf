// The first screen, drawn at the middle of the screen: a swaying panel with
// the greeting, and a window in it through which a row of dishes slides by.

void Welcome_AddTextures(CResourceReader@ r)
{
    r.AddTexture("welcome.dishes");      // 1024 x 64: a dish every 128 pixels
}

void Welcome_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("welcome.dishes", TEX_WELCOME_DISHES, 0, 0, 1024, 64);
}

void Welcome_Fill(CResourceReader@ r)
{
    r.CreateModule("welcome");

    r.CreateAnimationData("screen");
    r.AddNamedPart("_idle", 0, 2000, 0);

    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_PANEL, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.AddOffset(0, 10, 0, 2000);
    r.AddZoom(220, 220, 0, 2000);
    // A slow rock of a degree or two.
    r.AddParamModifier(1, 1, 2, -1.5f, 1.5f, 2500.0f, 4000.0f);

    // The greeting of the text table; it bobs up and down.
    r.CreateTextSpriteObjectData("greeting");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_HELLO, 2000);
    r.AddLayer(2, 2000);
    r.AddOffset(0, -80, 0, 2000);
    r.AddParamModifier(3, 1, 2, -6.0f, 6.0f, 1200.0f, 2000.0f);

    // Everything above this layer is cut to a 400 x 80 window.
    r.CreateClippingObjectData("window");
    r.AddOffset(0, 70, 0, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddZoom(400, 80, 0, 2000);
    r.AddLayer(5, 2000);

    // Slides one dish spacing per pass, so the loop does not show.
    r.CreateSpriteObjectData("dishes");
    r.AddSpriteIDResource(SPR_WELCOME_DISHES, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(6, 2000);
    r.AddOffset(64, 70, 1, 2000);
    r.AddOffset(-64, 70, 0, 0);
}
