#pragma once
// The game's own particle simulation: up to 1000 particles born from a
// preset ("Particle\<name>.fgp"), with emission shapes, a spread of the
// start velocity, a velocity transform every 0.1 s, waypoints that steer,
// lines they bounce off, colour and size over their life and a twinkle.
// Everything is kept inline, so an update allocates nothing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/EngineRef.h"
#include "framework/core/Hge.h"

// The 160-byte block at the head of a preset, in file order.
struct SParticleSettings {
    float velocityMatrix[6] = {1, 0, 0, 0, 1, 0};
    std::int32_t blendMode = BLEND_ALPHABLEND;
    float bounceFactor = 2.0f;
    float velocityX = 0.0f, velocityY = -200.0f;  // pixels per second
    float spreadX = 0.0f, spreadY = 100.0f;
    float lifeMin = 1.0f, lifeMax = 6.0f;  // s
    float halfWidth = 0.0f, halfHeight = 0.0f;
    float sizeA = 32.0f, sizeB = 32.0f;
    float endSize = 0.0f;
    float colourVariance = 0.0f;
    float startColour[4] = {0, 0, 0, 0};  // red, green, blue, alpha, 0 to 255
    float endColour[4] = {0, 0, 0, 0};
    float twinkle = 0.0f;
    float jitterX = 0.0f, jitterY = 0.0f;
    float sizeJitter = 0.0f;
    float emissionRate = 10.0f;  // per second
    std::int32_t textureValue = 0;  // texture id + 8
    float spawnRotation = 0.0f;  // radians
    std::int32_t spawnShape = 0;  // 0 box, 1 disc, 2 ring, 3 lines
    std::int32_t emissionLineCount = 0;
    std::int32_t collisionLineCount = 0;
    std::int32_t waypointCount = 0;
    std::int32_t spreadShape = 0;  // 0 box, 1 disc, 2 ring
};
static_assert(sizeof(SParticleSettings) == 160, "the preset block is 160 bytes");

struct SParticleLine {
    float x1, y1, x2, y2;
    float nx, ny;  // the unit normal of a collision line; unused on an emission line
};

struct SWaypoint {
    float x, y;
    float duration;  // s
    float vx, vy;
};

struct SParticleRecord {
    float x, y;
    float size, sizeChange;  // per second
    float vx, vy;
    float colour[4];  // red, green, blue, alpha, 0 to 255
    float colourChange[4];
    float life, age;  // s
    bool live;
};

class CParticleManager {
public:
    static constexpr int kMaxParticles = 1000;
    static constexpr int kMaxTableRecords = 40;
    static constexpr std::size_t kSettingsSize = sizeof(SParticleSettings);
    // Time between two velocity transforms, in s.
    static constexpr float kStepTime = 0.1f;

    CParticleManager();
    CParticleManager(const CParticleManager&) = delete;
    CParticleManager& operator=(const CParticleManager&) = delete;
    virtual ~CParticleManager() = default;

    // Reads the preset through the engine's loader; false, with the settings
    // and tables untouched, when it is missing or shorter than its block and
    // tables. Tables of more than 40 records keep their first 40.
    bool LoadPreset(const std::string& fileName);
    // The same from bytes in memory.
    bool ReadPreset(const std::uint8_t* data, std::size_t size, const std::string& fileName);

    // Advances by dt seconds.
    void Update(float dt);

    // The emitter; also waypoint 0, and waypoint 1's velocity is aimed from here.
    void SetEmitterPosition(float x, float y);
    // A collision line with its unit normal; false once 40 are held, or for a
    // line of no length.
    bool AddCollisionLine(float x1, float y1, float x2, float y2);

    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    int GetLiveCount() const { return m_liveCount; }
    SParticleSettings& GetSettings() { return m_settings; }
    const SParticleSettings& GetSettings() const { return m_settings; }
    float GetEmitterX() const { return m_emitterX; }
    float GetEmitterY() const { return m_emitterY; }
    int GetEmissionLineCount() const { return m_emissionCount; }
    int GetCollisionLineCount() const { return m_collisionCount; }
    int GetWaypointCount() const { return m_waypointCount; }
    const SWaypoint& GetWaypoint(int index) const { return m_waypoints[index]; }
    const SParticleRecord& GetParticle(int slot) const { return m_particles[slot]; }
    // The live particles as point sprites, in slot order.
    const hgePointSprite* GetPoints() const { return m_points; }

    // The drawn size of every particle is multiplied by this factor.
    void SetSizeScale(float scale) { m_sizeScale = scale; }
    float GetSizeScale() const { return m_sizeScale; }

protected:
    HGE* Engine() const { return m_hge.Get(); }

private:
    void Spawn(SParticleRecord& p);
    void Step(SParticleRecord& p);
    void Move(SParticleRecord& p, float dt);
    void WritePoint(const SParticleRecord& p, int index);
    float RandomFloat(float min, float max);

    QX::CEngineRef m_hge;
    bool m_emitting = true;
    SParticleSettings m_settings;
    float m_emitterX = 0.0f;
    float m_emitterY = 0.0f;
    SWaypoint m_waypoints[kMaxTableRecords] = {};
    SParticleLine m_collisionLines[kMaxTableRecords] = {};
    SParticleLine m_emissionLines[kMaxTableRecords] = {};
    int m_emissionCount = 0;
    int m_collisionCount = 0;
    int m_waypointCount = 1;
    int m_liveCount = 0;
    SParticleRecord m_particles[kMaxParticles] = {};
    hgePointSprite m_points[kMaxParticles] = {};
    float m_tick = 0.0f;
    float m_spawnCredit = 0.0f;
    float m_sizeScale = 1.0f;
};
