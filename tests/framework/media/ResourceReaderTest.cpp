// The resource description's methods, one family per test, each checked
// through what the registry, its animation data and the texture cache then
// answer.
#include <cmath>

#include "framework/core/HgeColor.h"
#include "framework/media/DescriptionRecords.h"
#include "framework/media/Font.h"
#include "framework/media/Image.h"
#include "framework/media/ObjectData.h"
#include "framework/media/Snd.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/PngFile.h"

namespace QX::Testing {
namespace {

using ReaderTest = CMediaTest;

// Gives null both when the animation is missing and when the element is of another kind. The
// pointer is not counted, so the registry that owns the data has to be held while it is used.
template <class T>
T* DataAs(const THolder<IAnimationData>& animation, int index) {
    return animation ? dynamic_cast<T*>(animation->GetObjectData(index).Get()) : nullptr;
}

// Returns a reference to the track's own key list, not a copy, so it is valid only as long as the
// track is.
template <class Track>
const auto& Keys(const THolder<Track>& track) {
    return track->Get();
}

// Scripts whose keys go to one sprite element, "s" of the animation "m.a".
class SpriteKeysTest : public CMediaTest {
protected:
    HGENS::CSpriteObjectData* LoadSpriteKeys(const std::string& keys) {
        // The keys come after the sprite is created because a key goes to the current element;
        // placed earlier they would have no sprite to go to.
        m_registry = LoadScript(R"(r.CreateModule("m"); r.CreateAnimationData("a"); r.CreateSpriteObjectData("s");)" +
                                keys);
        return DataAs<HGENS::CSpriteObjectData>(m_registry->GetAnimationData("m", "a"), 0);
    }

private:
    // Held for the whole test, because LoadSpriteKeys returns a bare pointer into the data this
    // registry owns.
    THolder<HGENS::CResource> m_registry;
};

TEST_F(ReaderTest, RegistryRecordsStandAnywhere) {
    // Of the three textures the script adds, only number 2 gets a file, so loading can succeed for
    // that one alone.
    AddFile("Texture\\2.png", Content::WritePng(Content::CPicture(64, 64, 0xFFFFFFFF)));
    auto registry = LoadScript(R"(
        r.AddFont("main");
        r.AddFont("title");
        r.AddTexture("a");
        r.CreateModule("m1");
        r.AddTexture("b");
        r.AddHGESpriteInfo("panel", 2, 1.5, 2, 30, 40);
        r.CreateModule("m2");
        r.AddTexture("c");
        r.AddSoundInfo("click");
        r.AddTextInfo("hello", 1, 2, 3, 0x21, 7);
        r.AddTextFile("Binary\\textdata.txt");
    )");

    auto style = registry->GetTextDescription(0);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetFontNumber(), 1);
    EXPECT_EQ(style->GetTracking(), 2);
    EXPECT_EQ(style->GetSpacing(), 3);
    // The script's single alignment value 0x21 is split into a horizontal part, 1, and a vertical
    // part, 0x20.
    EXPECT_EQ(style->GetHorizontalAlign(), 1);
    EXPECT_EQ(style->GetVerticalAlign(), 0x20);
    EXPECT_STREQ(style->GetName(), "hello");
    // One text record was added, so index 1 is past the end and gives null.
    EXPECT_FALSE(registry->GetTextDescription(1));

    // Texture\0, Texture\1 and Texture\2 whatever the module: only the
    // third has a file.
    auto cache = HGENS::CResourceCache::GetInstance();
    EXPECT_EQ(cache->GetTextureCount(), 3);
    EXPECT_EQ(cache->GetTexture(0), 0u);
    EXPECT_EQ(cache->GetTexture(1), 0u);
    const HTEXTURE third = cache->GetTexture(2);
    EXPECT_NE(third, 0u);

    auto image = registry->GetImageByName("panel");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 30.0f);
    EXPECT_EQ(image->GetHeight(), 40.0f);
    // The script names texture 2 for the panel before it adds that texture, so the number has to
    // be resolved later than AddHGESpriteInfo.
    EXPECT_EQ(image->GetSprite()->GetTexture(), third);

    ClearLog();
    // "title" is the second font added, so the log names number 1. The lines checked here appear
    // after ClearLog, which shows that fonts and sounds are looked for when asked for, not while
    // the script is loaded.
    EXPECT_FALSE(registry->GetFontByName("title"));
    EXPECT_TRUE(Logged("Can't find font 1"));
    EXPECT_EQ(registry->GetSoundByName("click")->GetHandle(), 0u);
    EXPECT_TRUE(Logged("[W] SOUND Sound\\0 NOT FOUND"));
}

TEST_F(ReaderTest, ModulesHoldTheirAnimationData) {
    auto registry = LoadScript(R"(
        r.CreateModule("menu");
        r.CreateAnimationData("button");
        r.AddNamedPart("_show", 0, 500, 1);
        r.AddNamedPart("_idle", 500, 1500, 0);
        r.CreateSpriteObjectData("face");
        r.CreateTextSpriteObjectData("label");
        r.CreateClippingObjectData("clip");
        r.CreateParticleSystem("sparks");
        r.CreateSoundObjectData("click");
        r.CreateAnimationData("twice");
        r.CreateSpriteObjectData("first");
        r.CreateAnimationData("twice");
        r.CreateSpriteObjectData("second");
        r.CreateModule("other");
        r.CreateAnimationData("x");
        r.CreateModule("menu");
        r.CreateAnimationData("later");
    )");
    // Creating "menu" a second time returns to the module that exists, so the script's three
    // CreateModule calls give two modules.
    EXPECT_EQ(registry->GetModuleCount(), 2);
    // The three are "button", "twice" and "later": the repeated "twice" counts once, and "later"
    // joins the earlier ones although "other" came in between.
    EXPECT_EQ(registry->GetAnimationCount("menu"), 3);
    EXPECT_TRUE(registry->GetAnimationData("menu", "later"));
    EXPECT_TRUE(registry->GetAnimationData("other", "x"));

    auto button = registry->GetAnimationData("menu", "button");
    ASSERT_TRUE(button);
    auto show = button->FindNamedPart("_show");
    ASSERT_TRUE(show);
    // For a named part X is the start and Y the end in milliseconds, here 0 and 500; Y is not a
    // length, as "_idle" with 500 and 1500 shows below.
    EXPECT_EQ(show->GetX(), 0.0f);
    EXPECT_EQ(show->GetY(), 500.0f);
    EXPECT_EQ(show->GetLoops(), 1);
    EXPECT_EQ(button->FindNamedPart("_idle")->GetY(), 1500.0f);

    // Elements keep the order in which the script created them, and the indices below rely on it.
    ASSERT_EQ(button->GetObjectDataCount(), 5);
    EXPECT_TRUE(DataAs<HGENS::CSpriteObjectData>(button, 0));
    EXPECT_TRUE(DataAs<HGENS::CTextSpriteObjectData>(button, 1));
    EXPECT_TRUE(DataAs<HGENS::CClippingObjectData>(button, 2));
    EXPECT_TRUE(DataAs<HGENS::CParticleObjectData>(button, 3));
    EXPECT_TRUE(DataAs<HGENS::CSoundObjectData>(button, 4));
    // The clipping and particle creators do not use their names.
    const std::vector<std::string> names = {"face", "label", "", "", "click"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(button->GetObjectData(i)->GetName(), names[i]) << i;

    auto twice = registry->GetAnimationData("menu", "twice");
    // The second "twice" replaces the first whole; had the two been merged, there would be two
    // elements here.
    ASSERT_EQ(twice->GetObjectDataCount(), 1);
    EXPECT_EQ(twice->GetObjectData(0)->GetName(), "second");
}

TEST_F(SpriteKeysTest, DrawableKeysConvertTheScriptsUnits) {
    auto* s = LoadSpriteKeys(R"(
        r.AddColor(255, 255, 0, 0, 0, 500);
        r.AddColor(128, 0, 0, 255, 1, 20);
        r.AddOpaque(255, 1, 40);
        r.AddRotate(90.0, 0, 0);
        r.AddZoom(150, 50, 0, 100);
        r.AddFlip(1, 30);
        r.AddHotspot(5000, 2500, 1, 60);
        r.AddOffset(10, -20, 1, 70);
        r.AddLayer(7, 80);
        r.AddSpriteIDResource(3, 90);
        r.AddCommandSubstAnimation("menu.glow", 250);
        r.AddSubstAnimation("item", "menu.item");
        r.AddSkew(1, 2, 3, 4);
    )");
    ASSERT_TRUE(s);

    const auto& colors = Keys(s->GetColorTrack());
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0].value.GetARGB(), 0xFFFF0000u);  // opaque red, hold, 500 ms
    EXPECT_EQ(colors[0].kind, 0);
    EXPECT_EQ(colors[0].duration, 500.0f);
    EXPECT_EQ(colors[1].value.GetARGB(), 0x800000FFu);  // an alpha of 128 packs without overflow
    EXPECT_EQ(colors[1].kind, 1);

    const auto& opacity = Keys(s->GetOpacityTrack());
    ASSERT_EQ(opacity.size(), 1u);
    // The script gives opacity from 0 to 255 and the track stores it as a fraction, so 255 becomes
    // 1.0.
    EXPECT_EQ(opacity[0].value, 1.0f);
    EXPECT_EQ(opacity[0].kind, 1);
    EXPECT_EQ(opacity[0].duration, 40.0f);

    // 90 degrees become half of pi. The constant is pi at float precision and the comparison is
    // exact, so a conversion with a differently rounded pi could fail here.
    EXPECT_EQ(Keys(s->GetRotationTrack()).at(0).value, static_cast<float>(3.1415927410125732 / 2));
    // Zoom is given in percent: 150 and 50 become the factors 1.5 and 0.5.
    EXPECT_EQ(Keys(s->GetZoomTrack()).at(0).value, (TPoint<float>{1.5f, 0.5f}));
    EXPECT_EQ(Keys(s->GetFlipTrack()).at(0).value, 1);
    // AddFlip takes no kind argument, just a value and a duration; its keys are stored as hold
    // keys.
    EXPECT_EQ(Keys(s->GetFlipTrack()).at(0).kind, 0);
    // Unlike zoom and opacity, the hotspot is stored exactly as the script gives it.
    EXPECT_EQ(Keys(s->GetHotspotTrack()).at(0).value, (TPoint<float>{5000.0f, 2500.0f}));
    EXPECT_EQ(Keys(s->GetHotspotTrack()).at(0).kind, 1);
    EXPECT_EQ(Keys(s->GetOffsetTrack()).at(0).value, (TPoint<float>{10.0f, -20.0f}));
    EXPECT_EQ(Keys(s->GetLayerTrack()).at(0).value, 7);
    EXPECT_EQ(Keys(s->GetLayerTrack()).at(0).duration, 80.0f);
    EXPECT_EQ(Keys(s->GetResourceIdTrack()).at(0).value, 3);

    const auto& commands = s->GetCommandSubstTrack()->Get();
    ASSERT_EQ(commands.size(), 1u);
    // The number in this command is stored as a time, 250 ms, not as a duration like those of the
    // keys above.
    EXPECT_EQ(commands[0].time, 250.0f);
    EXPECT_EQ(commands[0].animation, "menu.glow");
    ASSERT_EQ(s->GetSubstAnimationCount(), 1);
    // The first argument is the name that gets replaced, the second the animation that takes its
    // place, written as module and animation with a dot.
    EXPECT_EQ(s->GetSubstAnimation(0)->GetName(), "item");
    EXPECT_EQ(s->GetSubstAnimation(0)->GetSubstName(), "menu.item");
}

TEST_F(SpriteKeysTest, RepeatedHoldKeysFoldIntoTheKeyBefore) {
    auto* s = LoadSpriteKeys(R"(
        r.AddBlendMode(1, 100);
        r.AddBlendMode(2, 50);
        r.AddBlendMode(2, 30);
        r.AddOpaque(255, 0, 10);
        r.AddOpaque(255, 1, 10);
        r.AddOpaque(255, 1, 10);
        r.AddFlip(1, 10);
        r.AddFlip(0, 10);
        r.AddFlip(0, 10);
    )");
    ASSERT_TRUE(s);
    const auto& blend = Keys(s->GetBlendTrack());
    // When the third key repeats the value 2, the second key's 50 ms go to the first key, which
    // then holds 1 for 100 + 50 = 150 ms, and 2 keeps the 30 ms of the last key. The total stays
    // 180 ms.
    ASSERT_EQ(blend.size(), 2u);
    EXPECT_EQ(blend[0].value, 1);
    EXPECT_EQ(blend[0].duration, 150.0f);
    EXPECT_EQ(blend[1].value, 2);
    EXPECT_EQ(blend[1].duration, 30.0f);
    EXPECT_EQ(Keys(s->GetOpacityTrack()).size(), 3u);  // linear keys never fold
    EXPECT_EQ(Keys(s->GetFlipTrack()).size(), 3u);     // nor does the flip track
}

TEST_F(SpriteKeysTest, ParamModifiersTakeRadiansAndSeconds) {
    auto* s = LoadSpriteKeys(R"(
        r.AddParamModifier(1, 1, 1, 180.0, 90.0, 500.0, 1000.0);
        r.AddParamModifier(2, 3, 2, 180.0, 90.0, 250.0, 750.0);
        r.AddParamModifier(0, 1, 1, 1.0, 2.0, 3.0, 4.0);
    )");
    ASSERT_TRUE(s);
    const auto& modifiers = s->GetParamModifiers()->Get();
    // The script adds three modifiers but the one for parameter 0 is dropped, so only two are
    // stored.
    ASSERT_EQ(modifiers.size(), 2u);
    EXPECT_EQ(modifiers[0].parameter, 1);
    // For parameter 1 the bounds are angles and are converted from degrees, 180 to 3.1416 and 90
    // to 1.5708. Parameter 2 below keeps 180 and 90 unchanged.
    EXPECT_NEAR(modifiers[0].low, 3.1416f, 1e-4f);
    EXPECT_NEAR(modifiers[0].high, 1.5708f, 1e-4f);
    // Periods are converted from milliseconds to seconds for both parameters: 500 gives 0.5 here
    // and 250 gives 0.25 for the second.
    EXPECT_EQ(modifiers[0].periodMin, 0.5f);
    EXPECT_EQ(modifiers[0].periodMax, 1.0f);
    EXPECT_EQ(modifiers[1].parameter, 2);
    EXPECT_EQ(modifiers[1].wave, 3);
    EXPECT_EQ(modifiers[1].components, 2);
    EXPECT_EQ(modifiers[1].low, 180.0f);
    EXPECT_EQ(modifiers[1].high, 90.0f);
    EXPECT_EQ(modifiers[1].periodMin, 0.25f);
}

TEST_F(ReaderTest, KeysGoToTheCurrentElementOfTheirKind) {
    auto registry = LoadScript(R"(
        r.CreateModule("m");
        r.CreateAnimationData("a");
        r.CreateParticleSystem("p");
        r.AddLayer(5, 10);
        r.AddOffset(1, 2, 0, 10);
        r.AddOpaque(51, 0, 10);
        r.AddBlendMode(3, 10);
        r.AddParticleCommand(4, 10);
        r.AddParticleID(6, 10);
        r.AddParticleIDSprite(7, 10);
        r.AddParamModifier(2, 0, 1, 1.0, 2.0, 100.0, 200.0);
        r.CreateClippingObjectData("c");
        r.AddLayer(6, 10);
        r.AddOffset(3, 4, 0, 10);
        r.AddHotspot(5, 6, 0, 10);
        r.AddZoom(200, 300, 0, 10);
        r.AddParamModifier(3, 0, 1, 1.0, 2.0, 100.0, 200.0);
        r.AddOpaque(255, 0, 10);
        r.AddBlendMode(1, 10);
        r.CreateSoundObjectData("snd");
        r.AddActionSound(2, 100);
        r.AddSndIDResource(4, 0);
        r.AddParamSound(7, 8, 50);
        r.AddParticleID(1, 1);
        r.CreateTextSpriteObjectData("label");
        r.AddTextSpriteIDResource(3, 40);
    )");
    // The four elements share key names such as AddLayer and AddOffset, so the different values
    // tell where each key went: layer 5 belongs to the particle element, layer 6 to the clipping
    // created after it.
    auto animation = registry->GetAnimationData("m", "a");
    auto* p = DataAs<HGENS::CParticleObjectData>(animation, 0);
    auto* c = DataAs<HGENS::CClippingObjectData>(animation, 1);
    auto* snd = DataAs<HGENS::CSoundObjectData>(animation, 2);
    auto* label = DataAs<HGENS::CTextSpriteObjectData>(animation, 3);
    // Checked together before use, because DataAs gives null for a wrong kind and the lines below
    // read through all four pointers.
    ASSERT_TRUE(p && c && snd && label);

    EXPECT_EQ(Keys(p->GetLayerTrack()).at(0).value, 5);
    EXPECT_EQ(Keys(p->GetOffsetTrack()).at(0).value, (TPoint<float>{1.0f, 2.0f}));
    // 51 of 255 is exactly one fifth, so the stored opacity is 0.2.
    EXPECT_EQ(Keys(p->GetOpacityTrack()).at(0).value, 0.2f);
    EXPECT_EQ(Keys(p->GetBlendTrack()).at(0).value, 3);
    EXPECT_EQ(Keys(p->GetCommandTrack()).at(0).value, 4);
    EXPECT_EQ(Keys(p->GetResourceIdTrack()).size(), 1u);  // the sound's AddParticleID went nowhere
    EXPECT_EQ(Keys(p->GetResourceIdTrack()).at(0).value, 6);
    EXPECT_EQ(Keys(p->GetSpriteIdTrack()).at(0).value, 7);
    EXPECT_EQ(p->GetParamModifiers()->Get().at(0).parameter, 2);

    EXPECT_EQ(Keys(c->GetLayerTrack()).at(0).value, 6);
    EXPECT_EQ(Keys(c->GetOffsetTrack()).at(0).value, (TPoint<float>{3.0f, 4.0f}));
    EXPECT_EQ(Keys(c->GetHotspotTrack()).at(0).value, (TPoint<float>{5.0f, 6.0f}));
    // The clipping's zoom is in percent too: 200 and 300 become 2 and 3.
    EXPECT_EQ(Keys(c->GetZoomTrack()).at(0).value, (TPoint<float>{2.0f, 3.0f}));
    EXPECT_EQ(c->GetParamModifiers()->Get().at(0).parameter, 3);
    // A clipping takes no opacity (logged) and no blend mode (dropped).
    EXPECT_EQ(CountLogged("Warning: CResourceReader::AddOpaque"), 1);
    // Still one key: the blend mode added while the clipping was current did not fall back to the
    // particle element created before it.
    EXPECT_EQ(Keys(p->GetBlendTrack()).size(), 1u);

    EXPECT_EQ(Keys(snd->GetActionSoundTrack()).at(0).value, 2);
    EXPECT_EQ(Keys(snd->GetActionSoundTrack()).at(0).duration, 100.0f);
    EXPECT_EQ(Keys(snd->GetResourceIdTrack()).at(0).value, 4);
    // The first two arguments are stored as a pair in one key; the third, 50, is not part of the
    // value.
    EXPECT_EQ(Keys(snd->GetParamSoundTrack()).at(0).value, (TPoint<int>{7, 8}));

    // The label has a resource id track of its own, filled by AddTextSpriteIDResource rather than
    // by the sprite's AddSpriteIDResource.
    EXPECT_EQ(Keys(label->GetResourceIdTrack()).at(0).value, 3);
    EXPECT_EQ(Keys(label->GetResourceIdTrack()).at(0).duration, 40.0f);
}

TEST_F(ReaderTest, SpriteTexturesAreFiledUnderTheirModule) {
    auto registry = LoadScript(R"(
        r.AddTexture("t0");
        r.AddTexture("t1");
        r.AddTexture("t2");
        r.AddHGESpriteInfo("s0", 0, 0, 0, 8, 8);
        r.AddHGESpriteInfo("s1", 1, 0, 0, 8, 8);
        r.AddHGESpriteInfo("s2", 2, 0, 0, 8, 8);
        r.CreateModule("a");
        r.CreateAnimationData("x");
        r.CreateSpriteObjectData("s");
        r.AddSpriteIDResource(0, 10);
        r.AddSpriteIDResource(1, 10);
        r.AddSpriteIDResource(1, 10);
        r.AddSpriteIDResource(-1, 10);
        r.AddSpriteIDResource(99, 10);
        r.CreateModule("b");
        r.CreateAnimationData("y");
        r.CreateSpriteObjectData("s");
        r.AddSpriteIDResource(2, 10);
    )");
    // Numbers past the list keep their key but file no texture.
    auto* s = DataAs<HGENS::CSpriteObjectData>(registry->GetAnimationData("a", "x"), 0);
    ASSERT_TRUE(s);
    // All five keys stay, including the repeated 1, so sprite ids do not fold the way repeated
    // blend modes do.
    EXPECT_EQ(Keys(s->GetResourceIdTrack()).size(), 5u);

    auto cache = HGENS::CResourceCache::GetInstance();
    cache->QueueModule("a");
    cache->BeginLoading();
    // Half means one of two textures. If the repeated key had filed texture 1 twice, or texture 2
    // of module "b" had been counted as well, there would be three and the progress would be a
    // third.
    EXPECT_FLOAT_EQ(cache->GetLoadProgress(), 0.5f);  // textures 0 and 1
}

}  // namespace
}  // namespace QX::Testing
