// The drawable element base: tracks played at the owner's clock, the
// transform built from them, scene membership, hosted animations and the
// command keys that drive them.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/framework/media/ElementFixtures.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;
using Keys = std::vector<std::pair<std::string, float>>;

// The element reaches IBase through more than one interface, so the cast names the path through
// IObjectAnimation, the same one its interface table uses for IBase. The smart pointer then gets
// the container interface by its id.
TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> ContainerOf(CTestSprite* sprite) {
    return TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer>(
        &static_cast<IBase&>(static_cast<IObjectAnimation&>(*sprite)));
}

// An owner animation "owner" with one sprite "host", and registered
// animations to host in it: "mod.child" and "mod.other" (parts "all" and
// "_blink") and "mod.third".
class HostTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        for (const char* name : {"child", "other", "third"}) {
            THolder<CAnimationData> hosted = Data(name);
            AddPart(*hosted, "all", 0, 1000);
            AddPart(*hosted, "_blink", 0, 100, 1);
            THolder<CSpriteObjectData> sprite = AddSprite(*hosted, std::string(name) + "_sprite");
            // The hosted sprite sits 100 right of and 100 below its animation, which keeps its
            // rectangle apart from the host's when bounds are joined.
            AddKey(sprite->GetOffsetTrack(), TPoint<float>{100.0f, 100.0f}, kKeyHold, 0.0f);
            RegisterAnimation("mod", name, THolder<IAnimationData>(hosted.Get()));
        }
        data = Data("owner");
        // A part's end is exclusive: 501 makes 500 the last time played, just as the "_blink" part
        // added with 100 reports an end time of 99.
        AddPart(*data, "_a", 0, 501, 1);
        AddPart(*data, "_b", 600, 1000, 1);
        host = AddSprite(*data, "host");
    }
    // Clear breaks the references between the owner and its elements before the holders go. The
    // container and data holders must be empty too before the base counts what is still alive.
    void TearDown() override {
        container.Reset();
        if (owner) owner->Clear();
        owner.Reset();
        host.Reset();
        data.Reset();
        ElementTest::TearDown();
    }

    // Call this and Command before Build, since the elements take their hosted animations and
    // command keys from this data when the owner is created.
    void Host(const char* name) {
        host->AddSubstAnimation(
            THolder<ISubstAnimationDescription>(new HGENS::CSubstAnimationDescription("mod", name)));
    }
    // The target is an animation name, optionally followed by a dot and a part name. The time is a
    // point on the owner's clock, not a length.
    void Command(const char* target, float time) { host->GetCommandSubstTrack()->Get().push_back({time, target}); }

    // Builds the owner; the host sprite and its container interface.
    void Build() {
        owner = data->CreateAnimation();
        // Ties a life counter to the owner, so that an owner left in a cycle shows up in the
        // teardown's count.
        CountLife(*owner);
        // A bare pointer, valid while the owner or the container holder keeps the element alive.
        sprite = SpriteOf(*owner, "host");
        container = ContainerOf(sprite);
    }
    HostedHolder Hosted(const char* name) { return container->FindSubstituted(name); }

    THolder<CAnimationData> data;
    THolder<CSpriteObjectData> host;
    THolder<IAnimation> owner;
    CTestSprite* sprite = nullptr;
    TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> container;
};

// Position and layer add up while opacity multiplies: x is 100 + 10 = 110, the layer 2 + 3 = 5 and
// the opacity 0.5 * 0.5 = 0.25. The blend mode comes from the element alone.
TEST_F(HostTest, ElementSitsAtItsOffsetFromTheOwner) {
    AddKey(host->GetOffsetTrack(), TPoint<float>{10.0f, 0.0f}, kKeyHold, 0.0f);
    AddKey(host->GetLayerTrack(), 3, kKeyHold, 0.0f);
    AddKey(host->GetOpacityTrack(), 0.5f, kKeyHold, 0.0f);
    AddKey(host->GetBlendTrack(), 2, kKeyHold, 0.0f);
    Build();
    owner->SetPositionXY(100.0f, 50.0f);
    owner->SetLayer(2);
    owner->SetOpacity(0.5f);
    owner->PlayPart("_a", 1, false);
    owner->Update(100.0f);
    EXPECT_EQ(sprite->Transform().position, (TPoint<float>{110.0f, 50.0f}));
    EXPECT_EQ(sprite->Transform().layer, 5);
    EXPECT_EQ(static_cast<IDrawable*>(sprite)->GetLayer(), 5);
    EXPECT_EQ(sprite->Transform().opacity, 0.25f);
    EXPECT_EQ(sprite->Blend(), 2);
    // The element class's own step sees the element's values before the owner's.
    EXPECT_EQ(sprite->appliedLayer, 3);
}

TEST_F(HostTest, LayerChangesAskTheSceneToSort) {
    // Layer 1 is held for 200, then layer 4 takes over.
    AddKey(host->GetLayerTrack(), 1, kKeyHold, 200.0f);
    AddKey(host->GetLayerTrack(), 4, kKeyHold, 0.0f);
    Build();
    THolder<CRecordingScene> scene = CRecordingScene::Create();
    owner->SetScene(SceneHolder(scene));
    owner->SetDrawablesScene(SceneHolder(scene));
    owner->PlayPart("_a", 1, false);
    // Running totals after each update: layer 1 is applied at 100, layer 4 at 200, and nothing
    // changes at 300, so the third update asks for no sort. The owner's new layer makes the fourth
    // entry 3.
    std::vector<int> resorts;
    for (int i = 0; i < 3; ++i) {
        owner->Update(100.0f);
        resorts.push_back(scene->resorts);
    }
    owner->SetLayer(7);  // the owner's layer bit reaches the element
    owner->Update(100.0f);
    resorts.push_back(scene->resorts);
    EXPECT_EQ(resorts, (std::vector<int>{1, 2, 2, 3}));
    scene->Clear();
}

TEST_F(HostTest, ActiveFlagLagsOneUpdateBehindTheOwner) {
    // Replaces the fixture's data before Build, for a part whose last time is 299.
    data = Data("lag");
    AddPart(*data, "_p", 0, 300, 1);
    host = AddSprite(*data, "host");
    AddKey(host->GetOffsetTrack(), TPoint<float>{0.0f, 0.0f}, kKeyLinear, 1000.0f);
    // The linear key needs this one to move towards: x goes from 0 to 1000 over 1000, so the x
    // shown equals the time at which the track was read.
    AddKey(host->GetOffsetTrack(), TPoint<float>{1000.0f, 0.0f}, kKeyHold, 0.0f);
    Build();
    owner->PlayPart("_p", 1, false);
    std::vector<long> shown;
    std::vector<bool> active;
    for (int i = 0; i < 6; ++i) {
        // The replay comes before the fifth update. The owner's clock already runs in that update
        // while the element still shows 299, so the sixth shows 200 and not 100.
        if (i == 4) owner->PlayPart("_p", 1, false);
        owner->Update(100.0f);
        shown.push_back(std::lround(sprite->Transform().position.x));
        active.push_back(sprite->IsActive());
    }
    // Update 4 processes the end and still evaluates; update 5 follows the
    // replay with the old values and turns the tracks back on.
    EXPECT_EQ(shown, (std::vector<long>{100, 200, 299, 299, 299, 200}));
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, true, true}));
}

TEST_F(HostTest, CommandKeysFireOnlyInsideThePartBothEndsIncluded) {
    Host("child");
    Command("child._blink", 0.0f);
    Command("child", 500.0f);
    Command("child._blink", 800.0f);
    Build();
    HostedHolder child = Hosted("child");
    ASSERT_TRUE(child);
    EXPECT_FALSE(child->IsVisible());  // frozen until its first command
    // A target without a part name becomes a key for the part "all".
    EXPECT_EQ(sprite->CommandKeys(), (Keys{{"_blink", 0.0f}, {"all", 500.0f}, {"_blink", 800.0f}}));

    owner->PlayPart("_a", 1, false);  // [0, 500]
    // The end time tells which part the child plays: 99 is "_blink" and 999 is "all". The change
    // in the fifth entry is the key at 500, the last time inside the part; the key at 800 lies
    // outside it.
    std::vector<float> childEnds;
    for (int i = 0; i < 5; ++i) {
        owner->Update(100.0f);
        childEnds.push_back(child->GetEndTime());
    }
    // The key at the start fires on the first update, the one at the end on
    // the update that reaches it.
    EXPECT_TRUE(child->IsVisible());
    EXPECT_EQ(childEnds, (std::vector<float>{99, 99, 99, 99, 999}));
}

TEST_F(HostTest, CommandKeyOutsideThePartDoesNotFireWhenReached) {
    Host("child");
    Command("child", 500.0f);
    Command("child._blink", 800.0f);
    Build();
    HostedHolder child = Hosted("child");
    owner->PlayPart("_b", 1, false);  // [600, 999]
    owner->Update(100.0f);            // the key at 500 becomes current at 700
    EXPECT_FALSE(child->IsVisible());
    // The clock reaches 600 + 200 = 800, where the second key lies inside the part and starts
    // "_blink".
    owner->Update(100.0f);
    EXPECT_TRUE(child->IsVisible());
    EXPECT_EQ(child->GetEndTime(), 99.0f);
}

// One command target with the keys the element should build from it, all placed at time 40, and
// the log lines it should cause.
struct TargetCase {
    const char* target;
    Keys keys;
    Lines log;
};

// GoogleTest finds this by argument lookup and names a failing case by its target instead of
// dumping the struct's bytes.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << '"' << c.target << '"'; }

class TargetTest : public HostTest, public ::testing::WithParamInterface<TargetCase> {};

// The child stays visible when no key was built or when the target begins with "other". For
// "other.x" one key exists, yet the child is not the one frozen.
TEST_P(TargetTest, IsParsedByItsDotAndHash) {
    const TargetCase& c = GetParam();
    Host("child");
    Host("other");
    Command(c.target, 40.0f);
    Build();
    EXPECT_EQ(sprite->CommandKeys(), c.keys);
    EXPECT_EQ(engine->LogLines(), c.log);
    // Only a key's target is frozen.
    EXPECT_EQ(Hosted("child")->IsVisible(), c.keys.empty() || std::string(c.target).rfind("other", 0) == 0);
}

const Lines kNested{"Still No Implement Substituted Included"};

// The first dot separates animation from part, so "child.a.b" asks for part "a.b"; that the child
// has no such part does not stop the key. A hash together with a dot is logged and gives no key,
// while a hash alone, an unknown name or a different letter case gives no key and no log line.
INSTANTIATE_TEST_SUITE_P(Targets, TargetTest,
                         ::testing::Values(TargetCase{"child", {{"all", 40.0f}}, {}},
                                           TargetCase{"child._blink", {{"_blink", 40.0f}}, {}},
                                           TargetCase{"child.a.b", {{"a.b", 40.0f}}, {}},
                                           TargetCase{"other.x", {{"x", 40.0f}}, {}},
                                           TargetCase{"child.x#y", {}, kNested},
                                           TargetCase{"child#y.x", {}, kNested},
                                           TargetCase{"child#1", {}, {}},
                                           TargetCase{"missing.part", {}, {}},
                                           TargetCase{"Child", {}, {}}));

TEST_F(HostTest, NestedTargetIsLoggedOnEverySetObjectData) {
    Host("child");
    Command("child.x#y", 0.0f);
    Build();
    // Setting the same data again parses its targets again, so the line logged during Build
    // appears a second time.
    sprite->SetObjectData(ObjectDataHolder(static_cast<IObjectData*>(host.Get())));
    EXPECT_EQ(engine->LogLines(), (Lines{kNested[0], kNested[0]}));
}

TEST_F(HostTest, RemoveSubstitutedDropsEveryKeyThatTargetsIt) {
    Host("child");
    Host("other");
    Command("child", 0.0f);
    Command("other._blink", 100.0f);
    Command("child._blink", 200.0f);
    Build();
    // This holder keeps the child alive past its removal, so its lost elements and host can still
    // be checked.
    HostedHolder child = Hosted("child");
    CountLife(*child);
    EXPECT_TRUE(container->RemoveSubstituted("child"));
    EXPECT_EQ(sprite->CommandKeys(), (Keys{{"_blink", 100.0f}}));
    EXPECT_FALSE(Hosted("child"));
    // The list closes up after the removal: the other animation moves to index 0, and an index
    // outside the list gives an empty holder.
    EXPECT_EQ(container->GetSubstituted(0).Get(), Hosted("other").Get());
    EXPECT_FALSE(container->GetSubstituted(1));
    EXPECT_FALSE(container->GetSubstituted(-1));
    // Released: it lost its elements and its host.
    EXPECT_EQ(child->GetDrawableCount(), 0);
    EXPECT_FALSE(child->GetHost());
    EXPECT_FALSE(container->RemoveSubstituted("child"));
}

TEST_F(HostTest, HostedAnimationFollowsTheElement) {
    AddKey(host->GetOffsetTrack(), TPoint<float>{50.0f, 0.0f}, kKeyHold, 0.0f);
    Host("child");
    Build();
    // A failed lookup returns an empty result and leaves the animations already hosted in place.
    EXPECT_FALSE(container->SubstituteAnimationByPath("mod.nothing"));
    EXPECT_FALSE(container->SubstituteAnimation("other_module", "child"));
    HostedHolder child = Hosted("child");
    EXPECT_FALSE(child->GetScene());  // the element updates it, no scene does
    owner->SetPositionXY(100.0f, 100.0f);
    owner->PlayPart("_a", 1, false);
    owner->Update(100.0f);
    EXPECT_EQ(child->GetPosition(), (TPoint<float>{150.0f, 100.0f}));
    EXPECT_EQ(child->GetTime(), 100.0f);  // it plays "all"
    // The host's 10 by 10 rectangle is now at 250, 100 and the child's sprite at 350, 200.
    // Together they span 250, 100 to 360, 210.
    owner->SetPositionXY(200.0f, 100.0f);
    owner->Update(100.0f);
    EXPECT_EQ(child->GetPosition(), (TPoint<float>{250.0f, 100.0f}));
    // The owner's rectangle takes in what its elements host, recursively.
    EXPECT_EQ(owner->GetBoundingRect(), (TRect<int>{250, 100, 360, 210}));
}

// The child is first in the list, so removing it moves the other one into its place while the walk
// is under way. A walk that simply went on to the next index would miss it.
TEST_F(HostTest, HostedAnimationReplacedWhileItIsUpdated) {
    Host("child");
    Host("other");
    Build();
    HostedHolder child = Hosted("child");
    CountLife(*child);
    struct CReplace {
        ISubstitutedContainer* container = nullptr;
        void OnEnd(AnimationHolder) {
            container->RemoveSubstituted("child");
            container->SubstituteAnimation("mod", "third");
        }
    } replace;
    replace.container = container.Get();
    // The delegate is bound to the address of a local, which must stay alive for as long as the
    // child can end.
    child->GetEndEvent().push_back(MakeDelegate(&replace, &CReplace::OnEnd));
    child->PlayPart("_blink", 1, false);
    // Taken while the child's sprite and its life counter both exist, as the starting point for
    // the final count.
    const int lives = LiveObjects();
    owner->PlayPart("_a", 1, false);
    owner->Update(100.0f);
    owner->Update(100.0f);  // the child ends and is replaced in this walk
    // The test's own reference has to go before the count, or the removed child would still be
    // alive.
    child.Reset();
    EXPECT_FALSE(Hosted("child"));
    EXPECT_EQ(Hosted("other")->GetTime(), 200.0f);  // not skipped
    ASSERT_TRUE(Hosted("third"));
    // Its first update comes in the walk that added it, hence 100 while its neighbour has had two
    // updates.
    EXPECT_EQ(Hosted("third")->GetTime(), 100.0f);  // appended, and updated in the same walk
    // The child's sprite and life counter are gone; the third brought a sprite.
    EXPECT_EQ(LiveObjects(), lives - 2 + 1);
}

// The end event swaps in object data that hosts nothing, so the list being walked is emptied from
// inside one of its own animations. The child survives the swap through the test's holder.
TEST_F(HostTest, SetObjectDataWhileTheHostedAnimationsAreUpdated) {
    Host("child");
    Build();
    THolder<CAnimationData> plain = Data("plain");
    THolder<CSpriteObjectData> empty = AddSprite(*plain, "empty");
    HostedHolder child = Hosted("child");
    struct CSwap {
        CTestSprite* sprite = nullptr;
        IObjectData* data = nullptr;
        void OnEnd(AnimationHolder) { sprite->SetObjectData(ObjectDataHolder(data)); }
    } swap;
    swap.sprite = sprite;
    swap.data = empty.Get();
    child->GetEndEvent().push_back(MakeDelegate(&swap, &CSwap::OnEnd));
    child->PlayPart("_blink", 1, false);
    owner->Update(100.0f);
    owner->Update(100.0f);
    EXPECT_FALSE(container->GetSubstituted(0));
    EXPECT_EQ(sprite->GetName(), "empty");
    // The delegate points at a local that is destroyed before the child's holder, so it is dropped
    // first.
    child->GetEndEvent().clear();
}

TEST_F(HostTest, EmptyObjectDataResetsThePlayersButBlendAndColour) {
    AddKey(host->GetBlendTrack(), 3, kKeyHold, 0.0f);
    AddKey(host->GetOffsetTrack(), TPoint<float>{5.0f, 5.0f}, kKeyHold, 0.0f);
    host->GetResourceIdTrack()->Get().push_back({9, kKeyHold, 0.0f});
    Host("child");
    Build();
    // Evaluates the tracks at time 0 without playing a part, which gives the players the values of
    // their first keys.
    owner->SetFrame(0.0f);
    EXPECT_EQ(sprite->ResourceId(), 9);
    sprite->SetObjectData(ObjectDataHolder());
    EXPECT_EQ(sprite->ResourceId(), -1);
    EXPECT_EQ(sprite->Blend(), 3);
    EXPECT_FALSE(container->GetSubstituted(0));
    EXPECT_EQ(sprite->GetName(), "");
    // The transform is built again only when the tracks are evaluated, so the offset's return from
    // 5, 5 to 0, 0 is checked after another SetFrame.
    owner->SetFrame(0.0f);
    EXPECT_EQ(sprite->Transform().position, (TPoint<float>{0.0f, 0.0f}));
}

// The elements' scene membership, seen from a recording scene.
class MembershipTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        data = Data("pair");
        AddSprite(*data, "s");
        AddSprite(*data, "t");
        scene = CRecordingScene::Create();
        animation = data->CreateAnimation();
        animation->SetScene(SceneHolder(scene));
        // This call is what puts the elements into the scene; the one before it sets the scene of
        // the animation itself.
        animation->SetDrawablesScene(SceneHolder(scene));
        s = SpriteOf(*animation, "s");
    }
    void TearDown() override {
        // The scene and the animation hold each other, so the scene is cleared before the holders
        // are dropped and the base checks that nothing is left.
        scene->Clear();
        scene.Reset();
        animation.Reset();
        data.Reset();
        ElementTest::TearDown();
    }

    THolder<CAnimationData> data;
    THolder<CRecordingScene> scene;
    THolder<IAnimation> animation;
    CTestSprite* s = nullptr;
};

TEST_F(MembershipTest, HiddenElementsLeaveTheSceneOnce) {
    EXPECT_EQ(scene->log, (Lines{"add s", "add t"}));
    scene->log.clear();
    s->SetVisible(false);
    // Hiding a hidden element must not reach the scene again, so the log has one removal for the
    // two calls.
    s->SetVisible(false);
    s->SetVisible(true);
    // Showing s again had put it behind t in the scene, yet s is removed first: the removals
    // follow the animation's own order.
    animation->SetShown(false);
    EXPECT_EQ(scene->log, (Lines{"remove s", "add s", "remove s", "remove t"}));
    EXPECT_TRUE(scene->DrawableNames().empty());
}

TEST_F(MembershipTest, TheSameSceneAgainMovesTheElementToTheEnd) {
    scene->log.clear();
    // Setting the scene is not skipped when it is unchanged: the element leaves and joins again,
    // so its place in the scene's order changes from first to last.
    s->SetScene(SceneHolder(scene));
    EXPECT_EQ(scene->log, (Lines{"remove s", "add s"}));
    EXPECT_EQ(scene->DrawableNames(), (Lines{"t", "s"}));
}

TEST_F(MembershipTest, DetachLeavesTheSceneAndTheOwner) {
    scene->log.clear();
    // The animation gives up its hold on the element here, so the bare pointer s is not used
    // afterwards; the checks look at the scene and the animation.
    EXPECT_TRUE(animation->RemoveObject(ElementHolder(static_cast<IObjectAnimation*>(s))));
    EXPECT_EQ(scene->log, Lines{"remove s"});
    EXPECT_EQ(scene->DrawableNames(), Lines{"t"});
    EXPECT_EQ(animation->GetDrawableCount(), 1);
}

TEST_F(MembershipTest, ClearingTheSceneFreesEverything) {
    THolder<IAnimation> second = data->CreateAnimation();
    second->SetScene(SceneHolder(scene));
    second->SetDrawablesScene(SceneHolder(scene));
    CountLife(*second);
    CountLife(*animation);
    // Both holders are dropped while the scene still has the elements, so the fixture's teardown
    // has no animation holder left and clearing the scene must free both.
    second.Reset();
    animation.Reset();
    // Only the cycles keep them now; the fixture's teardown clears the scene
    // and then checks that nothing is left.
    EXPECT_GT(LiveObjects(), 1);
}

}  // namespace
}  // namespace QX::Testing
