// The demo content pack read by the real registry: the description, the
// pictures it names, the font and the text table fit together.
#include <string>

#include "framework/media/DescriptionRecords.h"
#include "framework/media/Font.h"
#include "framework/media/GameSound.h"
#include "framework/media/Music.h"
#include "framework/media/Particle.h"
#include "framework/media/Image.h"
#include "framework/media/ObjectData.h"
#include "framework/media/Scene.h"
#include "framework/media/TextTable.h"
#include "tests/framework/media/MediaFixture.h"

namespace QX::Testing {
namespace {

// A fatal failure in SetUp keeps the test body from running, so no test reads the description
// without its pack.
class DemoPackTest : public CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        // The pack is attached after the base has set up its state and before any test calls
        // LoadDescription.
        ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
    }
};

TEST_F(DemoPackTest, DescriptionFillsTheFrameworksModules) {
    auto registry = LoadDescription();
    // Modules come and go with the content: the line names what was loaded.
    EXPECT_GE(registry->GetModuleCount(), 7);
    // The expected text is built from the registry's own count, so a wrong number in the log fails
    // as surely as a missing or repeated line.
    EXPECT_EQ(CountLogged("Resource description: " + std::to_string(registry->GetModuleCount()) + " modules, "), 1)
        << testing::PrintToString(LogLines());
    // The framework's screens find their layouts.
    for (const char* layout : {"main_menu.confirm_screen", "main_menu.newplayer_screen",
                               "main_menu.changeplayer_screen"})
        EXPECT_TRUE(registry->GetAnimationDataByPath(layout)) << layout;

    auto panel = registry->GetAnimationDataByPath("interfaces.panel");
    ASSERT_TRUE(panel);
    for (const char* part : {"_show", "_idle", "_hide"}) EXPECT_TRUE(panel->FindNamedPart(part)) << part;
    ASSERT_TRUE(registry->GetAnimationDataByPath("splash.logo"));

    // Each module's sprites name textures that load from the pack.
    auto cache = HGENS::CResourceCache::GetInstance();
    // The walk goes from module to animation to object data to the sprite's resource keys, where
    // each key value is the image number given to the registry.
    for (const std::string& module : registry->GetModuleNames()) {
        for (const std::string& name : registry->GetAnimationNames(module)) {
            auto data = registry->GetAnimationData(module, name);
            for (int i = 0; i < data->GetObjectDataCount(); ++i) {
                auto* sprite = dynamic_cast<HGENS::CSpriteObjectData*>(data->GetObjectData(i).Get());
                // Object data of other kinds gives null from the cast and has no resource track to
                // follow here.
                if (!sprite) continue;
                for (const auto& key : sprite->GetResourceIdTrack()->Get()) {
                    auto image = registry->GetImage(key.value);
                    // A missing image ends the test at once, because the next line dereferences
                    // it.
                    ASSERT_TRUE(image) << module << "." << name;
                    EXPECT_NE(image->GetSprite()->GetTexture(), 0u) << module << "." << name;
                }
            }
        }
    }
    // Counted after the walk, so that a load failure logged during the lookups above counts as
    // well as one from the description itself.
    EXPECT_EQ(CountLogged("Can't load"), 0);
}

TEST_F(DemoPackTest, SparklesEffectsAndMusicPlayFromThePack) {
    auto registry = LoadDescription();
    THolder<IAnimation> sparkles = registry->GetAnimationDataByPath("effects.sparkles")->CreateAnimation();
    TSmartIPtr<IDrawable, IID_IDrawable> drawable = sparkles->GetDrawable(0);
    auto* particle = dynamic_cast<HGENS::CParticle*>(drawable.Get());
    ASSERT_NE(particle, nullptr);
    // HGE's frame delta is in seconds, so 0.02 describes the same step as the 20 given to Update
    // below; ten steps make 0.2 seconds.
    engine->SetFrameDelta(0.02f);
    sparkles->PlayPart("_idle", 0, false);
    for (int i = 0; i < 10; ++i) sparkles->Update(20.0f);
    ASSERT_NE(particle->GetSystem(), nullptr);
    EXPECT_GT(particle->GetSystem()->GetParticlesAlive(), 0);
    // The particle is a bare pointer borrowed from this holder, so nothing may use it once the
    // holder and the animation let go.
    drawable.Reset();
    sparkles->Clear();

    THolder<HGENS::CGameSound> sounds(new HGENS::CGameSound());
    for (const char* name : {"click_menu", "mouse_over"}) sounds->Play(name);
    sounds->Update(10.0f);
    THolder<HGENS::CMusic> music(new HGENS::CMusic());
    music->Play("music_game_menu", true);
    // Two sounds and one piece of music are each on a channel: 2 + 1 = 3.
    EXPECT_EQ(engine->Sounds().ActiveChannels().size(), 3u);
    EXPECT_FALSE(engine->HasLogLine("NOT FOUND"));
}

TEST_F(DemoPackTest, TextStylesShowTheirKeysTexts) {
    // Text numbers count from the start of the program's one text table.
    if (HGENS::GetTextCount() != 0) GTEST_SKIP() << "the text table was read before in this process";
    // The count above has to be taken before this load, which fills the text table.
    auto registry = LoadDescription();
    // The third pair has a style whose name differs from its text key, so the lookup cannot pass
    // by treating the two as one name.
    struct {
        const char* style;
        const char* key;
    } const styles[] = {{"interfaces.hello", "interfaces.hello"},
                        {"splash.title", "splash.title"},
                        {"main_menu.newplayer_title", "title_new_player_menu"}};
    // Styles are numbered in the order the modules add them.
    const auto styleNamed = [&registry](const char* name) {
        // The loop has no upper bound of its own: it relies on an empty holder for the first
        // unused number, and then returns that empty holder for the caller to check.
        for (int n = 0;; ++n) {
            auto style = registry->GetTextDescription(n);
            if (!style || std::string(style->GetName()) == name) return style;
        }
    };
    for (auto& s : styles) {
        auto style = styleNamed(s.style);
        ASSERT_TRUE(style) << s.style;
        EXPECT_STREQ(style->GetText(), registry->GetText(s.key)) << s.key;
        // Two empty texts would also compare equal above, so this rules them out.
        EXPECT_STRNE(style->GetText(), L"") << s.key;
    }
    // The doubled backslash stands for a backslash followed by the letter n: the table holds those
    // two characters, not a newline.
    EXPECT_STREQ(registry->GetText("interfaces.hello"), L"Bienvenue \u00e0 Quendolin !\\nBon app\u00e9tit.");
}

TEST_F(DemoPackTest, FontHasAsciiLatin1AndTheBackslash) {
    auto registry = LoadDescription();
    auto font = registry->GetFontByName("main");
    ASSERT_TRUE(font);
    EXPECT_GT(font->GetHeight(), 0.0f);
    EXPECT_GT(font->GetAscent(), 0);
    for (wchar_t c = 0x20; c <= 0xFF; ++c) {
        // Skips 0x7F to 0x9F, the control codes: 224 codes less 33 leaves 191 characters that need
        // a width.
        if (c > 0x7E && c < 0xA0) continue;
        const wchar_t text[] = {c, 0};
        EXPECT_GT(font->GetTextWidth(text), 0.0f) << static_cast<int>(c);
    }
    // With a backslash glyph, the line break splits the greeting in two.
    const wchar_t* greeting = registry->GetText("interfaces.hello");
    EXPECT_LT(font->GetMaxLineWidth(greeting), font->GetTextWidth(greeting) + font->GetTextWidth(L"Bon app\u00e9tit."));
    ClearQuads();
    font->RenderAt(0, 0, L"Q\\", kAlignLeft);
    // A backslash that no n follows is drawn as a glyph, so the two characters give two quads.
    EXPECT_EQ(Quads().size(), 2u);
}

TEST_F(DemoPackTest, TheWelcomeScreenDrawsItsPanelGreetingAndClippedDishes) {
    LoadDescription();
    THolder<HGENS::CScene> scene(new HGENS::CScene());
    AnimationHolder welcome = scene->CreateAnimationAt("welcome.screen", 400.0f, 300.0f, "_idle", -1, 0.0f);
    ASSERT_TRUE(welcome);
    EXPECT_EQ(scene->GetDrawableCount(), 4);
    scene->Update(16.0f);
    // Cleared after Update, so that only quads from the Render call are counted.
    ClearQuads();
    scene->Render();
    // Panel, the greeting's glyphs and the dishes. (Which text the greeting
    // shows depends on what the process's text table held before.)
    EXPECT_GE(Quads().size(), 3u);
    std::vector<std::vector<int>> clips;
    for (const auto& call : engine->CallsOf(Headless::ECall::Clipping)) clips.emplace_back(call.clip, call.clip + 4);
    // The clip starts at x 200 and is 400 wide, so it is centred on the screen's x of 400; its top
    // is 30 below the y of 300. The four zeros put HGE's clipping back to the whole screen.
    EXPECT_EQ(clips, (std::vector<std::vector<int>>{{200, 330, 400, 80}, {0, 0, 0, 0}}));
    ASSERT_TRUE(welcome->GetText("greeting"));
    EXPECT_NE(welcome->GetText("greeting")[0], L'\0');
    // The scene and its animations hold each other, so dropping the holders alone would not free
    // them.
    scene->Clear();
}

}  // namespace
}  // namespace QX::Testing
