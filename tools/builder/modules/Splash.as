// The publisher splash: the logo turning in, and the game's title below it.

void Splash_AddTextures(CResourceReader@ r)
{
    r.AddTexture("splash.logo");         // 256 x 256
}

void Splash_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("splash.logo", TEX_SPLASH_LOGO, 0, 0, 256, 256);
}

void Splash_AddTextStyles(CResourceReader@ r)
{
    r.AddTextInfo("splash.title", FONT_MAIN, 1, 0, 0x21, TEXT_SPLASH_TITLE);
}

void Splash_Fill(CResourceReader@ r)
{
    r.CreateModule("splash");

    // The first title plays "all" over itself at layer 30000: the title
    // shows through only as the backdrop fades at the end.
    r.CreateAnimationData("logo");
    r.AddNamedPart("all", 0, 3500, 1);
    r.AddNamedPart("_show", 0, 1000, 1);
    r.AddNamedPart("_idle", 1000, 3000, 0);
    r.AddNamedPart("_hide", 3000, 3500, 1);

    r.CreateSpriteObjectData("backdrop");
    r.AddSpriteIDResource(SPR_MENU_BACKGROUND, 3500);
    r.AddHotspot(5000, 5000, 0, 3500);
    r.AddZoom(157, 118, 0, 3500);
    r.AddLayer(0, 3500);
    r.AddOpaque(255, 0, 3000);
    r.AddOpaque(255, 1, 500);
    r.AddOpaque(0, 0, 0);

    r.CreateSpriteObjectData("logo");
    r.AddSpriteIDResource(SPR_SPLASH_LOGO, 3500);
    r.AddHotspot(5000, 5000, 0, 3500);
    r.AddLayer(1, 3500);
    r.AddOpaque(0, 1, 1000);
    r.AddOpaque(255, 0, 2000);
    r.AddOpaque(255, 1, 500);
    r.AddOpaque(0, 0, 0);
    r.AddRotate(-10.0f, 1, 1000);
    r.AddRotate(0.0f, 0, 2500);

    r.CreateTextSpriteObjectData("title");
    r.AddTextSpriteIDResource(STYLE_SPLASH_TITLE, 3500);
    r.AddLayer(2, 3500);
    r.AddOffset(0, 150, 0, 3500);
    r.AddZoom(160, 160, 0, 3500);
    r.AddBlendMode(2, 3500);
    r.AddColor(255, 255, 236, 170, 0, 3500);
    r.AddOpaque(0, 1, 1000);
    r.AddOpaque(255, 0, 2000);
    r.AddOpaque(255, 1, 500);
    r.AddOpaque(0, 0, 0);
}
