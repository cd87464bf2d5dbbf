/*
 * Simulates a fixed set of particle slots and turns the live ones into point sprites. A preset
 * fills the settings and three tables: emission lines, collision lines and waypoints. Update, in
 * seconds, then turns the emission rate into new particles, ages and moves the live ones, and
 * packs their points from index 0, so the live count is also the number of points to draw. Spawn
 * fixes a particle's life, start values and rates of change; Step and Move change it afterwards.
 * Load the preset before setting the emitter or adding collision lines, since reading one replaces
 * the tables those calls write to.
 */
#include "game/level/particles/ParticleManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/core/FieldReader.h"
#include "framework/core/PackFile.h"
#include "game/data/GameRandom.h"

namespace {

constexpr float kTwoPi = 6.2831855f;

// The block is all 4-byte little-endian fields: floats, but for the named
// integers.
void ReadSettings(QX::CFieldReader& in, SParticleSettings& out) {
    // These byte offsets and kSettingsSize mirror the layout of SParticleSettings. Moving a field
    // or adding one there means changing them here too, or a float would be read as an integer or
    // the reverse.
    constexpr std::size_t kIntegerOffsets[] = {24, 132, 140, 144, 148, 152, 156};
    auto* fields = reinterpret_cast<std::uint8_t*>(&out);
    for (std::size_t offset = 0; offset < CParticleManager::kSettingsSize; offset += 4) {
        const bool integer = std::find(std::begin(kIntegerOffsets), std::end(kIntegerOffsets), offset) !=
                             std::end(kIntegerOffsets);
        if (integer) {
            int value = 0;
            in.Int32LE(value);
            std::memcpy(fields + offset, &value, 4);
        } else {
            float value = 0.0f;
            in.FloatLE(value);
            std::memcpy(fields + offset, &value, 4);
        }
    }
}

void ReadFloats(QX::CFieldReader& in, float* to, int count) {
    for (int i = 0; i < count; ++i) in.FloatLE(to[i]);
}

// Colour channels go to the engine as bytes: out-of-range values are held
// at the ends rather than wrapped.
std::uint32_t Channel(float value) {
    // Written as a negation so that NaN also gives 0, since converting it to an integer is
    // undefined.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

CParticleManager::CParticleManager() { m_waypoints[0].duration = kStepTime; }

bool CParticleManager::LoadPreset(const std::string& fileName) {
    HGE* hge = Engine();
    if (!hge) return false;
    const QX::CPackFile file(hge, fileName);
    if (!file) {
        hge->System_Log("[W] PARTICLE %s not found", fileName.c_str());
        return false;
    }
    return ReadPreset(file.Bytes(), file.Size(), fileName);
}

// Everything is checked against local copies before a member changes, so a refused preset leaves
// the earlier settings and tables in place.
bool CParticleManager::ReadPreset(const std::uint8_t* data, std::size_t size, const std::string& fileName) {
    HGE* hge = Engine();
    if (!data || size < kSettingsSize) {
        if (hge) hge->System_Log("[W] PARTICLE %s: %zu bytes, shorter than its settings", fileName.c_str(), size);
        return false;
    }
    QX::CFieldReader in(data, size);
    SParticleSettings settings;
    ReadSettings(in, settings);
    // A negative count is taken as zero, and the 64-bit sums can't overflow even with the largest
    // counts a file can state.
    const auto stated = [](std::int32_t count) { return static_cast<std::uint64_t>(std::max(count, 0)); };
    const std::uint64_t emission = stated(settings.emissionLineCount);
    const std::uint64_t collision = stated(settings.collisionLineCount);
    const std::uint64_t waypoints = stated(settings.waypointCount);
    const std::uint64_t needed = kSettingsSize + (emission + collision) * sizeof(SParticleLine) +
                                 waypoints * sizeof(SWaypoint);
    if (size < needed) {
        if (hge) {
            hge->System_Log("[W] PARTICLE %s: %zu bytes, its tables need %llu", fileName.c_str(), size,
                            static_cast<unsigned long long>(needed));
        }
        return false;
    }
    const auto kept = [](std::uint64_t count) {
        return static_cast<int>(std::min<std::uint64_t>(count, kMaxTableRecords));
    };
    if (hge && (emission > kMaxTableRecords || collision > kMaxTableRecords || waypoints > kMaxTableRecords)) {
        hge->System_Log("[W] PARTICLE %s: tables of more than %d records keep their first %d", fileName.c_str(),
                        kMaxTableRecords, kMaxTableRecords);
    }

    m_settings = settings;
    m_emissionCount = kept(emission);
    m_collisionCount = kept(collision);
    m_waypointCount = kept(waypoints);
    m_settings.emissionLineCount = m_emissionCount;
    m_settings.collisionLineCount = m_collisionCount;
    m_settings.waypointCount = m_waypointCount;
    // Each table is read from where the file's own count puts it; the
    // size check above keeps every skip inside the data.
    const auto skipRest = [&in](std::uint64_t count, int read, std::size_t recordBytes) {
        // The rest of an overlong table has to be passed over or the next one would start in the
        // wrong place: with 45 lines stated and 40 kept, five records are skipped. The waypoints
        // come last and need no skip.
        in.Skip(static_cast<unsigned>((count - static_cast<std::uint64_t>(read)) * recordBytes));
    };
    for (int i = 0; i < m_emissionCount; ++i) ReadFloats(in, &m_emissionLines[i].x1, 6);
    skipRest(emission, m_emissionCount, sizeof(SParticleLine));
    for (int i = 0; i < m_collisionCount; ++i) ReadFloats(in, &m_collisionLines[i].x1, 6);
    skipRest(collision, m_collisionCount, sizeof(SParticleLine));
    for (int i = 0; i < m_waypointCount; ++i) ReadFloats(in, &m_waypoints[i].x, 5);
    return true;
}

void CParticleManager::SetEmitterPosition(float x, float y) {
    m_emitterX = x;
    m_emitterY = y;
    m_waypoints[0].x = x;
    m_waypoints[0].y = y;
    if (m_waypointCount >= 2) {
        SWaypoint& next = m_waypoints[1];
        // A waypoint reached in no time gives no velocity to aim with.
        if (next.duration != 0.0f) {
            // Aims so that the waypoint is reached from the new emitter in its own time: from x 40
            // to 100 in 2 s is 30 per second. Later waypoints keep the velocities of the file.
            next.vx = (next.x - x) / next.duration;
            next.vy = (next.y - y) / next.duration;
        }
    }
}

bool CParticleManager::AddCollisionLine(float x1, float y1, float x2, float y2) {
    if (m_collisionCount >= kMaxTableRecords) return false;
    const float length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (!(length > 0.0f)) return false;
    // The last two values are the unit normal Move bounces with, the direction turned by a right
    // angle: (0, 0) to (10, 0) gives (0, -1).
    m_collisionLines[m_collisionCount++] = SParticleLine{x1, y1, x2, y2, (y2 - y1) / length, (x1 - x2) / length};
    m_settings.collisionLineCount = m_collisionCount;
    return true;
}

float CParticleManager::RandomFloat(float min, float max) {
    HGE* hge = Engine();
    return hge ? hge->Random_Float(min, max) : min;
}

void CParticleManager::Update(float dt) {
    int toSpawn = 0;
    if (m_emitting) {
        // Fractions carry over between frames: at 50 per second and 0.016 s the credit is 0.8,
        // then 1.6, which spawns one and leaves 0.6.
        m_spawnCredit += m_settings.emissionRate * dt;
        if (m_spawnCredit >= 1.0f) {
            // A huge rate still spawns at most one full set of slots.
            const float whole = std::floor(m_spawnCredit);
            toSpawn = whole >= kMaxParticles ? kMaxParticles : static_cast<int>(whole);
            // The full amount is taken off even when the spawn was capped, so a backlog never
            // builds up.
            m_spawnCredit -= whole;
        }
    }
    m_tick += dt;
    const bool step = m_tick > kStepTime;
    if (step) m_tick = 0.0f;

    int aliveLeft = m_liveCount;
    int written = 0;
    // Ends early once the live particles have been met and nothing is left to spawn. New particles
    // don't count in aliveLeft, and they first move on the next frame. Spawns that find no free
    // slot are dropped.
    for (int slot = 0; slot < kMaxParticles && (aliveLeft > 0 || toSpawn > 0); ++slot) {
        SParticleRecord& p = m_particles[slot];
        if (!p.live) {
            if (toSpawn == 0) continue;
            --toSpawn;
            Spawn(p);
            WritePoint(p, written++);
            continue;
        }
        --aliveLeft;
        p.age += dt;
        if (p.age < p.life) {
            if (step) Step(p);
            Move(p, dt);
            WritePoint(p, written++);
        } else {
            p.live = false;
        }
    }
    m_liveCount = written;
}

void CParticleManager::Spawn(SParticleRecord& p) {
    const SParticleSettings& s = m_settings;
    p.live = true;
    p.life = RandomFloat(s.lifeMin, s.lifeMax);

    p.vx = s.velocityX;
    p.vy = s.velocityY;
    if (s.spreadShape == 0) {
        p.vx += RandomFloat(-s.spreadX, s.spreadX);
        p.vy += RandomFloat(-s.spreadY, s.spreadY);
    } else if (s.spreadShape == 1 || s.spreadShape == 2) {
        const float a = RandomFloat(0.0f, kTwoPi);
        const float r = s.spreadShape == 1 ? RandomFloat(0.0f, 1.0f) : 1.0f;
        p.vx += std::sin(a) * s.spreadX * r;
        p.vy += std::cos(a) * s.spreadY * r;
    }

    p.size = RandomFloat(s.sizeA, s.sizeB);
    // A particle of no life dies at its next update; nothing divides by zero.
    const float perLife = p.life > 0.0f ? 1.0f / p.life : 0.0f;
    p.sizeChange = (s.endSize - p.size) * perLife;

    float x = 0.0f;
    float y = 0.0f;
    const auto box = [&] {
        if (s.halfWidth != 0.0f) x += RandomFloat(-s.halfWidth, s.halfWidth);
        if (s.halfHeight != 0.0f) y += RandomFloat(-s.halfHeight, s.halfHeight);
    };
    if (s.spawnShape == 0) {
        box();
    } else if (s.spawnShape == 1 || s.spawnShape == 2) {
        const float a = RandomFloat(0.0f, kTwoPi);
        const float r = s.spawnShape == 1 ? RandomFloat(0.0f, 1.0f) : 1.0f;
        x = std::sin(a) * s.halfWidth * r;
        y = std::cos(a) * s.halfHeight * r;
    } else if (s.spawnShape == 3) {
        // Picks a point on a random emission line, which the box below then scatters. With no
        // lines the box alone decides.
        if (m_emissionCount > 0) {
            const float t = RandomFloat(0.0f, 1.0f);
            const SParticleLine& line = m_emissionLines[GameRandom() % m_emissionCount];
            x = t * line.x1 + (1.0f - t) * line.x2;
            y = t * line.y1 + (1.0f - t) * line.y2;
        }
        box();
    }
    if (s.spawnRotation != 0.0f) {
        const float c = std::cos(s.spawnRotation);
        const float n = std::sin(s.spawnRotation);
        // The new x waits in rx because the y formula still needs the old one. A quarter turn
        // takes (10, 0) to (0, 10).
        const float rx = c * x - n * y;
        y = c * y + n * x;
        x = rx;
    }
    p.x = m_emitterX + x;
    p.y = m_emitterY + y;

    for (int i = 0; i < 4; ++i) p.colour[i] = s.startColour[i];
    const float v = s.colourVariance;
    if (v != 0.0f) {
        for (int i = 0; i < 3; ++i) p.colour[i] = std::clamp(p.colour[i] + RandomFloat(-v, v), 0.0f, 255.0f);
    }
    for (int i = 0; i < 4; ++i) p.colourChange[i] = (s.endColour[i] - p.colour[i]) * perLife;
    p.age = 0.0f;
}

void CParticleManager::Step(SParticleRecord& p) {
    const float* m = m_settings.velocityMatrix;
    // Both old components are kept, as the second row of the matrix must not see the new vx.
    const float vx = p.vx;
    const float vy = p.vy;
    p.vx = m[0] * vx + m[1] * vy + m[2];
    p.vy = m[3] * vx + m[4] * vy + m[5];
    if (m_settings.jitterX != 0.0f) p.vx += RandomFloat(-m_settings.jitterX, m_settings.jitterX);
    if (m_settings.jitterY != 0.0f) p.vy += RandomFloat(-m_settings.jitterY, m_settings.jitterY);
    if (m_settings.sizeJitter != 0.0f) p.size += RandomFloat(-m_settings.sizeJitter, m_settings.sizeJitter);
}

void CParticleManager::Move(SParticleRecord& p, float dt) {
    if (m_waypointCount >= 2) {
        float remaining = p.age;
        for (int i = 1; i < m_waypointCount; ++i) {
            const SWaypoint& w = m_waypoints[i];
            remaining -= w.duration;
            // Finds the stretch the age falls in: with times 1 and 2 and an age of 1.5, the
            // remainder goes to 0.5, then -1.5, and waypoint 2 steers. Past the last waypoint the
            // velocity is left alone.
            if (remaining > 0.0f) continue;
            // The blend never goes past the waypoint's own velocity, even in a
            // frame longer than the waypoint's time.
            const float t = w.duration > 0.0f ? std::min(std::sqrt(dt / w.duration), 1.0f) : 1.0f;
            p.vx = p.vx * (1.0f - t) + w.vx * t;
            p.vy = p.vy * (1.0f - t) + w.vy * t;
            break;
        }
    }

    const float tx = p.x + p.vx * dt;
    const float ty = p.y + p.vy * dt;
    bool bounced = false;
    for (int i = 0; i < m_collisionCount && !bounced; ++i) {
        const SParticleLine& line = m_collisionLines[i];
        // Path P + s * (T - P) against the line A + u * (B - A).
        const float px = tx - p.x, py = ty - p.y;
        const float lx = line.x2 - line.x1, ly = line.y2 - line.y1;
        const float denominator = px * ly - py * lx;
        if (denominator == 0.0f) continue;
        const float ax = line.x1 - p.x, ay = line.y1 - p.y;
        const float s = (ax * ly - ay * lx) / denominator;
        const float u = (ax * py - ay * px) / denominator;
        if (s < 0.0f || s > 1.0f || u < 0.0f || u > 1.0f) continue;
        // Removes bounceFactor times the part of the velocity along the normal. With (3, 4),
        // normal (0, -1) and factor 2, d is -4 and the velocity becomes (3, -4); factor 1 would
        // leave (3, 0).
        const float d = line.nx * p.vx + line.ny * p.vy;
        p.vx -= m_settings.bounceFactor * d * line.nx;
        p.vy -= m_settings.bounceFactor * d * line.ny;
        bounced = true;
    }
    // A bounced particle stays where it was for this frame, so it does not cross the line.
    if (!bounced) {
        p.x = tx;
        p.y = ty;
    }

    if (m_settings.twinkle == 0.0f) {
        for (int i = 0; i < 4; ++i) p.colour[i] += p.colourChange[i] * dt;
    } else {
        // Alpha swings between 0 and 240, with the life as a phase so particles differ; the other
        // channels keep their start values.
        p.colour[3] = (std::sin(p.life * 10.0f + m_settings.twinkle * p.age) + 1.0f) * 120.0f;
    }
    p.size += p.sizeChange * dt;
}

void CParticleManager::WritePoint(const SParticleRecord& p, int index) {
    hgePointSprite& point = m_points[index];
    point.x = p.x;
    point.y = p.y;
    point.size = p.size * m_sizeScale;
    // Packs colour[3] in the top byte: 255 with 16, 32 and 48 gives 0xFF102030.
    point.col = ((Channel(p.colour[3]) * 256 + Channel(p.colour[0])) * 256 + Channel(p.colour[1])) * 256 +
                Channel(p.colour[2]);
}
