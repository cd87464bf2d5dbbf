/*
 * Lets tests run the real element base without drawing: a sprite that exposes its protected state,
 * and a fixture that makes the real object data create it. The fixture installs the sprite's
 * creator for its lifetime, so an animation created from data built with the helpers gets test
 * sprites, and the previous creator returns afterwards. Tests fill parts and tracks first, then
 * create the animation and find its sprite by name. Each sprite carries a life counter, and
 * teardown releases the services and expects the count to be zero, so a test must break its
 * reference cycles before that.
 */
#pragma once
// A sprite element of the tests' own on the real element base, made by the
// real object data, and a fixture that builds animation data in code.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/InterfaceTable.h"
#include "framework/core/Service.h"
#include "framework/media/AnimationData.h"
#include "framework/media/DescriptionRecords.h"
#include "framework/media/DrawableAbstract.h"
#include "framework/media/ObjectData.h"
#include "tests/framework/media/DrawingFixture.h"
#include "tests/framework/media/TestRegistry.h"
#include "tests/support/LiveObjects.h"
#include "tests/support/RecordingScene.h"

namespace QX::Testing {

// Draws nothing; its rectangle is 10 by 10 at its position.
class CTestSprite : public TRefCountImpl<CDrawableAbstract> {
public:
    // The IBase entry names IObjectAnimation as its path, because IBase is reachable through
    // several of the interfaces and a direct cast would be ambiguous.
    bool QueryInterface(const int& id, void** out) override {
        using Interfaces = TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, IObjectAnimation>,
                                           TInterfaceEntry<IID_IObjectAnimation, IObjectAnimation>,
                                           TInterfaceEntry<IID_IDrawable, IDrawable>,
                                           TInterfaceEntry<IID_ISubstitutedContainer, ISubstitutedContainer>>;
        return Interfaces::Answer(this, id, out);
    }

    void Render() override {}
    TRect<int> GetBoundingRect() override {
        // The cast cuts towards zero, so 10.9 gives 10 and -0.5 gives 0.
        const int x = static_cast<int>(m_transform.position.x);
        const int y = static_cast<int>(m_transform.position.y);
        return {x, y, x + 10, y + 10};
    }

    const CTransform& Transform() const { return m_transform; }
    int ResourceId() const { return m_resourceIdPlayer.Value(); }
    int Blend() const { return m_blendPlayer.Value(); }
    // The command keys the element built: command text and time stamp.
    std::vector<std::pair<std::string, float>> CommandKeys() const {
        std::vector<std::pair<std::string, float>> keys;
        // For a command key the duration field holds its time stamp on the owner's clock.
        for (const auto& key : m_commandPlayer.track->Get()) keys.emplace_back(key.value.command, key.duration);
        return keys;
    }
    // The layer seen at the latest ApplyProperties call, 0 before the first one.
    int appliedLayer = 0;

private:
    // Runs before the owner's values are added: with an element layer of 3 and an owner layer of 2
    // it records 3, although the transform ends at 5.
    void ApplyProperties() override { appliedLayer = m_transform.layer; }

    CLive m_live;
};

inline ElementHolder CreateTestSprite() { return ElementHolder(new CTestSprite()); }

using HGENS::CAnimationData;
using HGENS::CNamedPart;
using HGENS::CSpriteObjectData;

// Keys are appended as given and not sorted, so call this in playing order. The duration is the
// time from this key to the next one.
template <class Track, class T>
void AddKey(const THolder<Track>& track, T value, int kind, float duration) {
    track->Get().push_back({value, kind, duration});
}

// The creator of one element kind while the object lives; the old one after.
class CScopedElementCreator {
public:
    // Installing the new creator returns the old one, which is kept for the destructor. Nested
    // scopes for one kind must end in reverse order, or an outer creator is put back too early.
    CScopedElementCreator(HGENS::EElementKind kind, HGENS::ElementCreator creator)
        : m_kind(kind), m_old(HGENS::SetElementCreator(kind, creator)) {}
    ~CScopedElementCreator() { HGENS::SetElementCreator(m_kind, m_old); }
    // A copy would put the old creator back a second time, possibly over a newer one.
    CScopedElementCreator(const CScopedElementCreator&) = delete;
    CScopedElementCreator& operator=(const CScopedElementCreator&) = delete;

private:
    HGENS::EElementKind m_kind;
    HGENS::ElementCreator m_old;
};

class ElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops services kept from an earlier test, so that neither their state nor their objects
        // reach this one.
        ReleaseAllServices();
        engine->ClearLog();
    }
    void TearDown() override {
        // Services may still hold counted objects, so they are released before the count. Derived
        // fixtures drop their own holders before calling this.
        ReleaseAllServices();
        EXPECT_EQ(LiveObjects(), 0) << "a reference cycle was left unbroken";
    }

    static THolder<CAnimationData> Data(const std::string& name) {
        return THolder<CAnimationData>(new CAnimationData(name));
    }
    // The end is exclusive: a part from 0 to 100 plays its last frame at 99.
    static void AddPart(CAnimationData& data, const std::string& name, float start, float end, int loops = 0) {
        data.AddNamedPart(THolder<INamedPart>(new CNamedPart(name, start, end, loops)));
    }
    // The returned holder shares the object with the animation data, so keys added through it
    // afterwards still reach the animation.
    static THolder<CSpriteObjectData> AddSprite(CAnimationData& data, const std::string& name) {
        THolder<CSpriteObjectData> sprite(new CSpriteObjectData(name));
        data.AddObjectData(THolder<IObjectData>(static_cast<IObjectData*>(sprite.Get())));
        return sprite;
    }
    // Gives null when the name is unknown or the element is of another class. The reference taken
    // here ends on return, so the pointer is good only while something else holds the element.
    static CTestSprite* SpriteOf(IAnimation& animation, const std::string& name) {
        TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> found = animation.FindObject(name);
        return found ? dynamic_cast<CTestSprite*>(found.Get()) : nullptr;
    }

    Headless::CScopedEngine engine;

private:
    // Declared after the engine, so it is destroyed first, and the test creator stays in place
    // from before SetUp until after TearDown.
    CScopedElementCreator m_sprite{HGENS::EElementKind::Sprite, &CreateTestSprite};
};

}  // namespace QX::Testing
