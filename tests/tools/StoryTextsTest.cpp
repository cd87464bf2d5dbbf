// The story's lines in the demo pack: every line the story script speaks has
// a written text, every written text is spoken, each fits its balloon in
// letters the font has, and the French carries its accents.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/screens/dialog/StoryScript.h"
#include "tools/builder/ContentModule.h"
#include "tools/builder/FontBuilder.h"
#include "tools/builder/modules/StoryTexts.h"
#include "tools/writers/TextTable.h"

namespace QX::Content {
namespace {

std::set<std::string> ScriptTextKeys() {
    std::vector<DialogStep> steps;
    BuildScript(steps);
    std::set<std::string> keys;
    for (const DialogStep& step : steps)
        if (step.Kind == DialogStepKind::Text) keys.insert(step.Name);
    return keys;
}

TEST(StoryTexts, EveryLineTheScriptSpeaksIsWrittenAndEveryWrittenLineIsSpoken) {
    const std::set<std::string> spoken = ScriptTextKeys();
    ASSERT_FALSE(spoken.empty());

    std::map<std::string, std::string> packed;
    for (const CContentModule* module : ContentModules())
        if (module->name == "dialog")
            for (const CText& text : module->texts) packed[text.key] = text.text;
    for (const std::string& key : spoken) {
        ASSERT_TRUE(packed.count(key)) << key;
        EXPECT_NE(packed[key], key) << "the line " << key << " reads as its key";
    }

    std::set<std::string> written;
    for (const CStoryLine& line : StoryLines()) {
        EXPECT_TRUE(written.insert(line.key).second) << "written twice: " << line.key;
        EXPECT_TRUE(spoken.count(line.key)) << "no step speaks " << line.key;
    }
}

// The balloon is drawn 620 pixels wide; its rounded ends leave about 560 for
// a line. A line break would show its backslash for a frame while the line
// is typed out, so every line is one line.
TEST(StoryTexts, EveryLineFitsOnOneLineOfTheBalloon) {
    constexpr int kLineWidth = 560;
    ASSERT_FALSE(ContentFonts().empty());
    const CFontSpec& wanted = ContentFonts().front();
    CBuiltFont font;
    ASSERT_TRUE(BuildFont(std::string(QUENDOLIN_TEST_FONT_DIR) + "/" + wanted.file, wanted.pixelSize, DemoCharacters(),
                          256, font));
    std::map<char16_t, int> advance;
    for (const FontGlyph& glyph : font.file.glyphs) advance[glyph.code] = std::abs(glyph.advanceTo - glyph.left);

    for (const CStoryLine& line : StoryLines()) {
        SCOPED_TRACE(line.key);
        const std::string text = line.text;
        EXPECT_EQ(text.find("\\n"), std::string::npos) << text;
        int width = 0;
        for (const char16_t unit : Utf8ToUtf16(text)) {
            // Written French with its accents: every letter must be one the font has.
            const auto glyph = advance.find(unit);
            ASSERT_NE(glyph, advance.end()) << text << ": U+" << std::hex << static_cast<int>(unit) << " is not in the font";
            width += glyph->second;
        }
        EXPECT_LE(width, kLineWidth) << text;
    }
}

// The story is written in French with its accents, not in plain ASCII: the
// words a player reads every few lines carry theirs.
TEST(StoryTexts, TheStoryIsWrittenWithItsAccents) {
    struct Case {
        const char* key;
        const char* word;
    };
    constexpr Case kCases[] = {
        {"level_0_4", "crêperie"}, {"level_3_8", "café"},   {"level_12_2", "Allô"},
        {"level_16_3", "Égypte"},  {"level_23_9", "Hôtel"}, {"final_1", "à vous"},
    };
    for (const Case& c : kCases) {
        const char* text = StoryLine(c.key);
        ASSERT_NE(text, nullptr) << c.key;
        EXPECT_NE(std::string(text).find(c.word), std::string::npos) << c.key << ": " << text;
    }
    int accented = 0;
    for (const CStoryLine& line : StoryLines())
        for (const char16_t unit : Utf8ToUtf16(line.text)) accented += unit >= 0xA0 ? 1 : 0;
    EXPECT_GT(accented, 100);
}

}  // namespace
}  // namespace QX::Content
