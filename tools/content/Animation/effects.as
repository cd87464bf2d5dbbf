// The resource description of the demo content pack.
//
// This file is its head: what every module shares. The content builder
// joins it with each content module's own script (tools/builder/modules/
// Name.as, beside the module's pictures and texts) into the pack's
// Animation\effects.as.
//
// Textures, sprite infos, fonts, text styles and sounds are numbered in the
// order they are added. The builder writes those numbers down as constants
// named after what was added: AddTexture("splash.logo") gives TEX_SPLASH_LOGO,
// AddHGESpriteInfo SPR_..., AddFont FONT_..., AddTextInfo STYLE_...,
// AddSoundInfo SND_..., and the text "splash.title" of the text table
// (Binary\textdata.txt) TEXT_SPLASH_TITLE. For the numbers to hold, add each
// kind with a literal name, in straight-line code, in its own step:
//
//   void Name_AddTextures(CResourceReader@ r)     textures
//   void Name_AddSpriteInfos(CResourceReader@ r)  sprite infos
//   void Name_AddFonts(CResourceReader@ r)        fonts
//   void Name_AddTextStyles(CResourceReader@ r)   text styles
//   void Name_AddSounds(CResourceReader@ r)       sounds
//   void Name_Fill(CResourceReader@ r)            the module's animations
//
// A part defines only the steps it needs. The builder's FillResource runs
// each step for the head (unprefixed names) and then for every module in
// the order of their file names, before the next step: every sprite info
// and style exists before any module's animations use it.
//
// Alignment words of text styles: low nibble 0 left, 1 centre, 2 right;
// high nibble 0x10, 0x20 or 0x40 for the vertical start.

void AddFonts(CResourceReader@ r)
{
    r.AddFont("main");
    // The main face at 14 px, for texts drawn at the font's own size: the
    // order card measures its title in the font's pixels.
    r.AddFont("small");
    r.AddTextFile("Binary\\textdata.txt");
}
