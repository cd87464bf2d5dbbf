#pragma once
// The scripted steps of the map's opening sequences: a wait, the fade-in
// of a new building, the heroine's jump to her new stage, the cross-fade of
// the rank picture and the recommendation balloon after a finished stage.
// They reach the map through CMapScreen::GetCurrent.

#include "framework/core/AnimationObject.h"
#include "framework/core/Point.h"
#include "game/level/actions/ActionWorker.h"
#include "game/level/particles/Particle.h"

class CMapWaitAction : public CActionBase {
public:
    static ActionHolder Create(float ms);
    void Start() override {}
    void Update(const float& dt) override;

private:
    explicit CMapWaitAction(float ms) : m_remaining(ms) {}
    float m_remaining;
};

// Fades a building in over a second with a sparkle over its box.
class CMapShowAction : public CActionBase {
public:
    static constexpr float kFadeMs = 1000.0f;
    static ActionHolder Create(const QX::AnimationHolder& building);
    void Start() override;
    void Update(const float& dt) override;

    // The effect Start made, fitted to the building's box.
    const GameParticleHolder& GetEffect() const { return m_effect; }

private:
    explicit CMapShowAction(const QX::AnimationHolder& building) : m_target(building) {}
    QX::AnimationHolder m_target;
    float m_elapsed = 0.0f;
    GameParticleHolder m_effect;
};

// The heroine leaves her place and arrives on the record's stage, an
// effect travelling between the two in a second.
class CMapMovePersAction : public CActionBase {
public:
    static constexpr float kMoveMs = 1000.0f;
    static ActionHolder Create();
    void Start() override;
    void Update(const float& dt) override;

private:
    CMapMovePersAction() = default;
    QX::TPoint<float> m_startPos{};
    QX::TPoint<float> m_endPos{};
    GameParticleHolder m_effect;
    float m_elapsed = 0.0f;
};

// The rank picture of the record's stage fades in over the old one.
class CMapShowRangAction : public CActionBase {
public:
    static constexpr float kFadeMs = 1000.0f;
    static ActionHolder Create();
    void Start() override;
    void Update(const float& dt) override;

private:
    CMapShowRangAction() = default;
    QX::AnimationHolder m_oldRank;
    float m_elapsed = 0.0f;
};

// The advice for the next stage, in the middle of the map until a click.
class CMapShowRecomendAction : public CActionBase {
public:
    static ActionHolder Create();
    void Start() override;
    void Update(const float& dt) override;

private:
    CMapShowRecomendAction() = default;
    bool m_hiding = false;
    QX::AnimationHolder m_balloon;
};
