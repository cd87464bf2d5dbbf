// Animation data and object data: animations built from data made in code,
// the description records, and the rule that folds repeated keys.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/media/TextTable.h"
#include "tests/framework/media/ElementFixtures.h"

namespace QX::Testing {
namespace {

using Events = std::vector<std::pair<int, std::string>>;

// A button: it shows, idles twice and hides, one part after the other, each
// started by the end handler of the one before.
class ButtonTest : public ElementTest {
protected:
    // The parts last 300, 400 and 200 ms and lie end to end; the last number is how often a part
    // runs. Each one stops a millisecond before its end mark, so they end at 299, 699 and 899, and
    // the next part's first moment is never shown early.
    void SetUp() override {
        ElementTest::SetUp();
        data = Data("button");
        AddPart(*data, "_show", 0, 300, 1);
        AddPart(*data, "_idle", 300, 700, 2);
        AddPart(*data, "_hide", 700, 900, 1);
        THolder<CSpriteObjectData> face = AddSprite(*data, "face");
        // Slides right by one pixel per millisecond over the whole timeline.
        AddKey(face->GetOffsetTrack(), TPoint<float>{0.0f, 0.0f}, kKeyLinear, 900.0f);
        // The slide needs this second key as its target: from 0 to 900 pixels over 900 ms, the
        // offset in pixels equals the time in milliseconds.
        AddKey(face->GetOffsetTrack(), TPoint<float>{900.0f, 0.0f}, kKeyHold, 0.0f);
        AddKey(face->GetLayerTrack(), 3, kKeyHold, 0.0f);
        AddSprite(*data, "label");
    }
    // The data is let go while the base fixture's set-up still stands, in reverse order of SetUp.
    void TearDown() override {
        data.Reset();
        ElementTest::TearDown();
    }

    THolder<CAnimationData> data;
};

TEST_F(ButtonTest, PlaysItsPartsWithTheExactScheduleOfEndEvents) {
    THolder<IAnimation> button = data->CreateAnimation();
    CountLife(*button);
    ASSERT_EQ(button->GetDrawableCount(), 2);
    EXPECT_STREQ(button->GetName(), "button");
    // An animation that has not been played yet counts as finished.
    EXPECT_TRUE(button->IsFinished());

    // Records each end event with the frame it came in, and starts the following part from inside
    // the handler. PlayPart therefore has to work while the animation is still in its own Update.
    struct CChain {
        IAnimation* animation = nullptr;
        int frame = 0;
        Events events;
        void OnEnd(AnimationHolder ended) {
            const float end = ended->GetEndTime();
            // The end time tells which part ended. These are whole numbers that a float holds
            // exactly, so comparing with == is sound.
            const char* part = end == 299.0f ? "_show" : end == 699.0f ? "_idle" : "_hide";
            events.emplace_back(frame, part);
            if (end == 299.0f) animation->PlayPart("_idle", 0, false);
            if (end == 699.0f) animation->PlayPart("_hide", 0, false);
        }
    } chain;
    chain.animation = button.Get();
    // The delegate points at a local object that is destroyed before the animation, which is why
    // the list is cleared at the end of the test.
    button->GetEndEvent().push_back(MakeDelegate(&chain, &CChain::OnEnd));

    CTestSprite* face = SpriteOf(*button, "face");
    button->SetPositionXY(10.0f, 20.0f);
    ASSERT_TRUE(button->PlayPart("_show", 0, false));
    std::vector<long> offsets;
    // The counter is the chain's own field so that the handler, called within Update, sees the
    // current frame number.
    for (chain.frame = 1; chain.frame <= 18; ++chain.frame) {
        button->Update(100.0f);
        offsets.push_back(std::lround(face->Transform().position.x - 10.0f));
    }
    // An end is reported one frame after the last moment is shown. The show part stands at 100,
    // 200 and 299 after three frames and ends in frame 4, where idle starts at 300. Two idle runs
    // of five frames each fill frames 4 to 13, so idle ends in frame 14 and hide, after 700, 800
    // and 899, in frame 17.
    EXPECT_EQ(chain.events, (Events{{4, "_show"}, {14, "_idle"}, {17, "_hide"}}));
    // The element follows the clock: each new part is already shown in the
    // frame whose end handler started it; the idle part runs twice.
    EXPECT_EQ(offsets, (std::vector<long>{100, 200, 299, 300, 400, 500, 600, 699, 300, 400, 500, 600, 699, 700, 800,
                                           899, 899, 899}));
    EXPECT_EQ(face->Transform().position.y, 20.0f);
    EXPECT_EQ(face->Transform().layer, 3);
    EXPECT_TRUE(button->IsFinished());
    button->GetEndEvent().clear();
    button->Clear();
}

TEST_F(ButtonTest, EveryCreatedAnimationIsIndependent) {
    THolder<IAnimation> first = data->CreateAnimation();
    THolder<IAnimation> second = data->CreateAnimation();
    ASSERT_NE(first.Get(), second.Get());
    // Only the data is shared; elements and clock belong to each animation.
    EXPECT_EQ(first->GetAnimationData().Get(), second->GetAnimationData().Get());
    EXPECT_NE(SpriteOf(*first, "face"), SpriteOf(*second, "face"));
    first->PlayPart("_idle", 1, false);
    first->Update(100.0f);
    // The clock runs on the whole timeline, not within the part: start 300 plus 100 ms.
    EXPECT_EQ(first->GetTime(), 400.0f);
    EXPECT_EQ(second->GetTime(), 0.0f);
    first->Clear();
    second->Clear();
}

TEST_F(ElementTest, LookupsOutsideTheListsAnswerNull) {
    THolder<CAnimationData> empty = Data("empty");
    EXPECT_FALSE(empty->FindNamedPart("_show"));
    // A null name is a valid question with an empty answer.
    EXPECT_FALSE(empty->FindNamedPart(nullptr));
    EXPECT_FALSE(empty->GetObjectData(0));
    THolder<CAnimationData> data = Data("parts");
    AddPart(*data, "_show", 0, 100, 1);
    AddPart(*data, "_show", 500, 600, 2);
    THolder<CSpriteObjectData> sprite = AddSprite(*data, "s");
    // Both parts have the same name; the start of 0 instead of 500 shows which one was found.
    EXPECT_EQ(data->FindNamedPart("_show")->GetX(), 0.0f);  // the first of that name
    EXPECT_FALSE(data->FindNamedPart("_Show"));
    // The count is one past the last valid index.
    EXPECT_FALSE(data->GetObjectData(data->GetObjectDataCount()));
    EXPECT_FALSE(data->GetObjectData(-1));
    EXPECT_FALSE(sprite->GetSubstAnimation(0));
    // Tracks are shared containers: every call hands out the same one.
    EXPECT_EQ(sprite->GetOffsetTrack().Get(), sprite->GetOffsetTrack().Get());
    EXPECT_EQ(sprite->GetName(), "s");
}

TEST_F(ElementTest, AKindWithoutAnElementClassMakesNoElement) {
    // The creators are kept for the whole process, and the call returns the one it replaces. It
    // has to be put back at the end, or later tests would get no clipping elements.
    const HGENS::ElementCreator clipping = HGENS::SetElementCreator(HGENS::EElementKind::Clipping, nullptr);
    THolder<CAnimationData> data = Data("mixed");
    AddSprite(*data, "s");
    THolder<HGENS::CClippingObjectData> clip(new HGENS::CClippingObjectData());
    data->AddObjectData(THolder<IObjectData>(static_cast<IObjectData*>(clip.Get())));
    THolder<IAnimation> animation = data->CreateAnimation();
    // The kind without a creator is skipped and logged, and the sprite beside it is still made.
    EXPECT_EQ(animation->GetDrawableCount(), 1);
    EXPECT_EQ(engine->LogLines(), std::vector<std::string>{"No clipping element can be made for \"\""});
    animation->Clear();
    HGENS::SetElementCreator(HGENS::EElementKind::Clipping, clipping);
}

TEST(DescriptionRecordTest, TextStyleSplitsItsAlignmentAndTakesItsTextByNumber) {
    const int number = HGENS::AddText("style_text", L"Hello");
    // One value carries both alignments: 0x21 gives 1 for the horizontal one and 0x20 for the
    // vertical one, which keeps its place and is not shifted down.
    HGENS::CTextDescription style("title", 2, 1, 3, 0x21, number);
    EXPECT_EQ(style.GetHorizontalAlign(), 1);
    EXPECT_EQ(style.GetVerticalAlign(), 0x20);
    EXPECT_EQ(style.GetFontNumber(), 2);
    EXPECT_EQ(style.GetTracking(), 1);
    EXPECT_EQ(style.GetSpacing(), 3);
    EXPECT_STREQ(style.GetName(), "title");
    EXPECT_STREQ(style.GetText(), L"Hello");
    // Numbers past the last text and negative ones give an empty string, not null, so callers can
    // use the result directly.
    EXPECT_STREQ(HGENS::CTextDescription("none", 0, 0, 0, 0, number + 100).GetText(), L"");
    EXPECT_STREQ(HGENS::CTextDescription("none", 0, 0, 0, 0, -1).GetText(), L"");
    // A repeated key keeps its first text; the second still takes a number.
    EXPECT_EQ(HGENS::AddText("style_text", L"Again"), number + 1);
    EXPECT_STREQ(HGENS::FindText("style_text"), L"Hello");
    EXPECT_STREQ(HGENS::GetTextByNumber(number + 1), L"Again");
    EXPECT_STREQ(HGENS::FindText("no such key"), L"");
}

using BlendKey = TParam<int, float, PARAM_BLEND>;

struct FoldCase {
    const char* name;
    std::vector<BlendKey> appended;  // in order, each folded first as the reader does
    std::vector<BlendKey> expected;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes.
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

using KeyFields = std::vector<std::tuple<int, int, float>>;

// Tuples bring their own comparison and printing, so a failed check shows value, kind and duration
// of each key.
KeyFields Fields(const std::vector<BlendKey>& keys) {
    KeyFields fields;
    for (const BlendKey& key : keys) fields.emplace_back(key.value, key.kind, key.duration);
    return fields;
}

class FoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, CollapsesEqualHoldKeys) {
    const FoldCase& c = GetParam();
    std::vector<BlendKey> track;
    // The fold must come before the append, because it compares the new key with the last one
    // already in the track. On a match it removes that last key and adds its duration to the one
    // before: for 100, 50 and 30 the first key becomes 100 + 50 = 150 and the new one keeps 30. A
    // lone key has no predecessor to take its time, so it stays.
    for (const BlendKey& key : c.appended) {
        HGENS::FoldRepeatedKey(track, key);
        track.push_back(key);
    }
    EXPECT_EQ(Fields(track), Fields(c.expected));
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, FoldTest,
    ::testing::Values(
        FoldCase{"equal_hold", {{1, 0, 100}, {2, 0, 50}, {2, 0, 30}}, {{1, 0, 150}, {2, 0, 30}}},
        // Each removal lengthens the key before the removed one.
        FoldCase{"run", {{1, 0, 10}, {2, 0, 20}, {2, 0, 40}, {2, 0, 80}}, {{1, 0, 70}, {2, 0, 80}}},
        FoldCase{"different_value", {{1, 0, 100}, {2, 0, 50}, {3, 0, 30}}, {{1, 0, 100}, {2, 0, 50}, {3, 0, 30}}},
        FoldCase{"linear_key", {{1, 0, 100}, {2, 0, 50}, {2, 1, 30}}, {{1, 0, 100}, {2, 0, 50}, {2, 1, 30}}},
        // Only the new key's kind counts.
        FoldCase{"after_linear", {{1, 0, 100}, {2, 1, 50}, {2, 0, 30}}, {{1, 0, 150}, {2, 0, 30}}},
        FoldCase{"single_key", {{2, 0, 50}, {2, 0, 30}}, {{2, 0, 50}, {2, 0, 30}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FoldRuleTest, ComparesEveryValueTypeExactly) {
    using ColorKey = TParam<hgeColor, float, PARAM_COLOR>;
    // Two keys are needed from the start, since the first has to take over the time of the removed
    // second.
    std::vector<ColorKey> colors{{hgeColor(1, 1, 1, 1), 0, 10}, {hgeColor(1, 0, 0, 1), 0, 10}};
    HGENS::FoldRepeatedKey(colors, ColorKey{hgeColor(1, 0, 0, 0.5f), 0, 10});
    EXPECT_EQ(colors.size(), 2u);  // alpha differs
    HGENS::FoldRepeatedKey(colors, ColorKey{hgeColor(1, 0, 0, 1), 0, 10});
    ASSERT_EQ(colors.size(), 1u);
    // The removed key's 10 joins the first key's 10. The fold does not append the new key itself,
    // so one key is left.
    EXPECT_EQ(colors[0].duration, 20.0f);

    using PointKey = TParam<TPoint<float>, float, PARAM_OFFSET>;
    std::vector<PointKey> points{{{0, 0}, 0, 5}, {{1, 2}, 0, 5}};
    // A difference of 0.0001 is enough to keep both keys; no tolerance is applied.
    HGENS::FoldRepeatedKey(points, PointKey{{1, 2.0001f}, 0, 5});
    EXPECT_EQ(points.size(), 2u);

    using OpacityKey = TParam<float, float, PARAM_OPACITY>;
    std::vector<OpacityKey> opacities{{0.0f, 0, 5}, {0.5f, 0, 5}};
    HGENS::FoldRepeatedKey(opacities, OpacityKey{0.5f, 0, 7});
    ASSERT_EQ(opacities.size(), 1u);
    // The sum is 5 + 5; the new key's own 7 does not enter it.
    EXPECT_EQ(opacities[0].duration, 10.0f);
}

}  // namespace
}  // namespace QX::Testing
