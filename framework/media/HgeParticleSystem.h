#pragma once
// Up to 500 particles emitted from a moving point and drawn with one sprite,
// following a 128-byte description file. The simulation runs in fixed steps
// when a rate is given, so velocities are in pixels per step.

#include <cstddef>
#include <cstdint>

#include "framework/core/Hge.h"
#include "framework/core/HgeColor.h"
#include "framework/core/RefCount.h"
#include "framework/media/HgeRect.h"
#include "framework/media/HgeSprite.h"
#include "framework/media/HgeVector.h"

// The description, as the file holds it (little-endian). The file's first
// four bytes are a sprite slot that is ignored: the sprite is given in code.
struct hgeParticleSystemInfo {
    static constexpr std::size_t kFileSize = 128;

    hgeSprite* sprite = nullptr;
    std::int32_t emission = 0;  // particles per second
    float lifetime = 0.0f;      // seconds of emission after Fire; -1 endless
    float particleLifeMin = 0.0f;
    float particleLifeMax = 0.0f;
    float direction = 0.0f;  // radians; 0 is straight up
    float spread = 0.0f;     // radians, centred on the direction
    bool relative = false;   // the direction turns with the emitter's movement
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    float gravityMin = 0.0f;
    float gravityMax = 0.0f;
    float radialAccelMin = 0.0f;
    float radialAccelMax = 0.0f;
    float tangentialAccelMin = 0.0f;
    float tangentialAccelMax = 0.0f;
    float sizeStart = 0.0f;
    float sizeEnd = 0.0f;
    float sizeVar = 0.0f;
    float spinStart = 0.0f;
    float spinEnd = 0.0f;
    float spinVar = 0.0f;
    hgeColor colorStart;
    hgeColor colorEnd;
    float colorVar = 0.0f;
    float alphaVar = 0.0f;
};

// Reads the description field by field; false (and `info` untouched) when
// fewer than 128 bytes are given.
bool ReadParticleSystemInfo(const void* data, std::size_t size, hgeParticleSystemInfo& info);

struct hgeParticle {
    hgeVector location;
    hgeVector velocity;  // pixels per step
    float gravity = 0.0f;
    float radialAccel = 0.0f;
    float tangentialAccel = 0.0f;
    float spin = 0.0f;
    float spinDelta = 0.0f;  // per second
    float size = 0.0f;
    float sizeDelta = 0.0f;
    hgeColor color;
    hgeColor colorDelta;
    float age = 0.0f;  // seconds
    float life = 0.0f;
};

class hgeParticleSystem {
public:
    static constexpr int kMaxParticles = 500;
    // Ages with a meaning of their own.
    static constexpr float kEndless = -1.0f;
    static constexpr float kStopped = -2.0f;

    // A rate of 0 runs one step per Update of whatever time it is given.
    hgeParticleSystem(const char* filename, hgeSprite* sprite, float rate);
    hgeParticleSystem(const hgeParticleSystem&) = delete;
    hgeParticleSystem& operator=(const hgeParticleSystem&) = delete;
    ~hgeParticleSystem();

    // Starts (or restarts) the emission; live particles stay.
    void Fire();
    // Ends the emission; with kill, the live particles vanish too.
    void Stop(bool kill = false);
    void MoveTo(float x, float y, bool moveParticles = false);
    // At most one step per call; whole intervals beyond it are dropped.
    void Update(float dt);
    void Render();

    int GetParticlesAlive() const { return m_particlesAlive; }
    float GetAge() const { return m_age; }
    // Gathered only while box tracking is on; otherwise a cleared box.
    const hgeRect& GetBoundingBox() const { return m_box; }
    const hgeParticle& GetParticle(int index) const { return m_particles[index]; }

    // Public: owners change the alphas between updates.
    hgeParticleSystemInfo info;

private:
    void Step(float t);
    void MoveParticles(float t);
    void Emit(float t);

    // Shared by all particle systems; each live one holds one reference.
    static HGE* s_hge;

    float m_updateInterval = 0.0f;
    float m_timeResidue = 0.0f;
    float m_age = kStopped;
    float m_emissionResidue = 0.0f;
    hgeVector m_prevLocation;
    hgeVector m_location;
    int m_particlesAlive = 0;
    hgeRect m_box;
    bool m_trackBox = false;
    hgeParticle m_particles[kMaxParticles];
};

namespace QX::HGENS {

// The particle system as a counted object, so that holders can share it.
class CHGEParticleSystem : public hgeParticleSystem, public CRefCount {
public:
    using hgeParticleSystem::hgeParticleSystem;
};

}  // namespace QX::HGENS
