// The animation object's elements and transform: lists and lookups, change
// bits, hosting, the bounding rectangle, lists that change while they are
// walked, and the reference cycles that Clear and ReleaseAll break.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/framework/core/AnimationFixtures.h"
#include "tests/support/RecordingScene.h"

namespace QX::Testing {
namespace {

using Names = std::vector<std::string>;

// Wraps a bare pointer to an element that others already hold. This works because the reference
// count lives in the element itself, so the new holder shares it.
THolder<IObjectAnimation> AsElement(CTestElement* element) { return THolder<IObjectAnimation>(element); }

TEST_F(AnimationTest, ElementsGoToTheirListsAndAreFoundByName) {
    // The name "a" is used twice, for a drawable and for a sound, so lookups by name have to
    // choose. The drawables become a, t and p, the sounds s and a.
    THolder<CTestData> data = MakeData("lists");
    data->Element("a").Element("s", EKind::Sound).Element("t", EKind::TextSprite).Element("p", EKind::Particle);
    data->Element("n", EKind::Neither).Element("a", EKind::Sound);
    THolder<IAnimation> animation = data->CreateAnimation();

    EXPECT_STREQ(animation->GetName(), "lists");
    EXPECT_EQ(animation->GetDrawableCount(), 3);
    // One past the last index and a negative index both give an empty holder.
    EXPECT_FALSE(animation->GetDrawable(3));
    EXPECT_FALSE(animation->GetDrawable(-1));
    // Drawables keep the order in which they were added, and sounds take no index among them: "s"
    // was added before "t", yet "t" is at 1.
    EXPECT_EQ((TSmartIPtr<IObjectAnimation, IID_IObjectAnimation>(animation->GetDrawable(1))->GetName()), "t");
    // Drawables are searched first; an element that is neither is not kept.
    EXPECT_EQ(ElementOf(*animation, "a")->m_kind, EKind::Drawable);
    EXPECT_EQ(ElementOf(*animation, "s")->m_kind, EKind::Sound);
    EXPECT_EQ(ElementOf(*animation, "n"), nullptr);
    // FindDrawable leaves out the sounds, whereas the general lookup above does find "s".
    EXPECT_FALSE(animation->FindDrawable("s"));
    EXPECT_FALSE(animation->FindObject("A"));  // names are case-sensitive

    // An element without text answers null when read and false when written, the same false that a
    // missing name gives.
    EXPECT_EQ(animation->GetText("a"), nullptr);
    EXPECT_FALSE(animation->SetText("a", L"x"));
    EXPECT_TRUE(animation->SetText("t", L"hello"));
    EXPECT_STREQ(animation->GetText("t"), L"hello");
    EXPECT_TRUE(animation->SetTextNumber("t", 42));
    EXPECT_STREQ(animation->GetText("t"), L"42");
    EXPECT_FALSE(animation->SetTextNumber("missing", 1));

    // Drops the entries left by the setup, so that the list below starts with the calls that
    // follow.
    Journal().clear();
    animation->SetObjectVisible("t", false);
    animation->SetObjectVisible("missing", false);
    animation->SetParticlesPaused(true);
    animation->PauseSounds();
    animation->ResumeSounds();
    animation->StopSounds();
    animation->SetShown(false);
    animation->SetShown(false);
    // "hide t" appears twice: once from SetObjectVisible, once from SetShown, which goes through
    // all the drawables. The second SetShown(false) changes nothing and adds no entry, and the
    // call for the missing name is ignored.
    EXPECT_EQ(Journal(), (Names{"hide t", "pause-particles p", "pause s", "pause a", "resume s", "resume a", "stop s",
                                "stop a", "hide a", "hide t", "hide p"}));
    EXPECT_FALSE(animation->IsShown());

    Journal().clear();
    EXPECT_TRUE(animation->RemoveObject(AsElement(ElementOf(*animation, "t"))));
    EXPECT_EQ(Journal(), Names{"detach t"});
    EXPECT_EQ(animation->GetDrawableCount(), 2);
    EXPECT_FALSE(animation->RemoveObject(THolder<IObjectAnimation>()));
    // The animation and its elements hold one another, so dropping the last outside holder would
    // not free them. Clear breaks that circle and has to come before the holder goes out of scope.
    animation->Clear();
}

// An empty holder and an element that is neither drawable nor sound are both turned down with
// false, and the lists stay as they were.
TEST_F(AnimationTest, AddObjectRefusesAnElementOfNoKnownKind) {
    THolder<IAnimation> animation(new CAnimationObject());
    THolder<IObjectAnimation> neither(new CTestElement(EKind::Neither));
    EXPECT_FALSE(animation->AddObject(neither));
    EXPECT_FALSE(animation->AddObject(THolder<IObjectAnimation>()));
    EXPECT_EQ(animation->GetDrawableCount(), 0);
}

// The bit is the whole mask the element should see from its owner in the next update, so a setter
// that marks anything more fails the case.
struct SetterCase {
    const char* name;
    std::function<void(IAnimation&)> set;
    std::uint8_t bit;
};

// Each setter is called twice with the same value. The first call must reach the elements as a
// change in the next update, the second must not.
TEST_F(AnimationTest, SettersMarkOnlyWhatChanged) {
    const std::vector<SetterCase> cases = {
        {"x", [](IAnimation& a) { a.SetX(5.0f); }, 0x01},
        {"y", [](IAnimation& a) { a.SetY(5.0f); }, 0x01},
        {"position", [](IAnimation& a) { a.SetPositionXY(3.0f, 4.0f); }, 0x01},
        {"scale", [](IAnimation& a) { a.SetScale(2.0f); }, 0x04},
        {"layer", [](IAnimation& a) { a.SetLayer(7); }, 0x08},
        {"rotation", [](IAnimation& a) { a.SetRotation(0.5f); }, 0x10},
        {"opacity", [](IAnimation& a) { a.SetOpacity(0.5f); }, 0x20},
        {"visible", [](IAnimation& a) { a.SetVisible(true); }, 0xFF},
    };
    THolder<CTestData> data = MakeData("setters");
    data->Element("a");
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new animation, because the check depends on the value being new at the
        // first call and already held at the second.
        THolder<IAnimation> animation = data->CreateAnimation();
        CTestElement* element = ElementOf(*animation, "a");
        c.set(*animation);
        animation->Update(10.0f);
        EXPECT_EQ(element->ownerMask, c.bit);
        // The masks are cleared at the end of every update.
        animation->Update(10.0f);
        EXPECT_EQ(element->ownerMask, 0);
        // The value already held sets no bit (SetVisible always does).
        c.set(*animation);
        animation->Update(10.0f);
        // Setting x to 5 again gives 0, while SetVisible(true) gives 0xFF again although the
        // animation was visible already.
        EXPECT_EQ(element->ownerMask, c.bit == 0xFF ? 0xFF : 0);
        animation->Clear();
    }
    THolder<IAnimation> animation = data->CreateAnimation();
    animation->SetRotation(0.5f);
    // The sine and cosine are kept beside the angle and are right as soon as the setter returns,
    // without an update.
    EXPECT_FLOAT_EQ(animation->GetTransform().sine, std::sin(0.5f));
    EXPECT_FLOAT_EQ(animation->GetTransform().cosine, std::cos(0.5f));
    animation->Clear();
}

// A host element standing at (100, 100), turned a quarter turn.
class HostingTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        hostElement = THolder<CTestElement>(new CTestElement(EKind::Container));
        hostElement->transform.position = {100.0f, 100.0f};
        hostElement->transform.SetAngle(1.5707964f);
        // The inner cast picks the IBase that the element has through IObjectAnimation, and the
        // host holder is built from that pointer.
        host = HostHolder(static_cast<IBase*>(static_cast<IObjectAnimation*>(hostElement.Get())));
        // An animation without data or elements is enough here, since these tests look only at its
        // transform.
        animation = THolder<IAnimation>(new CAnimationObject());
    }
    // The animation is cleared while its host still exists, and all the holders are empty before
    // the base class tears down.
    void TearDown() override {
        animation->Clear();
        animation.Reset();
        host.Reset();
        hostElement.Reset();
        AnimationTest::TearDown();
    }

    // The tolerance is needed because the cosine of a quarter turn is not exactly 0 in floating
    // point.
    void ExpectAt(float x, float y) {
        EXPECT_NEAR(animation->GetPosition().x, x, 1e-3f);
        EXPECT_NEAR(animation->GetPosition().y, y, 1e-3f);
    }

    THolder<CTestElement> hostElement;
    HostHolder host;
    THolder<IAnimation> animation;
};

TEST_F(HostingTest, KeepRelativeTakesTheOwnTransformAsThePlaceInsideTheHost) {
    animation->SetPositionXY(10.0f, 0.0f);
    // A quarter turn takes the offset (10, 0) to (0, 10), and adding the host's (100, 100) gives
    // (100, 110). The host's angle is added to the animation's own 0.
    animation->SetHost(host, true);
    animation->Update(16.0f);
    ExpectAt(100.0f, 110.0f);
    EXPECT_NEAR(animation->GetRotation(), 1.5707964f, 1e-6f);
    hostElement->transform.position = {200.0f, 100.0f};
    animation->Update(16.0f);
    ExpectAt(200.0f, 110.0f);
}

TEST_F(HostingTest, WithoutKeepRelativeTheObjectKeepsItsPlaceOnScreen) {
    animation->SetPositionXY(150.0f, 100.0f);
    // The present place is converted into one inside the host. The distance (50, 0) is turned back
    // to (0, -50), and the update turns it forward again, which gives (150, 100) as before.
    animation->SetHost(host, false);
    animation->Update(16.0f);
    ExpectAt(150.0f, 100.0f);
    EXPECT_NEAR(animation->GetRotation(), 0.0f, 1e-6f);
    // From now on it follows the host.
    hostElement->transform.position = {200.0f, 100.0f};
    animation->Update(16.0f);
    // The host moved by 100 in x and the animation moved with it, from 150 to 250.
    ExpectAt(250.0f, 100.0f);
    // Leaving the host keeps the place it had.
    animation->SetHost(HostHolder(), false);
    // An empty holder means no host. The place on screen becomes the animation's own position, so
    // this update has nothing left to add.
    animation->Update(16.0f);
    ExpectAt(250.0f, 100.0f);
}

TEST_F(HostingTest, PositionSetWhileHostedIsAPlainOffsetTurnedByTheHost) {
    animation->SetHost(host, true);
    // The host's position is subtracted, but its turn is not undone as it is in SetHost without
    // keepRelative. The update then turns the offset (50, 0) into (0, 50).
    animation->SetPositionXY(150.0f, 100.0f);
    animation->Update(16.0f);
    // Not the position given: the offset (50, 0) turned a quarter turn.
    ExpectAt(100.0f, 150.0f);
}

// Unlike the position, these setters take the final value. The host's layer 2, opacity 0.5, scale
// 2 and angle 0.5 must leave no trace in what is read after the update.
TEST_F(HostingTest, ValuesSetWhileHostedHoldAfterTheUpdate) {
    hostElement->transform.layer = 2;
    hostElement->transform.opacity = 0.5f;
    hostElement->transform.scale = {2.0f, 2.0f};
    hostElement->transform.SetAngle(0.5f);
    animation->SetHost(host, true);
    animation->SetLayer(5);
    animation->SetOpacity(0.25f);
    animation->SetScale(4.0f);
    animation->SetRotation(1.0f);
    animation->Update(16.0f);
    EXPECT_EQ(animation->GetLayer(), 5);
    EXPECT_FLOAT_EQ(animation->GetOpacity(), 0.25f);
    EXPECT_FLOAT_EQ(animation->GetScale().x, 4.0f);
    EXPECT_FLOAT_EQ(animation->GetScale().y, 4.0f);
    EXPECT_FLOAT_EQ(animation->GetRotation(), 1.0f);
}

TEST_F(AnimationTest, BoundingRectUnitesDrawablesAndHostedAnimations) {
    THolder<CTestData> inner = MakeData("inner");
    inner->Element("deep");
    THolder<CTestData> data = MakeData("outer");
    data->Element("a").Element("box", EKind::Container).Element("s", EKind::Sound);
    THolder<IAnimation> animation = data->CreateAnimation();
    // With no elements at all the result is the zero rectangle.
    EXPECT_EQ(THolder<IAnimation>(new CAnimationObject())->GetBoundingRect(), (TRect<int>{0, 0, 0, 0}));

    ElementOf(*animation, "a")->rect = {10, 10, 20, 20};
    CTestElement* box = ElementOf(*animation, "box");  // empty itself
    THolder<IAnimation> hosted = inner->CreateAnimation();
    ElementOf(*hosted, "deep")->rect = {50, 60, 70, 80};
    // The box has no area of its own, so what it adds to the union comes from the animation it
    // hosts.
    box->hosted.push_back(HostedHolder(hosted));
    // The empty start does not pull the union towards (0, 0).
    EXPECT_EQ(animation->GetBoundingRect(), (TRect<int>{10, 10, 70, 80}));
    animation->Clear();  // the box's Detach releases what it hosts
    // The hosted animation has its own circle with "deep", which clearing the outer one does not
    // break.
    hosted->Clear();
}

TEST_F(AnimationTest, SceneMembershipChangesOnlyForAnotherScene) {
    THolder<CRecordingScene> first = CRecordingScene::Create();
    THolder<CRecordingScene> second = CRecordingScene::Create();
    THolder<IAnimation> animation(new CAnimationObject());
    animation->SetScene(SceneHolder(first));
    // Setting the same scene again must not list the animation twice.
    animation->SetScene(SceneHolder(first));
    EXPECT_EQ(first->AnimationCount(), 1);
    // The animation leaves its old scene when it joins another, so it is never listed in both.
    animation->SetScene(SceneHolder(second));
    EXPECT_EQ(first->AnimationCount(), 0);
    EXPECT_EQ(second->AnimationCount(), 1);
    EXPECT_EQ(animation->GetScene().Get(), second.Get());
    // Clear also takes the animation out of its scene and drops its reference to it.
    animation->Clear();
    EXPECT_EQ(second->AnimationCount(), 0);
    EXPECT_FALSE(animation->GetScene());
}

// The animation, its elements and its scene refer to one another: dropping
// every outside holder leaves them alive until the cycle is broken.
TEST_F(AnimationTest, CyclesLastUntilTheSceneIsCleared) {
    THolder<CRecordingScene> scene = CRecordingScene::Create();
    {
        THolder<CTestData> data = MakeData("cycle");
        data->Element("a").Element("s", EKind::Sound);
        THolder<IAnimation> animation = data->CreateAnimation();
        animation->SetScene(SceneHolder(scene));
        // The scene is handed to the drawables as well, which makes another link in the circle.
        animation->SetDrawablesScene(SceneHolder(scene));
        CountLife(*animation);
    }
    // The data and animation holders ended with the block above, yet the counted objects are still
    // alive.
    EXPECT_GT(LiveObjects(), 1);
    scene->Clear();
    scene.Reset();
}

TEST_F(AnimationTest, ReleaseAllBreaksTheCycleWithoutTellingTheScene) {
    THolder<CRecordingScene> scene = CRecordingScene::Create();
    THolder<CTestData> data = MakeData("cycle");
    data->Element("a");
    THolder<IAnimation> animation = data->CreateAnimation();
    animation->SetScene(SceneHolder(scene));
    // The bare pointer stays usable after the holder is dropped only because the scene and the
    // element still refer to the animation.
    IAnimation* raw = animation.Get();
    CountLife(*animation);
    animation.Reset();
    Journal().clear();
    // The elements are detached as in Clear, but the scene's list is left as it is.
    raw->ReleaseAll();
    EXPECT_EQ(Journal(), Names{"detach a"});
    EXPECT_EQ(scene->AnimationCount(), 1);  // the scene still lists it
    scene.Reset();
}

struct RemovalCase {
    const char* name;
    const char* remover;  // its update removes...
    const char* removed;  // ...this element of the same owner
    Names journal;
};

void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class RemovalDuringUpdateTest : public AnimationTest, public ::testing::WithParamInterface<RemovalCase> {};

// Elements may be removed from the list while Update walks it. Those that stay must each be
// updated exactly once, wherever the removed one stood.
TEST_P(RemovalDuringUpdateTest, SkipsNoOtherElement) {
    const RemovalCase& c = GetParam();
    THolder<CTestData> data = MakeData("walk");
    data->Element("a").Element("b").Element("c");
    THolder<IAnimation> animation = data->CreateAnimation();
    const std::string removed = c.removed;
    // The target is looked up again in each update, because it is gone by the second one and the
    // removal must then do nothing.
    ElementOf(*animation, c.remover)->onUpdate = [&animation, removed](CTestElement&) {
        if (CTestElement* target = ElementOf(*animation, removed)) animation->RemoveObject(AsElement(target));
    };
    Journal().clear();
    animation->Update(10.0f);
    EXPECT_EQ(Journal(), c.journal);
    EXPECT_EQ(animation->GetDrawableCount(), 2);
    Journal().clear();
    animation->Update(10.0f);
    // Only the two remaining elements are updated now, with no further detach entry.
    EXPECT_EQ(Journal().size(), 2u);
    animation->Clear();
}

// When "b" removes itself, "c" moves into its place, and a walk that simply stepped on would miss
// "c". When "c" removes "a", "c" moves from index 2 to 1 and must not be updated again. When "a"
// removes "b", "b" is detached before its turn and gets no update.
INSTANTIATE_TEST_SUITE_P(
    Walks, RemovalDuringUpdateTest,
    ::testing::Values(RemovalCase{"later", "a", "b", {"update@0 a", "detach b", "update@0 c"}},
                      RemovalCase{"itself", "b", "b", {"update@0 a", "update@0 b", "detach b", "update@0 c"}},
                      RemovalCase{"earlier", "c", "a", {"update@0 a", "update@0 b", "update@0 c", "detach a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, ElementThatClearsItsOwnerEndsTheWalk) {
    THolder<CTestData> data = MakeData("walk");
    data->Element("a").Element("b");
    THolder<IAnimation> animation = data->CreateAnimation();
    // The function below is stored in an element, so it captures a bare pointer: a holder in it
    // would be one more reference to the animation.
    IAnimation* owner = animation.Get();
    ElementOf(*animation, "a")->onUpdate = [owner](CTestElement&) { owner->Clear(); };
    animation.Reset();  // only the elements hold it now
    Journal().clear();
    // Clearing drops the last references to the animation while its own Update is still running,
    // so Update must keep the object alive until it returns. No "update@0 b" follows, because the
    // list is empty by then.
    owner->Update(10.0f);
    EXPECT_EQ(Journal(), (Names{"update@0 a", "detach a", "detach b"}));
}

// The scene holds the only reference to the first animation, whose end
// handler takes it out of the scene while the scene walks its list.
TEST_F(AnimationTest, EndHandlerThatRemovesItsAnimationFromTheScene) {
    THolder<CRecordingScene> scene = CRecordingScene::Create();
    THolder<CTestData> data = MakeData("short");
    // A part's end time is one less than its upper bound, so this part ends at 100. The first
    // scene update of 100 reaches it, and the second fires the end event.
    data->Part("_show", 0, 101).Element("sprite");
    THolder<CTestData> other = MakeData("other");
    other->Part("_show", 0, 1000).Element("watch");
    THolder<IAnimation> second = other->CreateAnimation();
    CTestElement* watch = ElementOf(*second, "watch");
    {
        THolder<IAnimation> first = data->CreateAnimation();
        CountLife(*first);
        first->SetScene(SceneHolder(scene));
        first->PlayPart("_show", 1, false);
        struct CLeave {
            void OnEnd(AnimationHolder ended) { ended->Clear(); }
        };
        // The delegate keeps the address of this object, which must therefore outlive the block; a
        // plain local would be gone when the event fires.
        static CLeave leave;
        first->GetEndEvent().push_back(MakeDelegate(&leave, &CLeave::OnEnd));
    }
    // The second animation joins after the first, so it is the one a careless walk would skip when
    // the first drops out of the list.
    second->SetScene(SceneHolder(scene));
    second->PlayPart("_show", 1, false);
    scene->Update(100.0f);
    // Counted after the first update, while the first animation is still there, so that the
    // difference below comes from the second update alone.
    const int livesBefore = LiveObjects();
    scene->Update(100.0f);
    // The first animation went away in its own update; the second was still updated.
    EXPECT_EQ(scene->AnimationCount(), 1);
    // One update for each of the two scene updates; PlayPart itself does not update the elements.
    EXPECT_EQ(watch->updates, 2);
    EXPECT_EQ(LiveObjects(), livesBefore - 2);  // its element and its life counter
    second->Clear();
}

}  // namespace
}  // namespace QX::Testing
