// The placed kitchen objects, module "Objects": the ingredients tomato,
// lettuce, bread and cheese, and the devices stove and oven. Each rests with
// "_idle" (also "all") and, for the devices, bobs with "_work" while cooking.

void KitchenObjects_AddTextures(CResourceReader@ r)
{
    r.AddTexture("Objects.objects");  // 256 x 256
}

void KitchenObjects_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("Objects.tomato", TEX_OBJECTS_OBJECTS, 0, 0, 48, 48);
    r.AddHGESpriteInfo("Objects.lettuce", TEX_OBJECTS_OBJECTS, 48, 0, 48, 48);
    r.AddHGESpriteInfo("Objects.bread", TEX_OBJECTS_OBJECTS, 96, 0, 48, 48);
    r.AddHGESpriteInfo("Objects.cheese", TEX_OBJECTS_OBJECTS, 144, 0, 48, 48);
    r.AddHGESpriteInfo("Objects.stove", TEX_OBJECTS_OBJECTS, 0, 64, 96, 96);
    r.AddHGESpriteInfo("Objects.oven", TEX_OBJECTS_OBJECTS, 96, 64, 96, 96);
}

void KitchenObjects_Fill(CResourceReader@ r)
{
    r.CreateModule("Objects");

    r.CreateAnimationData("tomato");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_work", 1000, 1600, 0);
    r.CreateSpriteObjectData("tomato");
    r.AddSpriteIDResource(SPR_OBJECTS_TOMATO, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(1, 1600);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(106, 106, 1, 300);
    r.AddZoom(100, 100, 0, 0);

    r.CreateAnimationData("lettuce");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_work", 1000, 1600, 0);
    r.CreateSpriteObjectData("lettuce");
    r.AddSpriteIDResource(SPR_OBJECTS_LETTUCE, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(1, 1600);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(106, 106, 1, 300);
    r.AddZoom(100, 100, 0, 0);

    r.CreateAnimationData("bread");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_work", 1000, 1600, 0);
    r.CreateSpriteObjectData("bread");
    r.AddSpriteIDResource(SPR_OBJECTS_BREAD, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(1, 1600);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(106, 106, 1, 300);
    r.AddZoom(100, 100, 0, 0);

    r.CreateAnimationData("cheese");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_work", 1000, 1600, 0);
    r.CreateSpriteObjectData("cheese");
    r.AddSpriteIDResource(SPR_OBJECTS_CHEESE, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(1, 1600);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(106, 106, 1, 300);
    r.AddZoom(100, 100, 0, 0);

    r.CreateAnimationData("stove");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_work", 1000, 1600, 0);
    r.CreateSpriteObjectData("stove");
    r.AddSpriteIDResource(SPR_OBJECTS_STOVE, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(1, 1600);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(106, 106, 1, 300);
    r.AddZoom(100, 100, 0, 0);

    r.CreateAnimationData("oven");
    r.AddNamedPart("all", 0, 1000, 0);
    r.AddNamedPart("_idle", 0, 1000, 0);
    r.AddNamedPart("_work", 1000, 1600, 0);
    r.CreateSpriteObjectData("oven");
    r.AddSpriteIDResource(SPR_OBJECTS_OVEN, 1600);
    r.AddHotspot(5000, 5000, 0, 1600);
    r.AddLayer(1, 1600);
    r.AddZoom(100, 100, 0, 1000);
    r.AddZoom(100, 100, 1, 300);
    r.AddZoom(106, 106, 1, 300);
    r.AddZoom(100, 100, 0, 0);
}
