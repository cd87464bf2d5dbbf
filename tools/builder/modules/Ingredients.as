// The pictures of the ingredients the levels introduce, each an animation
// named as the new-ingredient table names it ("product_meat.meat_133"),
// with "all" and "_idle": shown on the new-ingredient cards, in the recipe
// book and, as the shelves of the later levels, in the kitchen. Their
// colours are painted, not tinted, since a hovered kitchen object has its
// colour replaced by the glow. In "interfaces": the order card's icon of
// each, "icon_" followed by the name as the card shortens it (without its
// first 8 characters, and without its last 2 when it has 24 or more; two
// names that shorten alike share the first one's icon).

void Ingredients_AddTextures(CResourceReader@ r)
{
    r.AddTexture("ingredients.pictures");  // 512 x 512: 44 x 44 cells, bottles 44 x 60
}

void Ingredients_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("ingredients.meat_133", TEX_INGREDIENTS_PICTURES, 0, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_012", TEX_INGREDIENTS_PICTURES, 44, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_018", TEX_INGREDIENTS_PICTURES, 88, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_069", TEX_INGREDIENTS_PICTURES, 132, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_011", TEX_INGREDIENTS_PICTURES, 176, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_092", TEX_INGREDIENTS_PICTURES, 220, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_112", TEX_INGREDIENTS_PICTURES, 264, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_132b", TEX_INGREDIENTS_PICTURES, 308, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_122", TEX_INGREDIENTS_PICTURES, 352, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_054", TEX_INGREDIENTS_PICTURES, 396, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_086", TEX_INGREDIENTS_PICTURES, 440, 0, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_135", TEX_INGREDIENTS_PICTURES, 0, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_134", TEX_INGREDIENTS_PICTURES, 44, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_052", TEX_INGREDIENTS_PICTURES, 88, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_020", TEX_INGREDIENTS_PICTURES, 132, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_079", TEX_INGREDIENTS_PICTURES, 176, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_060", TEX_INGREDIENTS_PICTURES, 220, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_015", TEX_INGREDIENTS_PICTURES, 264, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_075", TEX_INGREDIENTS_PICTURES, 308, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_003", TEX_INGREDIENTS_PICTURES, 352, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_073", TEX_INGREDIENTS_PICTURES, 396, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_046", TEX_INGREDIENTS_PICTURES, 440, 44, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_100", TEX_INGREDIENTS_PICTURES, 0, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_127", TEX_INGREDIENTS_PICTURES, 44, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_009", TEX_INGREDIENTS_PICTURES, 88, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_033", TEX_INGREDIENTS_PICTURES, 132, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_031", TEX_INGREDIENTS_PICTURES, 176, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_061", TEX_INGREDIENTS_PICTURES, 220, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_114a", TEX_INGREDIENTS_PICTURES, 264, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_087", TEX_INGREDIENTS_PICTURES, 308, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_053", TEX_INGREDIENTS_PICTURES, 352, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_072", TEX_INGREDIENTS_PICTURES, 396, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_013", TEX_INGREDIENTS_PICTURES, 440, 88, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_055", TEX_INGREDIENTS_PICTURES, 0, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_126", TEX_INGREDIENTS_PICTURES, 44, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_106", TEX_INGREDIENTS_PICTURES, 88, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_064", TEX_INGREDIENTS_PICTURES, 132, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_095", TEX_INGREDIENTS_PICTURES, 176, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_131", TEX_INGREDIENTS_PICTURES, 220, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_136", TEX_INGREDIENTS_PICTURES, 264, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_068", TEX_INGREDIENTS_PICTURES, 308, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_137", TEX_INGREDIENTS_PICTURES, 352, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_036", TEX_INGREDIENTS_PICTURES, 396, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_093", TEX_INGREDIENTS_PICTURES, 440, 132, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_111", TEX_INGREDIENTS_PICTURES, 0, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_050", TEX_INGREDIENTS_PICTURES, 44, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_071", TEX_INGREDIENTS_PICTURES, 88, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_034", TEX_INGREDIENTS_PICTURES, 132, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_006", TEX_INGREDIENTS_PICTURES, 176, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_001", TEX_INGREDIENTS_PICTURES, 220, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_049", TEX_INGREDIENTS_PICTURES, 264, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_066", TEX_INGREDIENTS_PICTURES, 308, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_062", TEX_INGREDIENTS_PICTURES, 352, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.drink_084", TEX_INGREDIENTS_PICTURES, 0, 444, 44, 60);
    r.AddHGESpriteInfo("ingredients.fish_119", TEX_INGREDIENTS_PICTURES, 396, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.fish_096", TEX_INGREDIENTS_PICTURES, 440, 176, 44, 44);
    r.AddHGESpriteInfo("ingredients.drink_042", TEX_INGREDIENTS_PICTURES, 44, 444, 44, 60);
    r.AddHGESpriteInfo("ingredients.other_121", TEX_INGREDIENTS_PICTURES, 0, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.fish_051", TEX_INGREDIENTS_PICTURES, 44, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_043", TEX_INGREDIENTS_PICTURES, 88, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.fish_067", TEX_INGREDIENTS_PICTURES, 132, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_041", TEX_INGREDIENTS_PICTURES, 176, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_152", TEX_INGREDIENTS_PICTURES, 220, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.drink_037", TEX_INGREDIENTS_PICTURES, 88, 444, 44, 60);
    r.AddHGESpriteInfo("ingredients.vegetables_130", TEX_INGREDIENTS_PICTURES, 264, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_128", TEX_INGREDIENTS_PICTURES, 308, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.fish_063", TEX_INGREDIENTS_PICTURES, 352, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_138", TEX_INGREDIENTS_PICTURES, 396, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.fish_028", TEX_INGREDIENTS_PICTURES, 440, 220, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_045", TEX_INGREDIENTS_PICTURES, 0, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_090", TEX_INGREDIENTS_PICTURES, 44, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_123", TEX_INGREDIENTS_PICTURES, 88, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_109", TEX_INGREDIENTS_PICTURES, 132, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_029", TEX_INGREDIENTS_PICTURES, 176, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_088", TEX_INGREDIENTS_PICTURES, 220, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_027", TEX_INGREDIENTS_PICTURES, 264, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_150", TEX_INGREDIENTS_PICTURES, 308, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_143", TEX_INGREDIENTS_PICTURES, 352, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_026", TEX_INGREDIENTS_PICTURES, 396, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_140", TEX_INGREDIENTS_PICTURES, 440, 264, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_010", TEX_INGREDIENTS_PICTURES, 0, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_007", TEX_INGREDIENTS_PICTURES, 44, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_129", TEX_INGREDIENTS_PICTURES, 88, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_105", TEX_INGREDIENTS_PICTURES, 132, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_113", TEX_INGREDIENTS_PICTURES, 176, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_014", TEX_INGREDIENTS_PICTURES, 220, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_142", TEX_INGREDIENTS_PICTURES, 264, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.other_144", TEX_INGREDIENTS_PICTURES, 308, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_139", TEX_INGREDIENTS_PICTURES, 352, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_017", TEX_INGREDIENTS_PICTURES, 396, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_141", TEX_INGREDIENTS_PICTURES, 440, 308, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_065", TEX_INGREDIENTS_PICTURES, 0, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_057", TEX_INGREDIENTS_PICTURES, 44, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_002", TEX_INGREDIENTS_PICTURES, 88, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_023", TEX_INGREDIENTS_PICTURES, 132, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.fish_005", TEX_INGREDIENTS_PICTURES, 176, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_115", TEX_INGREDIENTS_PICTURES, 220, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_022", TEX_INGREDIENTS_PICTURES, 264, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.meat_103", TEX_INGREDIENTS_PICTURES, 308, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_144", TEX_INGREDIENTS_PICTURES, 352, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.vegetables_149", TEX_INGREDIENTS_PICTURES, 396, 352, 44, 44);
    r.AddHGESpriteInfo("ingredients.spiceri_148", TEX_INGREDIENTS_PICTURES, 440, 352, 44, 44);
}

void Ingredients_Picture(CResourceReader@ r, const string &in group, const string &in name, int sprite)
{
    r.CreateModule(group);
    r.CreateAnimationData(name);
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("picture");
    r.AddSpriteIDResource(sprite, 1000);
    r.AddHotspot(5000, 5000, 0, 1000);
    r.AddLayer(2, 1000);
}

void Ingredients_Icon(CResourceReader@ r, const string &in name, int sprite)
{
    r.CreateAnimationData(name);
    r.AddNamedPart("all", 0, 500, 1);
    r.CreateSpriteObjectData("icon");
    r.AddSpriteIDResource(sprite, 500);
    r.AddHotspot(5000, 5000, 0, 500);
    r.AddLayer(1, 500);
    r.AddZoom(75, 75, 0, 500);
}

void Ingredients_Fill(CResourceReader@ r)
{
    Ingredients_Picture(r, "product_meat", "meat_133", SPR_INGREDIENTS_MEAT_133);
    Ingredients_Picture(r, "product_other", "other_012", SPR_INGREDIENTS_OTHER_012);
    Ingredients_Picture(r, "product_spicery", "spiceri_018", SPR_INGREDIENTS_SPICERI_018);
    Ingredients_Picture(r, "product_meat", "meat_069", SPR_INGREDIENTS_MEAT_069);
    Ingredients_Picture(r, "product_other", "other_011", SPR_INGREDIENTS_OTHER_011);
    Ingredients_Picture(r, "product_vegetables", "vegetables_092", SPR_INGREDIENTS_VEGETABLES_092);
    Ingredients_Picture(r, "product_vegetables", "vegetables_112", SPR_INGREDIENTS_VEGETABLES_112);
    Ingredients_Picture(r, "product_other", "other_132b", SPR_INGREDIENTS_OTHER_132B);
    Ingredients_Picture(r, "product_other", "other_122", SPR_INGREDIENTS_OTHER_122);
    Ingredients_Picture(r, "product_spicery", "spiceri_054", SPR_INGREDIENTS_SPICERI_054);
    Ingredients_Picture(r, "product_vegetables", "vegetables_086", SPR_INGREDIENTS_VEGETABLES_086);
    Ingredients_Picture(r, "product_spicery", "spiceri_135", SPR_INGREDIENTS_SPICERI_135);
    Ingredients_Picture(r, "product_spicery", "spiceri_134", SPR_INGREDIENTS_SPICERI_134);
    Ingredients_Picture(r, "product_vegetables", "vegetables_052", SPR_INGREDIENTS_VEGETABLES_052);
    Ingredients_Picture(r, "product_vegetables", "vegetables_020", SPR_INGREDIENTS_VEGETABLES_020);
    Ingredients_Picture(r, "product_vegetables", "vegetables_079", SPR_INGREDIENTS_VEGETABLES_079);
    Ingredients_Picture(r, "product_other", "other_060", SPR_INGREDIENTS_OTHER_060);
    Ingredients_Picture(r, "product_meat", "meat_015", SPR_INGREDIENTS_MEAT_015);
    Ingredients_Picture(r, "product_vegetables", "vegetables_075", SPR_INGREDIENTS_VEGETABLES_075);
    Ingredients_Picture(r, "product_vegetables", "vegetables_003", SPR_INGREDIENTS_VEGETABLES_003);
    Ingredients_Picture(r, "product_vegetables", "vegetables_073", SPR_INGREDIENTS_VEGETABLES_073);
    Ingredients_Picture(r, "product_vegetables", "vegetables_046", SPR_INGREDIENTS_VEGETABLES_046);
    Ingredients_Picture(r, "product_spicery", "spiceri_100", SPR_INGREDIENTS_SPICERI_100);
    Ingredients_Picture(r, "product_vegetables", "vegetables_127", SPR_INGREDIENTS_VEGETABLES_127);
    Ingredients_Picture(r, "product_meat", "meat_009", SPR_INGREDIENTS_MEAT_009);
    Ingredients_Picture(r, "product_spicery", "spiceri_033", SPR_INGREDIENTS_SPICERI_033);
    Ingredients_Picture(r, "product_vegetables", "vegetables_031", SPR_INGREDIENTS_VEGETABLES_031);
    Ingredients_Picture(r, "product_spicery", "spiceri_061", SPR_INGREDIENTS_SPICERI_061);
    Ingredients_Picture(r, "product_spicery", "spiceri_114a", SPR_INGREDIENTS_SPICERI_114A);
    Ingredients_Picture(r, "product_spicery", "spiceri_087", SPR_INGREDIENTS_SPICERI_087);
    Ingredients_Picture(r, "product_vegetables", "vegetables_053", SPR_INGREDIENTS_VEGETABLES_053);
    Ingredients_Picture(r, "product_meat", "meat_072", SPR_INGREDIENTS_MEAT_072);
    Ingredients_Picture(r, "product_other", "other_013", SPR_INGREDIENTS_OTHER_013);
    Ingredients_Picture(r, "product_other", "other_055", SPR_INGREDIENTS_OTHER_055);
    Ingredients_Picture(r, "product_vegetables", "vegetables_126", SPR_INGREDIENTS_VEGETABLES_126);
    Ingredients_Picture(r, "product_spicery", "spiceri_106", SPR_INGREDIENTS_SPICERI_106);
    Ingredients_Picture(r, "product_spicery", "spiceri_064", SPR_INGREDIENTS_SPICERI_064);
    Ingredients_Picture(r, "product_vegetables", "vegetables_095", SPR_INGREDIENTS_VEGETABLES_095);
    Ingredients_Picture(r, "product_vegetables", "vegetables_131", SPR_INGREDIENTS_VEGETABLES_131);
    Ingredients_Picture(r, "product_spicery", "spiceri_136", SPR_INGREDIENTS_SPICERI_136);
    Ingredients_Picture(r, "product_other", "other_068", SPR_INGREDIENTS_OTHER_068);
    Ingredients_Picture(r, "product_other", "other_137", SPR_INGREDIENTS_OTHER_137);
    Ingredients_Picture(r, "product_meat", "meat_036", SPR_INGREDIENTS_MEAT_036);
    Ingredients_Picture(r, "product_vegetables", "vegetables_093", SPR_INGREDIENTS_VEGETABLES_093);
    Ingredients_Picture(r, "product_vegetables", "vegetables_111", SPR_INGREDIENTS_VEGETABLES_111);
    Ingredients_Picture(r, "product_vegetables", "vegetables_050", SPR_INGREDIENTS_VEGETABLES_050);
    Ingredients_Picture(r, "product_meat", "meat_071", SPR_INGREDIENTS_MEAT_071);
    Ingredients_Picture(r, "product_vegetables", "vegetables_034", SPR_INGREDIENTS_VEGETABLES_034);
    Ingredients_Picture(r, "product_vegetables", "vegetables_006", SPR_INGREDIENTS_VEGETABLES_006);
    Ingredients_Picture(r, "product_vegetables", "vegetables_001", SPR_INGREDIENTS_VEGETABLES_001);
    Ingredients_Picture(r, "product_meat", "meat_049", SPR_INGREDIENTS_MEAT_049);
    Ingredients_Picture(r, "product_vegetables", "vegetables_066", SPR_INGREDIENTS_VEGETABLES_066);
    Ingredients_Picture(r, "product_spicery", "spiceri_062", SPR_INGREDIENTS_SPICERI_062);
    Ingredients_Picture(r, "product_drink", "drink_084", SPR_INGREDIENTS_DRINK_084);
    Ingredients_Picture(r, "product_fish", "fish_119", SPR_INGREDIENTS_FISH_119);
    Ingredients_Picture(r, "product_fish", "fish_096", SPR_INGREDIENTS_FISH_096);
    Ingredients_Picture(r, "product_drink", "drink_042", SPR_INGREDIENTS_DRINK_042);
    Ingredients_Picture(r, "product_other", "other_121", SPR_INGREDIENTS_OTHER_121);
    Ingredients_Picture(r, "product_fish", "fish_051", SPR_INGREDIENTS_FISH_051);
    Ingredients_Picture(r, "product_meat", "meat_043", SPR_INGREDIENTS_MEAT_043);
    Ingredients_Picture(r, "product_fish", "fish_067", SPR_INGREDIENTS_FISH_067);
    Ingredients_Picture(r, "product_meat", "meat_041", SPR_INGREDIENTS_MEAT_041);
    Ingredients_Picture(r, "product_vegetables", "vegetables_152", SPR_INGREDIENTS_VEGETABLES_152);
    Ingredients_Picture(r, "product_drink", "drink_037", SPR_INGREDIENTS_DRINK_037);
    Ingredients_Picture(r, "product_vegetables", "vegetables_130", SPR_INGREDIENTS_VEGETABLES_130);
    Ingredients_Picture(r, "product_vegetables", "vegetables_128", SPR_INGREDIENTS_VEGETABLES_128);
    Ingredients_Picture(r, "product_fish", "fish_063", SPR_INGREDIENTS_FISH_063);
    Ingredients_Picture(r, "product_vegetables", "vegetables_138", SPR_INGREDIENTS_VEGETABLES_138);
    Ingredients_Picture(r, "product_fish", "fish_028", SPR_INGREDIENTS_FISH_028);
    Ingredients_Picture(r, "product_vegetables", "vegetables_045", SPR_INGREDIENTS_VEGETABLES_045);
    Ingredients_Picture(r, "product_other", "other_090", SPR_INGREDIENTS_OTHER_090);
    Ingredients_Picture(r, "product_vegetables", "vegetables_123", SPR_INGREDIENTS_VEGETABLES_123);
    Ingredients_Picture(r, "product_vegetables", "vegetables_109", SPR_INGREDIENTS_VEGETABLES_109);
    Ingredients_Picture(r, "product_vegetables", "vegetables_029", SPR_INGREDIENTS_VEGETABLES_029);
    Ingredients_Picture(r, "product_other", "other_088", SPR_INGREDIENTS_OTHER_088);
    Ingredients_Picture(r, "product_vegetables", "vegetables_027", SPR_INGREDIENTS_VEGETABLES_027);
    Ingredients_Picture(r, "product_vegetables", "vegetables_150", SPR_INGREDIENTS_VEGETABLES_150);
    Ingredients_Picture(r, "product_vegetables", "vegetables_143", SPR_INGREDIENTS_VEGETABLES_143);
    Ingredients_Picture(r, "product_spicery", "spiceri_026", SPR_INGREDIENTS_SPICERI_026);
    Ingredients_Picture(r, "product_vegetables", "vegetables_140", SPR_INGREDIENTS_VEGETABLES_140);
    Ingredients_Picture(r, "product_vegetables", "vegetables_010", SPR_INGREDIENTS_VEGETABLES_010);
    Ingredients_Picture(r, "product_vegetables", "vegetables_007", SPR_INGREDIENTS_VEGETABLES_007);
    Ingredients_Picture(r, "product_vegetables", "vegetables_129", SPR_INGREDIENTS_VEGETABLES_129);
    Ingredients_Picture(r, "product_spicery", "spiceri_105", SPR_INGREDIENTS_SPICERI_105);
    Ingredients_Picture(r, "product_vegetables", "vegetables_113", SPR_INGREDIENTS_VEGETABLES_113);
    Ingredients_Picture(r, "product_vegetables", "vegetables_014", SPR_INGREDIENTS_VEGETABLES_014);
    Ingredients_Picture(r, "product_vegetables", "vegetables_142", SPR_INGREDIENTS_VEGETABLES_142);
    Ingredients_Picture(r, "product_other", "other_144", SPR_INGREDIENTS_OTHER_144);
    Ingredients_Picture(r, "product_vegetables", "vegetables_139", SPR_INGREDIENTS_VEGETABLES_139);
    Ingredients_Picture(r, "product_vegetables", "vegetables_017", SPR_INGREDIENTS_VEGETABLES_017);
    Ingredients_Picture(r, "product_spicery", "spiceri_141", SPR_INGREDIENTS_SPICERI_141);
    Ingredients_Picture(r, "product_spicery", "spiceri_065", SPR_INGREDIENTS_SPICERI_065);
    Ingredients_Picture(r, "product_vegetables", "vegetables_057", SPR_INGREDIENTS_VEGETABLES_057);
    Ingredients_Picture(r, "product_vegetables", "vegetables_002", SPR_INGREDIENTS_VEGETABLES_002);
    Ingredients_Picture(r, "product_spicery", "spiceri_023", SPR_INGREDIENTS_SPICERI_023);
    Ingredients_Picture(r, "product_fish", "fish_005", SPR_INGREDIENTS_FISH_005);
    Ingredients_Picture(r, "product_meat", "meat_115", SPR_INGREDIENTS_MEAT_115);
    Ingredients_Picture(r, "product_vegetables", "vegetables_022", SPR_INGREDIENTS_VEGETABLES_022);
    Ingredients_Picture(r, "product_meat", "meat_103", SPR_INGREDIENTS_MEAT_103);
    Ingredients_Picture(r, "product_vegetables", "vegetables_144", SPR_INGREDIENTS_VEGETABLES_144);
    Ingredients_Picture(r, "product_vegetables", "vegetables_149", SPR_INGREDIENTS_VEGETABLES_149);
    Ingredients_Picture(r, "product_spicery", "spiceri_148", SPR_INGREDIENTS_SPICERI_148);

    r.CreateModule("interfaces");
    Ingredients_Icon(r, "icon_meat.meat_133", SPR_INGREDIENTS_MEAT_133);
    Ingredients_Icon(r, "icon_other.other_012", SPR_INGREDIENTS_OTHER_012);
    Ingredients_Icon(r, "icon_spicery.spiceri_0", SPR_INGREDIENTS_SPICERI_018);
    Ingredients_Icon(r, "icon_meat.meat_069", SPR_INGREDIENTS_MEAT_069);
    Ingredients_Icon(r, "icon_other.other_011", SPR_INGREDIENTS_OTHER_011);
    Ingredients_Icon(r, "icon_vegetables.vegetables_0", SPR_INGREDIENTS_VEGETABLES_092);
    Ingredients_Icon(r, "icon_vegetables.vegetables_1", SPR_INGREDIENTS_VEGETABLES_112);
    Ingredients_Icon(r, "icon_other.other_13", SPR_INGREDIENTS_OTHER_132B);
    Ingredients_Icon(r, "icon_other.other_122", SPR_INGREDIENTS_OTHER_122);
    Ingredients_Icon(r, "icon_spicery.spiceri_1", SPR_INGREDIENTS_SPICERI_135);
    Ingredients_Icon(r, "icon_other.other_060", SPR_INGREDIENTS_OTHER_060);
    Ingredients_Icon(r, "icon_meat.meat_015", SPR_INGREDIENTS_MEAT_015);
    Ingredients_Icon(r, "icon_meat.meat_009", SPR_INGREDIENTS_MEAT_009);
    Ingredients_Icon(r, "icon_spicery.spiceri_11", SPR_INGREDIENTS_SPICERI_114A);
    Ingredients_Icon(r, "icon_meat.meat_072", SPR_INGREDIENTS_MEAT_072);
    Ingredients_Icon(r, "icon_other.other_013", SPR_INGREDIENTS_OTHER_013);
    Ingredients_Icon(r, "icon_other.other_055", SPR_INGREDIENTS_OTHER_055);
    Ingredients_Icon(r, "icon_other.other_068", SPR_INGREDIENTS_OTHER_068);
    Ingredients_Icon(r, "icon_other.other_137", SPR_INGREDIENTS_OTHER_137);
    Ingredients_Icon(r, "icon_meat.meat_036", SPR_INGREDIENTS_MEAT_036);
    Ingredients_Icon(r, "icon_meat.meat_071", SPR_INGREDIENTS_MEAT_071);
    Ingredients_Icon(r, "icon_meat.meat_049", SPR_INGREDIENTS_MEAT_049);
    Ingredients_Icon(r, "icon_drink.drink_084", SPR_INGREDIENTS_DRINK_084);
    Ingredients_Icon(r, "icon_fish.fish_119", SPR_INGREDIENTS_FISH_119);
    Ingredients_Icon(r, "icon_fish.fish_096", SPR_INGREDIENTS_FISH_096);
    Ingredients_Icon(r, "icon_drink.drink_042", SPR_INGREDIENTS_DRINK_042);
    Ingredients_Icon(r, "icon_other.other_121", SPR_INGREDIENTS_OTHER_121);
    Ingredients_Icon(r, "icon_fish.fish_051", SPR_INGREDIENTS_FISH_051);
    Ingredients_Icon(r, "icon_meat.meat_043", SPR_INGREDIENTS_MEAT_043);
    Ingredients_Icon(r, "icon_fish.fish_067", SPR_INGREDIENTS_FISH_067);
    Ingredients_Icon(r, "icon_meat.meat_041", SPR_INGREDIENTS_MEAT_041);
    Ingredients_Icon(r, "icon_drink.drink_037", SPR_INGREDIENTS_DRINK_037);
    Ingredients_Icon(r, "icon_fish.fish_063", SPR_INGREDIENTS_FISH_063);
    Ingredients_Icon(r, "icon_fish.fish_028", SPR_INGREDIENTS_FISH_028);
    Ingredients_Icon(r, "icon_other.other_090", SPR_INGREDIENTS_OTHER_090);
    Ingredients_Icon(r, "icon_other.other_088", SPR_INGREDIENTS_OTHER_088);
    Ingredients_Icon(r, "icon_other.other_144", SPR_INGREDIENTS_OTHER_144);
    Ingredients_Icon(r, "icon_fish.fish_005", SPR_INGREDIENTS_FISH_005);
    Ingredients_Icon(r, "icon_meat.meat_115", SPR_INGREDIENTS_MEAT_115);
    Ingredients_Icon(r, "icon_meat.meat_103", SPR_INGREDIENTS_MEAT_103);
}
