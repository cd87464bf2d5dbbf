// The custom mouse cursor: an arrow whose tip is the mouse position.

void Cursor_AddTextures(CResourceReader@ r)
{
    r.AddTexture("cursor.arrow");        // 32 x 32, the tip at the top left
}

void Cursor_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("cursor.arrow", TEX_CURSOR_ARROW, 0, 0, 32, 32);
}

void Cursor_Fill(CResourceReader@ r)
{
    r.CreateModule("cursor");

    // The cursor plays its part "all" for as long as it is set.
    r.CreateAnimationData("custom");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("arrow");
    r.AddSpriteIDResource(SPR_CURSOR_ARROW, 1000);
    r.AddLayer(1000, 1000);
}
