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

// Each picture is its cell without the cell's 2 px margin: 40 x 40, a
// bottle 40 x 60, shown at 85 %. A card stacks the picture on a name of
// two lines, and the cards' rows are 80 px apart.
void Ingredients_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("ingredients.meat_133", TEX_INGREDIENTS_PICTURES, 2, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_012", TEX_INGREDIENTS_PICTURES, 46, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_018", TEX_INGREDIENTS_PICTURES, 90, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_069", TEX_INGREDIENTS_PICTURES, 134, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_011", TEX_INGREDIENTS_PICTURES, 178, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_092", TEX_INGREDIENTS_PICTURES, 222, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_112", TEX_INGREDIENTS_PICTURES, 266, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_132b", TEX_INGREDIENTS_PICTURES, 310, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_122", TEX_INGREDIENTS_PICTURES, 354, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_054", TEX_INGREDIENTS_PICTURES, 398, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_086", TEX_INGREDIENTS_PICTURES, 442, 2, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_135", TEX_INGREDIENTS_PICTURES, 2, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_134", TEX_INGREDIENTS_PICTURES, 46, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_052", TEX_INGREDIENTS_PICTURES, 90, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_020", TEX_INGREDIENTS_PICTURES, 134, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_079", TEX_INGREDIENTS_PICTURES, 178, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_060", TEX_INGREDIENTS_PICTURES, 222, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_015", TEX_INGREDIENTS_PICTURES, 266, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_075", TEX_INGREDIENTS_PICTURES, 310, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_003", TEX_INGREDIENTS_PICTURES, 354, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_073", TEX_INGREDIENTS_PICTURES, 398, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_046", TEX_INGREDIENTS_PICTURES, 442, 46, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_100", TEX_INGREDIENTS_PICTURES, 2, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_127", TEX_INGREDIENTS_PICTURES, 46, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_009", TEX_INGREDIENTS_PICTURES, 90, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_033", TEX_INGREDIENTS_PICTURES, 134, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_031", TEX_INGREDIENTS_PICTURES, 178, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_061", TEX_INGREDIENTS_PICTURES, 222, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_114a", TEX_INGREDIENTS_PICTURES, 266, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_087", TEX_INGREDIENTS_PICTURES, 310, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_053", TEX_INGREDIENTS_PICTURES, 354, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_072", TEX_INGREDIENTS_PICTURES, 398, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_013", TEX_INGREDIENTS_PICTURES, 442, 90, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_055", TEX_INGREDIENTS_PICTURES, 2, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_126", TEX_INGREDIENTS_PICTURES, 46, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_106", TEX_INGREDIENTS_PICTURES, 90, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_064", TEX_INGREDIENTS_PICTURES, 134, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_095", TEX_INGREDIENTS_PICTURES, 178, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_131", TEX_INGREDIENTS_PICTURES, 222, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_136", TEX_INGREDIENTS_PICTURES, 266, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_068", TEX_INGREDIENTS_PICTURES, 310, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_137", TEX_INGREDIENTS_PICTURES, 354, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_036", TEX_INGREDIENTS_PICTURES, 398, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_093", TEX_INGREDIENTS_PICTURES, 442, 134, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_111", TEX_INGREDIENTS_PICTURES, 2, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_050", TEX_INGREDIENTS_PICTURES, 46, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_071", TEX_INGREDIENTS_PICTURES, 90, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_034", TEX_INGREDIENTS_PICTURES, 134, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_006", TEX_INGREDIENTS_PICTURES, 178, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_001", TEX_INGREDIENTS_PICTURES, 222, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_049", TEX_INGREDIENTS_PICTURES, 266, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_066", TEX_INGREDIENTS_PICTURES, 310, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_062", TEX_INGREDIENTS_PICTURES, 354, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.drink_084", TEX_INGREDIENTS_PICTURES, 2, 444, 40, 60);
    r.AddHGESpriteInfo("ingredients.fish_119", TEX_INGREDIENTS_PICTURES, 398, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.fish_096", TEX_INGREDIENTS_PICTURES, 442, 178, 40, 40);
    r.AddHGESpriteInfo("ingredients.drink_042", TEX_INGREDIENTS_PICTURES, 46, 444, 40, 60);
    r.AddHGESpriteInfo("ingredients.other_121", TEX_INGREDIENTS_PICTURES, 2, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.fish_051", TEX_INGREDIENTS_PICTURES, 46, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_043", TEX_INGREDIENTS_PICTURES, 90, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.fish_067", TEX_INGREDIENTS_PICTURES, 134, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_041", TEX_INGREDIENTS_PICTURES, 178, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_152", TEX_INGREDIENTS_PICTURES, 222, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.drink_037", TEX_INGREDIENTS_PICTURES, 90, 444, 40, 60);
    r.AddHGESpriteInfo("ingredients.vegetables_130", TEX_INGREDIENTS_PICTURES, 266, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_128", TEX_INGREDIENTS_PICTURES, 310, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.fish_063", TEX_INGREDIENTS_PICTURES, 354, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_138", TEX_INGREDIENTS_PICTURES, 398, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.fish_028", TEX_INGREDIENTS_PICTURES, 442, 222, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_045", TEX_INGREDIENTS_PICTURES, 2, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_090", TEX_INGREDIENTS_PICTURES, 46, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_123", TEX_INGREDIENTS_PICTURES, 90, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_109", TEX_INGREDIENTS_PICTURES, 134, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_029", TEX_INGREDIENTS_PICTURES, 178, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_088", TEX_INGREDIENTS_PICTURES, 222, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_027", TEX_INGREDIENTS_PICTURES, 266, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_150", TEX_INGREDIENTS_PICTURES, 310, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_143", TEX_INGREDIENTS_PICTURES, 354, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_026", TEX_INGREDIENTS_PICTURES, 398, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_140", TEX_INGREDIENTS_PICTURES, 442, 266, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_010", TEX_INGREDIENTS_PICTURES, 2, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_007", TEX_INGREDIENTS_PICTURES, 46, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_129", TEX_INGREDIENTS_PICTURES, 90, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_105", TEX_INGREDIENTS_PICTURES, 134, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_113", TEX_INGREDIENTS_PICTURES, 178, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_014", TEX_INGREDIENTS_PICTURES, 222, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_142", TEX_INGREDIENTS_PICTURES, 266, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.other_144", TEX_INGREDIENTS_PICTURES, 310, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_139", TEX_INGREDIENTS_PICTURES, 354, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_017", TEX_INGREDIENTS_PICTURES, 398, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_141", TEX_INGREDIENTS_PICTURES, 442, 310, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_065", TEX_INGREDIENTS_PICTURES, 2, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_057", TEX_INGREDIENTS_PICTURES, 46, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_002", TEX_INGREDIENTS_PICTURES, 90, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_023", TEX_INGREDIENTS_PICTURES, 134, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.fish_005", TEX_INGREDIENTS_PICTURES, 178, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_115", TEX_INGREDIENTS_PICTURES, 222, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_022", TEX_INGREDIENTS_PICTURES, 266, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.meat_103", TEX_INGREDIENTS_PICTURES, 310, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_144", TEX_INGREDIENTS_PICTURES, 354, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.vegetables_149", TEX_INGREDIENTS_PICTURES, 398, 354, 40, 40);
    r.AddHGESpriteInfo("ingredients.spiceri_148", TEX_INGREDIENTS_PICTURES, 442, 354, 40, 40);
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
    r.AddZoom(85, 85, 0, 1000);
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
