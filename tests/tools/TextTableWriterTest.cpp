// The text table writer refuses what the game would not read back as
// written, naming the text, so a broken table fails the content build.
#include <gtest/gtest.h>

#include "tools/writers/TextTable.h"

namespace QX::Content {
namespace {

struct FaultCase {
    const char* what;
    std::vector<TextEntry> entries;
    std::string fault;  // empty: the table is sound
};

const FaultCase kFaultCases[] = {
    {"escaped line break", {{"hint_1", u"Bloqu\u00E9e ?\\nL'aide montre la suite."}}, ""},
    {"raw line feed", {{"hint_1", u"Bloquee ?\nL'aide"}}, "the text \"hint_1\" has a raw line break"},
    {"raw carriage return", {{"hint_2", u"fin\r"}}, "the text \"hint_2\" has a raw line break"},
    {"line break in a key", {{"hint\n3", u"texte"}}, "the text \"hint\n3\" has a line break in its key"},
    {"tab in a key", {{"hint\t4", u"texte"}}, "the text \"hint\t4\" has a tab in its key"},
    {"key outside ASCII", {{"\xC3\xA9tag\xC3\xA8re", u"texte"}}, "outside ASCII in its key"},
    {"repeated key", {{"item_ok", u"Ok"}, {"item_ok", u"D'accord"}}, "the text \"item_ok\" is given twice"},
    {"empty key", {{"", u"texte"}}, "a text has an empty key"},
    {"bytes that were no UTF-8", {{"item_bad", Utf8ToUtf16("caf\xE9")}}, "the text \"item_bad\" holds bytes"},
};

TEST(TextTableWriter, RefusesWhatWouldNotReadBackAndNamesTheText) {
    for (const FaultCase& c : kFaultCases) {
        const std::vector<std::string> faults = TextTableFaults(c.entries);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
    }
}

}  // namespace
}  // namespace QX::Content
