// The heroine's animations, "lily.<state>", each with the one part "all":
// the figure is anchored at its middle, and the game scales and mirrors it.

void Lily_AddTextures(CResourceReader@ r)
{
    r.AddTexture("lily.figure");  // 64 x 128
}

void Lily_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("lily.figure", TEX_LILY_FIGURE, 0, 0, 64, 128);
}

void Lily_Fill(CResourceReader@ r)
{
    r.CreateModule("lily");

    r.CreateAnimationData("work");
    r.AddNamedPart("all", 0, 600, 0);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 600);
    r.AddHotspot(5000, 5000, 0, 600);
    r.AddLayer(1, 600);
    r.AddRotate(-4.0f, 1, 300);
    r.AddRotate(4.0f, 1, 300);
    r.AddRotate(-4.0f, 0, 0);
    r.CreateAnimationData("idle");
    r.AddNamedPart("all", 0, 2000, 1);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(1, 2000);
    r.CreateAnimationData("left");
    r.AddNamedPart("all", 0, 480, 0);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 480);
    r.AddHotspot(5000, 5000, 0, 480);
    r.AddLayer(1, 480);
    r.AddOffset(0, 0, 1, 240);
    r.AddOffset(0, -4, 1, 240);
    r.AddOffset(0, 0, 0, 0);
    r.CreateAnimationData("diagonal_down");
    r.AddNamedPart("all", 0, 480, 0);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 480);
    r.AddHotspot(5000, 5000, 0, 480);
    r.AddLayer(1, 480);
    r.AddOffset(0, 0, 1, 240);
    r.AddOffset(0, -4, 1, 240);
    r.AddOffset(0, 0, 0, 0);
    r.CreateAnimationData("diagonal_up");
    r.AddNamedPart("all", 0, 480, 0);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 480);
    r.AddHotspot(5000, 5000, 0, 480);
    r.AddLayer(1, 480);
    r.AddOffset(0, 0, 1, 240);
    r.AddOffset(0, -4, 1, 240);
    r.AddOffset(0, 0, 0, 0);
    r.CreateAnimationData("cancel");
    r.AddNamedPart("all", 0, 1000, 1);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.AddOffset(-3, 0, 1, 250);
    r.AddOffset(3, 0, 1, 250);
    r.AddOffset(-3, 0, 1, 250);
    r.AddOffset(0, 0, 1, 250);
    r.CreateAnimationData("wait");
    r.AddNamedPart("all", 0, 1000, 0);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(1, 1000);
    r.CreateAnimationData("hide");
    r.AddNamedPart("all", 0, 500, 1);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 500);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);
    r.AddOpaque(255, 1, 500);
    r.AddOpaque(0, 0, 0);
    r.CreateAnimationData("blink");
    r.AddNamedPart("all", 0, 300, 1);
    r.CreateSpriteObjectData("figure");
    r.AddSpriteIDResource(SPR_LILY_FIGURE, 300);
    r.AddHotspot(5000, 5000, 0, 300);
    r.AddLayer(1, 300);
    r.AddZoom(100, 100, 0, 100);
    r.AddZoom(100, 96, 0, 100);
    r.AddZoom(100, 100, 0, 100);}
