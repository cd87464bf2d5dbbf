// Effects: sparkles rising from a point, drawn with the spark sprite.
// Particle system 0 is the pack's Particle\0.psi.

void Effects_AddTextures(CResourceReader@ r)
{
    r.AddTexture("effects.spark");       // 32 x 32
}

void Effects_AddSpriteInfos(CResourceReader@ r)
{
    r.AddHGESpriteInfo("effects.spark", TEX_EFFECTS_SPARK, 0, 0, 32, 32);
}

void Effects_Fill(CResourceReader@ r)
{
    r.CreateModule("effects");

    // Fires at once and keeps emitting while the animation plays; the
    // particles in flight play out after it has gone.
    r.CreateAnimationData("sparkles");
    r.AddNamedPart("_idle", 0, 1000, 0);

    r.CreateParticleSystem("sparkles");
    r.AddParticleID(0, 1000);
    r.AddParticleIDSprite(SPR_EFFECTS_SPARK, 1000);
    r.AddParticleCommand(1, 1000);
    // Over the welcome panel and its greeting, under its clipped window.
    r.AddLayer(3, 1000);
    r.AddBlendMode(1, 1000);
}
