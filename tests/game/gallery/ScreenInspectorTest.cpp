// The inspector's judgements of colours and words, which decide what the
// gallery's runs report: the WCAG contrast, a key or a fragment shown
// instead of a text, and a word that is not the game's French.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/TextEncoding.h"
#include "tests/support/ScreenInspector.h"

namespace {

using QX::Testing::ContrastRatio;
using QX::Testing::KeyOrFragment;
using QX::Testing::NotFrench;

TEST(ScreenInspector, ContrastFollowsTheWcagRatio) {
    EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x000000), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(0x777777, 0x777777), 1.0, 0.001);
    // White on mid grey, the usual borderline: 4.48:1.
    EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x777777), 4.48, 0.01);
    // White on cream does not read.
    EXPECT_LT(ContrastRatio(0xFFFFFF, 0xF5EBD2), 1.3);
}

TEST(ScreenInspector, KeysAndFragmentsAreToldFromWords) {
    const struct {
        const wchar_t* text;
        bool flagged;
    } kCases[] = {
        {L"_hint_7", true},
        {L"item_ok", true},
        {L"dialog.final_screen", true},
        {L"'etape suivante.", true},
        {L"etape suivante.", true},
        {L", puis", true},
        {L"Votre argent", false},
        {L"Ann", false},
        {L"$120", false},
        {L"x3", false},
        {L"1. Les clients entrent", false},
        {L"Allo ? Oui, c'est Lili !", false},
        {L"Rang 7\\nGrand chef", false},
        {L"", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(!KeyOrFragment(c.text).empty(), c.flagged) << QX::WideToUtf8(c.text);
}

TEST(ScreenInspector, EnglishWordsAndMissingAccentsAreNotTheGamesFrench) {
    const struct {
        const wchar_t* text;
        bool flagged;
    } kCases[] = {
        {L"Serve", true},          {L"Click a shelf", true}, {L"Who is next?", true}, {L"Plein ecran", true},
        {L"Precedent", true},      {L"crêperie", false},     {L"Plein écran", false}, {L"Servir", false},
        {L"Qui cuisine ?", false}, {L"Précédent", false},    {L"Pizza", false},       {L"Continuer", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(!NotFrench(c.text).empty(), c.flagged) << QX::WideToUtf8(c.text);
}

}  // namespace
