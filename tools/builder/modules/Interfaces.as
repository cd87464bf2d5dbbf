// The shared interface pieces: a panel with a greeting, and a button face.

void Interfaces_AddTextures(CResourceReader@ r)
{
    r.AddTexture("interfaces.panel");    // 256 x 128
    r.AddTexture("interfaces.button");   // 128 x 64: up above, over below
}

void Interfaces_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("interfaces.panel", TEX_INTERFACES_PANEL, 0, 0, 256, 128);
    r.AddHGESpriteInfo("interfaces.button_up", TEX_INTERFACES_BUTTON, 0, 0, 128, 32);
    r.AddHGESpriteInfo("interfaces.button_over", TEX_INTERFACES_BUTTON, 0, 32, 128, 32);
}

void Interfaces_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("interfaces.hello", FONT_MAIN, 0, 2, 0x21, TEXT_INTERFACES_HELLO);
}

void Interfaces_Fill(CResourceReader@ r)
{
    r.CreateModule("interfaces");

    // A panel that fades and zooms in, rests, and fades out.
    r.CreateAnimationData("panel");
    r.AddNamedPart("_show", 0, 500, 1);
    r.AddNamedPart("_idle", 500, 1500, 0);
    r.AddNamedPart("_hide", 1500, 2000, 1);

    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_INTERFACES_PANEL, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(10, 2000);
    r.AddOpaque(0, 1, 500);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 500);
    r.AddOpaque(0, 0, 0);
    r.AddZoom(80, 80, 1, 500);
    r.AddZoom(100, 100, 0, 1500);

    r.CreateTextSpriteObjectData("hello");
    r.AddTextSpriteIDResource(STYLE_INTERFACES_HELLO, 2000);
    r.AddLayer(11, 2000);
    r.AddOffset(0, -8, 0, 2000);
    r.AddColor(255, 255, 240, 200, 0, 2000);

    // A button face: up, and over while the mouse is on it.
    r.CreateAnimationData("button");
    r.AddNamedPart("_up", 0, 100, 0);
    r.AddNamedPart("_over", 100, 200, 0);
    r.CreateSpriteObjectData("face");
    r.AddSpriteIDResource(SPR_INTERFACES_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_INTERFACES_BUTTON_OVER, 100);
    r.AddHotspot(5000, 5000, 0, 200);
    r.AddLayer(20, 200);
}
