// The resource description of the demo content pack.
//
// Textures are numbered in the order of their AddTexture calls (Texture\0,
// Texture\1, ...), sprite infos, fonts and text styles in the order they are
// added. The content builder paints a picture for every AddTexture name, in
// the order the calls stand in this file, so keep every AddTexture in
// AddTextures below.
//
// Text numbers are positions in Binary\textdata.txt; the builder writes each
// text's number at the start of its line there.

// ---- textures -------------------------------------------------------------
const int TEX_PANEL = 0;
const int TEX_BUTTON = 1;
const int TEX_LOGO = 2;

void AddTextures(CResourceReader@ r)
{
    r.AddTexture("interfaces.panel");    // 256 x 128
    r.AddTexture("interfaces.button");   // 128 x 64: up above, over below
    r.AddTexture("splash.logo");         // 256 x 256
}

// ---- sprite infos ---------------------------------------------------------
const int SPR_PANEL = 0;
const int SPR_BUTTON_UP = 1;
const int SPR_BUTTON_OVER = 2;
const int SPR_LOGO = 3;

void AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("interfaces.panel", TEX_PANEL, 0, 0, 256, 128);
    r.AddHGESpriteInfo("interfaces.button_up", TEX_BUTTON, 0, 0, 128, 32);
    r.AddHGESpriteInfo("interfaces.button_over", TEX_BUTTON, 0, 32, 128, 32);
    r.AddHGESpriteInfo("splash.logo", TEX_LOGO, 0, 0, 256, 256);
}

// ---- fonts and text styles ------------------------------------------------
const int FONT_MAIN = 0;

// Alignment words: low nibble 0 left, 1 centre, 2 right; high nibble 0x10,
// 0x20 or 0x40 for the vertical start.
const int STYLE_HELLO = 0;
const int STYLE_TITLE = 1;

// Text numbers (Binary\textdata.txt).
const int TEXT_INTERFACES_HELLO = 0;    // "interfaces.hello"
const int TEXT_INTERFACES_OK = 1;       // "interfaces.ok"
const int TEXT_SPLASH_TITLE = 2;        // "splash.title"

void AddFontsAndStyles(CResourceReader@ r)
{
    r.AddFont("main");
    r.AddTextFile("Binary\\textdata.txt");
    r.AddTextInfo("interfaces.hello", FONT_MAIN, 0, 2, 0x21, TEXT_INTERFACES_HELLO);
    r.AddTextInfo("splash.title", FONT_MAIN, 1, 0, 0x21, TEXT_SPLASH_TITLE);
}

// ---- module "interfaces" --------------------------------------------------
void FillInterfaces(CResourceReader@ r)
{
    r.CreateModule("interfaces");

    // A panel that fades and zooms in, rests, and fades out.
    r.CreateAnimationData("panel");
    r.AddNamedPart("_show", 0, 500, 1);
    r.AddNamedPart("_idle", 500, 1500, 0);
    r.AddNamedPart("_hide", 1500, 2000, 1);

    r.CreateSpriteObjectData("panel");
    r.AddSpriteIDResource(SPR_PANEL, 2000);
    r.AddHotspot(5000, 5000, 0, 2000);
    r.AddLayer(10, 2000);
    r.AddOpaque(0, 1, 500);
    r.AddOpaque(255, 0, 1000);
    r.AddOpaque(255, 1, 500);
    r.AddOpaque(0, 0, 0);
    r.AddZoom(80, 80, 1, 500);
    r.AddZoom(100, 100, 0, 1500);

    r.CreateTextSpriteObjectData("hello");
    r.AddTextSpriteIDResource(STYLE_HELLO, 2000);
    r.AddLayer(11, 2000);
    r.AddOffset(0, -8, 0, 2000);
    r.AddColor(255, 255, 240, 200, 0, 2000);

    // A button face: up, and over while the mouse is on it.
    r.CreateAnimationData("button");
    r.AddNamedPart("_up", 0, 100, 0);
    r.AddNamedPart("_over", 100, 200, 0);
    r.CreateSpriteObjectData("face");
    r.AddSpriteIDResource(SPR_BUTTON_UP, 100);
    r.AddSpriteIDResource(SPR_BUTTON_OVER, 100);
    r.AddHotspot(5000, 5000, 0, 200);
    r.AddLayer(20, 200);
}

// ---- module "splash" ------------------------------------------------------
void FillSplash(CResourceReader@ r)
{
    r.CreateModule("splash");

    r.CreateAnimationData("logo");
    r.AddNamedPart("_show", 0, 1000, 1);
    r.AddNamedPart("_idle", 1000, 3000, 0);
    r.AddNamedPart("_hide", 3000, 3500, 1);

    r.CreateSpriteObjectData("logo");
    r.AddSpriteIDResource(SPR_LOGO, 3500);
    r.AddHotspot(5000, 5000, 0, 3500);
    r.AddLayer(1, 3500);
    r.AddOpaque(0, 1, 1000);
    r.AddOpaque(255, 0, 2000);
    r.AddOpaque(255, 1, 500);
    r.AddOpaque(0, 0, 0);
    r.AddRotate(-10.0f, 1, 1000);
    r.AddRotate(0.0f, 0, 2500);

    r.CreateTextSpriteObjectData("title");
    r.AddTextSpriteIDResource(STYLE_TITLE, 3500);
    r.AddLayer(2, 3500);
    r.AddOffset(0, 150, 0, 3500);
    r.AddColor(0, 255, 255, 255, 1, 1000);
    r.AddColor(255, 255, 255, 255, 0, 2500);
}

void FillResource(CResourceReader@ r)
{
    AddTextures(r);
    AddSpriteInfos(r);
    AddFontsAndStyles(r);
    FillInterfaces(r);
    FillSplash(r);
}
