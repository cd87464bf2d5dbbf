// The story's lines in the demo pack: every line the story script speaks has
// a written text, every written text is spoken, and each fits its balloon.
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
        for (const char c : text) {
            // Plain ASCII: the font has every printable character of it.
            ASSERT_TRUE(c >= 0x20 && c <= 0x7E) << text;
            width += advance.at(static_cast<char16_t>(c));
        }
        EXPECT_LE(width, kLineWidth) << text;
    }
}

}  // namespace
}  // namespace QX::Content
