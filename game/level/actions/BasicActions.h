#pragma once
// The basic scripted actions of a level: walking the heroine, waiting,
// revealing the kitchen's hidden objects, a pulse on an object, playing an
// animation part to its end, calling a delegate and showing a tutorial hint.

#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Delegate.h"
#include "framework/core/Event.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/Sprite.h"
#include "framework/media/Scene.h"
#include "game/level/actions/ActionWorker.h"
#include "game/level/particles/Particle.h"
#include "game/level/kitchen/Pers.h"
#include "game/level/kitchen/VeskObject.h"

// The additive blend of the glows and tints: colour added, alpha blended.
constexpr int kAddBlend = 3;
// The first drawable of the animation as a sprite; empty when there is none.
QX::TSmartIPtr<QX::ISprite, QX::IID_ISprite> FirstSprite(const QX::AnimationHolder& animation);
void SetAddColor(const QX::AnimationHolder& animation, std::uint32_t argb);
// The drawable at that index as a container, or the animation it hosts
// first. Art with fewer drawables gives an empty holder and a log line.
QX::HostHolder HostAtDrawable(const QX::AnimationHolder& animation, int index);
QX::AnimationHolder HostedAtDrawable(const QX::AnimationHolder& animation, int index);

class CPersMoveAction : public CActionBase {
public:
    // Each coordinate truncated toward zero to the target cell.
    static ActionHolder Create(const PersHolder& pers, float x, float y);
    void Start() override;
    // Finished once she is idle or hidden at the level's end.
    void Update(const float& dt) override;

private:
    int m_x = 0;
    int m_y = 0;
    PersHolder m_pers;
};

class CWaitAction : public CActionBase {
public:
    static constexpr int kNoPose = -1;
    static ActionHolder Create(float time, const PersHolder& pers, int pose);
    // Takes the pose unless she holds her work pose.
    void Start() override;
    // At the end she stands again whenever a pose was asked for.
    void Update(const float& dt) override;

private:
    PersHolder m_pers;
    float m_remaining = 0.0f;
    int m_pose = kNoPose;
};

// Reveals the hidden objects of the list with a red glow that sweeps down the
// screen in 2000 ms. The list belongs to the field, which outlives its actions.
class CShowObjectAction : public CActionBase {
public:
    static constexpr float kDuration = 2000.0f;
    static ActionHolder Create(const VeskObjectList& objects);
    void Start() override;
    void Update(const float& dt) override;

private:
    explicit CShowObjectAction(const VeskObjectList& objects) : m_objects(objects) {}

    const VeskObjectList& m_objects;
    float m_elapsed = 0.0f;
    std::vector<QX::AnimationHolder> m_revealed;
};

// One pulse of the target's scale, with an optional red tint and sparkle.
class CLightObjectAction : public CActionBase {
public:
    static ActionHolder Create(const VeskObjectHolder& object, float amplitude, float duration, bool tint);
    static ActionHolder Create(const QX::AnimationHolder& animation, float amplitude, float duration, bool tint);
    void Start() override;
    // An object taken or busy meanwhile ends the pulse at once.
    void Update(const float& dt) override;

private:
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    float m_amplitude = 0.0f;
    bool m_tint = false;
    QX::AnimationHolder m_target;
    QX::TPoint<float> m_scale{1.0f, 1.0f};
    VeskObjectHolder m_object;
    GameParticleHolder m_sparkle;
};

class CAnimationWaitAction : public CActionBase {
public:
    static ActionHolder Create(const QX::AnimationHolder& animation, const std::string& part, int loops,
                               bool autoRemove);
    void Start() override;
    // Finished once the animation has finished playing; no animation, at once.
    void Update(const float& dt) override;

private:
    QX::AnimationHolder m_animation;
    std::string m_part;
    int m_loops = 0;
    bool m_autoRemove = false;
};

class CExecuteAction : public CActionBase {
public:
    // An empty delegate gives an action that calls nothing.
    static ActionHolder Create(const QX::THolder<QX::IDelegate0<void>>& delegate);
    void Start() override;
    void Update(const float&) override {}

private:
    QX::TEvent0 m_event;
};

class CShowHintAction : public CActionBase {
public:
    // Points at the animation, or at no rectangle without one.
    static ActionHolder Create(int row, const QX::THolder<QX::HGENS::CScene>& scene,
                               const QX::AnimationHolder& target);
    void Start() override;
    void Update(const float&) override {}

private:
    QX::THolder<QX::HGENS::CScene> m_scene;
    QX::AnimationHolder m_target;
    int m_row = -1;
};
