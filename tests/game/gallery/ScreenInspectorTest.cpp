// The inspector's judgements of colours, words and pictures, which decide
// what the gallery's runs report: the WCAG contrast, a key or a fragment
// shown instead of a text, a word that is not the game's French, the pixels
// through which an old frame shows, and a popup's panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/TextEncoding.h"
#include "tests/support/ScreenInspector.h"

namespace {

using QX::Testing::ContrastRatio;
using QX::Testing::KeyOrFragment;
using QX::Testing::NotFrench;
using QX::Testing::OpenPixels;
using QX::Testing::PopupPanel;
using QX::Testing::SPopupPicture;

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

TEST(ScreenInspector, APixelShowsThePastOnlyWhenItFollowsTheColourBeneathAndHoldsStill) {
    constexpr std::uint32_t kMagenta = 0xFFFF00FF, kGreen = 0xFF00FF00, kCover = 0xFF804020;
    // Pixel by pixel: over magenta, over green, over magenta again.
    const std::vector<std::uint32_t> magenta{kCover, kMagenta, 0xFFC0409F, kCover, 0xFF804060};
    const std::vector<std::uint32_t> green{kCover, kGreen, 0xFF40C040, 0xFF3060A0, 0xFF705060};
    const std::vector<std::uint32_t> again{kCover, kMagenta, 0xFFC0409F, 0xFFA0E000, 0xFF804060};
    // 0: covered; 1: open; 2: half covered, open; 3: a wave moving as it is
    // drawn; 4: a faint eighth of the past, under the threshold.
    EXPECT_EQ(OpenPixels(magenta, green, again), (std::vector<std::size_t>{1, 2}));
}

TEST(ScreenInspector, APopupsPanelIsTheLargestPictureOfItsLayoutThatCarriesOneOfItsTexts) {
    const auto picture = [](float l, float t, float r, float b) {
        SPopupPicture p{l, t, r, b};
        p.ofLayout = true;
        return p;
    };
    const auto text = [](float x, float y, bool control = false) {
        SPopupPicture t{x - 20, y - 8, x + 20, y + 8};
        t.ofLayout = true;
        t.text = true;
        t.control = control;
        t.anchorX = x;
        t.anchorY = y;
        return t;
    };
    SPopupPicture veil = picture(0, 0, 800, 600);
    SPopupPicture firework = picture(100, 100, 500, 500);
    firework.ofLayout = false;
    SPopupPicture button = picture(340, 480, 460, 520);
    button.control = true;
    const struct {
        const char* what;
        std::vector<SPopupPicture> pictures;
        int panel;
    } kCases[] = {
        {"a question on its panel",
         {veil, picture(200, 200, 600, 400), picture(380, 250, 420, 270), text(400, 300)},
         1},
        {"the panel holds the text, the larger picture does not",
         {picture(200, 200, 600, 400), picture(0, 420, 790, 590), text(400, 300)},
         0},
        {"a cup over a veil, its text below it",
         {veil, picture(272, 132, 528, 388), text(400, 420), button, text(400, 500, true)},
         -1},
        {"only a button's label on the button", {button, text(400, 500, true)}, -1},
        {"an effect the popup made is no panel", {firework, text(300, 300)}, -1},
    };
    for (const auto& c : kCases) EXPECT_EQ(PopupPanel(c.pictures), c.panel) << c.what;
}

}  // namespace
