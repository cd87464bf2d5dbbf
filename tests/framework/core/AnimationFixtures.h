/*
 * CTestData makes a CAnimationObject that refers back to it, and each CTestObjectData in its list
 * makes one CTestElement of a chosen kind. As the animation drives its elements, they append lines
 * to the shared journal and keep what they last saw in public fields, so a test can check both the
 * order of calls and the values behind them. Data is filled through Part and Element and found
 * again by name or index. AnimationTest empties the journal around each test and then requires the
 * count of live objects to be zero.
 */
#pragma once
// Animation data and elements of the tests' own, for driving the animation
// object alone: the data hold named parts and element descriptions, and the
// elements record what their owner asks of them in one journal.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/IAnimationData.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Drawable.h"
#include "framework/core/InterfaceTable.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IObjectData.h"
#include "framework/core/IParticle.h"
#include "framework/core/Sound.h"
#include "framework/core/Sprite.h"
#include "tests/support/LiveObjects.h"

namespace QX::Testing {

// The static inside an inline function is a single vector for the whole test program, whichever
// source file writes to it. Lines from one test would therefore show up in the next if the fixture
// did not clear them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// With %g trailing zeros are dropped, so 40.0f becomes "40" and 0.5f becomes "0.5". Expected
// journal lines must be spelled that way.
inline std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

// The kind decides which interfaces CTestElement admits to. TextSprite, Particle and Container are
// drawable as well; Sound is not, and Neither is refused as a drawable and as a sound but still
// answers as an object animation.
enum class EKind { Drawable, TextSprite, Particle, Sound, Container, Neither };

// The range travels as a point: GetX gives the start and GetY the end, so a part made with 100 and
// 300 reads as X 100, Y 300.
class CTestPart : public INamedPart {
public:
    CTestPart(std::string name, float start, float end, int loops)
        : m_name(std::move(name)), m_start(start), m_end(end), m_loops(loops) {}
    float GetX() override { return m_start; }
    float GetY() override { return m_end; }
    int GetLoops() override { return m_loops; }
    const char* GetName() override { return m_name.c_str(); }

private:
    std::string m_name;
    float m_start;
    float m_end;
    int m_loops;
    CLive m_live;
};

class CTestElement;

class CTestObjectData : public IObjectData {
public:
    CTestObjectData(std::string name, EKind kind) : m_name(std::move(name)), m_kind(kind) {}
    // Only declared here, because the body needs the complete CTestElement, which comes later.
    THolder<IObjectAnimation> CreateObject() override;
    const std::string& GetName() override { return m_name; }
    THolder<TTrack<int, PARAM_RESOURCE_ID>> GetResourceIdTrack() override { return m_track; }

    EKind Kind() const { return m_kind; }

private:
    std::string m_name;
    EKind m_kind;
    THolder<TTrack<int, PARAM_RESOURCE_ID>> m_track = TTrack<int, PARAM_RESOURCE_ID>::Create();
    CLive m_live;
};

// One element class for every kind: it answers the interfaces of its kind.
class CTestElement : public CRefCount,
                     public CObjectAnimationAbstract<THolder<IObjectData>>,
                     public IDrawable,
                     public ISubstitutedContainer,
                     public ITextSprite,
                     public HGENS::IParticle,
                     public ISound {
public:
    explicit CTestElement(EKind kind) : m_kind(kind) {}

    // One pair of overrides serves the bases that declare these calls, so a holder of any of the
    // interfaces moves the same count and keeps the whole element alive.
    int AddRef() override { return CRefCount::AddRef(); }
    int Release() override { return CRefCount::Release(); }
    // The kind is checked before the table, since the class itself implements every interface
    // listed. A Particle asked for ITextSprite thus gets null and false. IBase is reached by way
    // of IObjectAnimation to name one path among the several bases.
    bool QueryInterface(const int& id, void** out) override {
        using Interfaces =
            TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, IObjectAnimation>,
                            TInterfaceEntry<IID_IObjectAnimation, IObjectAnimation>,
                            TInterfaceEntry<IID_IDrawable, IDrawable>,
                            TInterfaceEntry<IID_ISubstitutedContainer, ISubstitutedContainer>,
                            TInterfaceEntry<IID_ITextSprite, ITextSprite>,
                            TInterfaceEntry<IID_IParticle, HGENS::IParticle>, TInterfaceEntry<IID_ISound, ISound>>;
        if (!Answers(id)) {
            *out = nullptr;
            return false;
        }
        return Interfaces::Answer(this, id, out);
    }

    void Note(const std::string& what) { Journal().push_back(what + " " + GetName()); }

    // IObjectAnimation
    void SetObjectData(const ObjectDataHolder& data) override { m_objectData = data; }
    // The line is noted first, then the owner, the scene and the hosted animations are let go, so
    // that no ring of holders through this element outlives the test. From here on IsStopped
    // returns true, as it only looks at the owner.
    void Detach() override {
        Note("detach");
        m_owner.Reset();
        SetScene(SceneHolder());
        for (HostedHolder& animation : hosted) animation->ReleaseAll();
        hosted.clear();
    }
    // Without an owner the time is recorded as -1, which keeps that case apart from a real time of
    // 0. A zero step is marked in the journal: with the owner at 40 and dt 0 the line starts with
    // "update@40/0". The hook runs before the hosted animations, so what it adds to hosted is
    // updated in the same call.
    bool Update(const float& dt) override {
        ++updates;
        lastTime = m_owner ? m_owner->GetTime() : -1.0f;
        ownerMask = m_owner ? m_owner->GetTransform().changeMask : 0;
        Note("update@" + Num(lastTime) + (dt == 0.0f ? "/0" : ""));
        if (onUpdate) onUpdate(*this);
        // The size is read again on each pass and a local holder keeps the current animation
        // alive, so hosted may grow or be cleared during the loop. Iterators would not survive
        // that.
        for (size_t i = 0; i < hosted.size(); ++i) {
            HostedHolder animation = hosted[i];
            animation->Update(dt);
        }
        return true;
    }

    // IDrawable
    void Render() override {}
    int GetLayer() override { return transform.layer; }
    TRect<int> GetBoundingRect() override { return rect; }
    SceneHolder GetScene() override { return m_scene; }
    bool IsVisible() override { return m_visible; }
    void SetScene(const SceneHolder& scene) override { m_scene = scene; }
    void SetVisible(bool visible) override {
        m_visible = visible;
        Note(visible ? "show" : "hide");
    }

    // ISubstitutedContainer
    HostedHolder SubstituteAnimation(const std::string&, const std::string&) override { return HostedHolder(); }
    HostedHolder SubstituteAnimationByPath(const std::string&) override { return HostedHolder(); }
    // A negative index or one past the end gives an empty holder. The lookups by name or path find
    // nothing whatever is in hosted.
    HostedHolder GetSubstituted(int index) override {
        return index >= 0 && index < static_cast<int>(hosted.size()) ? hosted[static_cast<size_t>(index)]
                                                                        : HostedHolder();
    }
    HostedHolder FindSubstituted(const std::string&) override { return HostedHolder(); }
    // This is the same transform GetLayer reads, so a layer written through the reference shows up
    // there.
    CTransform& GetHostTransform() override { return transform; }
    bool RemoveSubstituted(const std::string&) override { return false; }

    // ITextSprite
    const std::wstring& GetText() override { return text; }
    void SetWideText(const std::wstring& value) override { text = value; }
    void SetText(const wchar_t* value) override { text = value; }
    void SetNumber(int number) override { text = std::to_wstring(number); }
    std::uint32_t GetColor() override { return 0; }
    void SetColor(std::uint32_t) override {}
    THolder<ITextDescrition> GetTextDescription() override { return THolder<ITextDescrition>(); }
    THolder<IFont> GetFont() override { return THolder<IFont>(); }

    // IParticle
    bool IsStopped() override { return !m_owner; }
    bool IsAlive() override { return true; }
    void SetPaused(bool paused) override { Note(paused ? "pause-particles" : "move-particles"); }

    // ISound
    void Play() override {}
    void Resume() override { Note("resume"); }
    void Stop() override { Note("stop"); }
    void Pause() override { Note("pause"); }

    // One class stands in for every kind; each kind answers only its own numbers.
    bool Answers(int id) const {
        if (id == IID_IDrawable) return m_kind != EKind::Sound && m_kind != EKind::Neither;
        if (id == IID_ISubstitutedContainer) return m_kind == EKind::Container;
        if (id == IID_ITextSprite) return m_kind == EKind::TextSprite;
        if (id == IID_IParticle) return m_kind == EKind::Particle;
        if (id == IID_ISound) return m_kind == EKind::Sound;
        // Other numbers pass the filter and are left to the interface table, which is how IBase
        // and IObjectAnimation get answered for every kind.
        return true;
    }

    EKind m_kind;
    int updates = 0;
    float lastTime = 0.0f;
    std::uint8_t ownerMask = 0;
    TRect<int> rect{};
    CTransform transform;
    std::vector<HostedHolder> hosted;
    std::wstring text;
    std::function<void(CTestElement&)> onUpdate;

private:
    bool m_visible = true;
    SceneHolder m_scene;
    CLive m_live;
};

// Each call makes a new element that holds this data. Building a holder from this relies on the
// count living in the object, so the data must itself be on the heap and already held.
inline THolder<IObjectAnimation> CTestObjectData::CreateObject() {
    THolder<IObjectAnimation> element(new CTestElement(m_kind));
    element->SetObjectData(ObjectDataHolder(this));
    return element;
}

class CTestData : public IAnimationData {
public:
    explicit CTestData(std::string name) : m_name(std::move(name)) {}

    // The same rule as in CTestObjectData::CreateObject applies: the data must already be in a
    // holder, as MakeData arranges, before an animation takes another one.
    THolder<IAnimation> CreateAnimation() override {
        THolder<IAnimation> animation(new CAnimationObject());
        animation->SetAnimationData(THolder<IAnimationData>(this));
        return animation;
    }
    const char* GetName() override { return m_name.c_str(); }
    // Names are compared exactly and the first match wins, so a second part of the same name is
    // never found. The name must not be null.
    THolder<INamedPart> FindNamedPart(const char* name) override {
        for (auto& part : parts) {
            if (std::string(part->GetName()) == name) return part;
        }
        return THolder<INamedPart>();
    }
    THolder<IObjectData> GetObjectData(int index) override {
        return index >= 0 && index < static_cast<int>(objects.size()) ? objects[static_cast<size_t>(index)]
                                                                         : THolder<IObjectData>();
    }
    int GetObjectDataCount() override { return static_cast<int>(objects.size()); }

    // Part and Element return the data itself so that calls can be chained. The reference owns
    // nothing; someone must still hold the data. The order of Element calls fixes the indexes
    // GetObjectData uses.
    CTestData& Part(const std::string& name, float start, float end, int loops = 0) {
        parts.push_back(THolder<INamedPart>(new CTestPart(name, start, end, loops)));
        return *this;
    }
    CTestData& Element(const std::string& name, EKind kind = EKind::Drawable) {
        objects.push_back(THolder<IObjectData>(new CTestObjectData(name, kind)));
        return *this;
    }

    std::vector<THolder<INamedPart>> parts;
    std::vector<THolder<IObjectData>> objects;

private:
    std::string m_name;
    CLive m_live;
};

inline THolder<CTestData> MakeData(const std::string& name) { return THolder<CTestData>(new CTestData(name)); }

// The element of that name, as the test's own class.
inline CTestElement* ElementOf(IAnimation& animation, const std::string& name) {
    // An unknown name or an element of another class gives null. The local holder ends with the
    // function, so the raw pointer is good only while something else, normally the animation,
    // keeps the element.
    TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> found = animation.FindObject(name);
    return found ? dynamic_cast<CTestElement*>(found.Get()) : nullptr;
}

// Records the end events of an animation, by the number of the update in
// which they fired.
struct CEndRecorder {
    void OnEnd(AnimationHolder) { frames.push_back(frame); }
    // The delegate refers to this recorder by plain pointer, so the recorder must outlive the last
    // update that can fire. The test itself moves frame on; nothing here does.
    void Attach(IAnimation& animation) { animation.GetEndEvent().push_back(MakeDelegate(this, &CEndRecorder::OnEnd)); }
    int frame = 0;
    std::vector<int> frames;
};

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    // This runs after the locals of the test body are gone but before the fixture's members are
    // destroyed. A holder kept as a member of a derived fixture would still count as live here
    // unless it is reset first.
    void TearDown() override {
        Journal().clear();
        EXPECT_EQ(LiveObjects(), 0) << "a reference cycle was left unbroken";
    }
};

}  // namespace QX::Testing
