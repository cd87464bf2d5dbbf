/*
 * Stands in for the real scene under code that adds, removes and updates animations and drawables,
 * so that a test can read back what was done. Both lists are really kept, and an update really
 * runs; drawing, sorting and sounds do nothing, and creation by name yields an empty holder. Calls
 * on the drawable list go into the log as text, in the order they came, while calls for a resort
 * are just counted.
 */
#pragma once
// A scene of the tests' own: it keeps its animation and drawable lists the
// way the real scene does (an update walks the animations in the order they
// were added, then drops the expired ones) and records every call that
// changes its drawable list, with the drawable's element name.

#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Drawable.h"
#include "framework/core/GuardedList.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IScene.h"
#include "tests/support/LiveObjects.h"

namespace QX::Testing {

class CRecordingScene : public IScene {
public:
    static THolder<CRecordingScene> Create() { return THolder<CRecordingScene>(new CRecordingScene()); }

    void AddAnimation(const SceneAnimationHolder& animation) override { m_animations.Append(animation); }
    void RemoveAnimation(const SceneAnimationHolder& animation) override {
        // Loops until no match is left, so an animation that was added twice goes out with one
        // call. Identity is the pointer, not the name.
        while (m_animations.TakeFirst([&](const SceneAnimationHolder& a) { return a.Get() == animation.Get(); })) {
        }
    }
    void AddDrawable(const SceneDrawableHolder& drawable) override {
        log.push_back("add " + NameOf(drawable));
        m_drawables.Append(drawable);
    }
    void RemoveDrawable(const SceneDrawableHolder& drawable) override {
        // Logged before the search, so a removal of a drawable that is not in the list leaves a
        // line too.
        log.push_back("remove " + NameOf(drawable));
        while (m_drawables.TakeFirst([&](const SceneDrawableHolder& d) { return d.Get() == drawable.Get(); })) {
        }
    }
    SceneAnimationHolder CreateAnimation(const std::string&) override { return SceneAnimationHolder(); }
    SceneAnimationHolder CreateAnimationAt(const std::string&, const float&, const float&, const char*, int,
                                           const float&) override {
        return SceneAnimationHolder();
    }
    SceneAnimationHolder CreateAnimationEx(const std::string&, const TPoint<float>&, const char*, int,
                                           const float&) override {
        return SceneAnimationHolder();
    }
    void Render() override {}
    void SortByLayer() override {}
    bool Update(const float& dt) override {
        m_animations.ForEach([&dt](SceneAnimationHolder& animation) { animation->Update(dt); });
        // An expired animation is off the list before its ReleaseAll runs, and the search starts
        // anew on each pass, so ReleaseAll may itself take things out of the scene.
        while (SceneAnimationHolder expired =
                   m_animations.TakeFirst([](const SceneAnimationHolder& a) { return a->IsExpired(); })) {
            expired->ReleaseAll();
        }
        return true;
    }
    // Takes nothing off either list by itself: entries leave through the two Remove calls or
    // through an update.
    void Clear() override {
        m_animations.ForEach([](SceneAnimationHolder& animation) { animation->ReleaseAll(); });
        m_drawables.ForEach([](SceneDrawableHolder& drawable) { drawable->Detach(); });
    }
    void PauseSounds() override {}
    void ResumeSounds() override {}
    void StopSounds() override {}
    void SetUpdateEnabled(bool) override {}
    // Counted only; the list stays in the order of adding.
    void RequestResort() override { ++resorts; }
    void SetDrawEnabled(bool) override {}
    TEvent1<const float&>& GetQueue() override { return m_queue; }
    THolder<CRefCount>& GetOwner() override { return m_owner; }
    const THolder<CRefCount>& GetOwner() const override { return m_owner; }
    void SetOwner(const THolder<CRefCount>& owner) override { m_owner = owner; }

    int AnimationCount() const { return m_animations.Count(); }

    // The element names of the drawables, in list order.
    std::vector<std::string> DrawableNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_drawables.Count(); ++i) names.push_back(NameOf(m_drawables.At(i)));
        return names;
    }

    std::vector<std::string> log;
    int resorts = 0;

private:
    CRecordingScene() = default;

    static std::string NameOf(const SceneDrawableHolder& drawable) {
        // The name belongs to another interface, so the drawable is asked for it; one that does
        // not offer it is logged as "?".
        TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> element(drawable);
        return element ? element->GetName() : std::string("?");
    }

    TGuardedList<SceneAnimationHolder> m_animations;
    TGuardedList<SceneDrawableHolder> m_drawables;
    TEvent1<const float&> m_queue;
    THolder<CRefCount> m_owner;
    CLive m_live;
};

}  // namespace QX::Testing
