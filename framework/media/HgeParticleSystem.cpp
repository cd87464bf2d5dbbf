/*
 * Simulates and draws an emitter of short-lived particles described by a binary file. Fire starts
 * the emitter's clock, Update turns elapsed time into steps, and each step ages and moves the live
 * particles before it emits new ones. Live particles fill the front of a fixed array, with a count
 * marking where they end, so nothing is allocated while running. Render draws all of them with the
 * one sprite of the description.
 */
#include "framework/media/HgeParticleSystem.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "framework/core/FieldReader.h"
#include "framework/core/PackFile.h"

HGE* hgeParticleSystem::s_hge = nullptr;

namespace {

float ReadFloat(QX::CFieldReader& in) {
    float value = 0.0f;
    in.FloatLE(value);
    return value;
}

// Three channels are read in declarations of their own because C++ does not fix the order in which
// call arguments are evaluated; only the last read can stand inside the call.
hgeColor ReadColor(QX::CFieldReader& in) {
    const float r = ReadFloat(in), g = ReadFloat(in), b = ReadFloat(in);
    return hgeColor(r, g, b, ReadFloat(in));
}

// The emission of one step rounded to the nearest whole particle. The value
// is bounded first so that rounding never leaves the range of a long.
long RoundParticles(float needed) {
    constexpr float kBound = 1.0e9f;
    // Written as a negation so that NaN, which fails every comparison, gives 0 as well.
    if (!(needed > -kBound)) return 0;
    if (needed > kBound) needed = kBound;
    return std::lrintf(needed);
}

}  // namespace

bool ReadParticleSystemInfo(const void* data, std::size_t size, hgeParticleSystemInfo& info) {
    if (!data || size < hgeParticleSystemInfo::kFileSize) return false;
    QX::CFieldReader in(static_cast<const std::uint8_t*>(data), hgeParticleSystemInfo::kFileSize);
    hgeParticleSystemInfo read;
    // The sprite pointer is the caller's, not the file's, so it is carried over before the whole
    // description is replaced. A null or short input returns earlier and leaves info untouched.
    read.sprite = info.sprite;
    in.Skip(4);
    in.Int32LE(read.emission);
    read.lifetime = ReadFloat(in);
    read.particleLifeMin = ReadFloat(in);
    read.particleLifeMax = ReadFloat(in);
    read.direction = ReadFloat(in);
    read.spread = ReadFloat(in);
    int relative = 0;
    in.Int8(relative);
    read.relative = relative != 0;
    // With the flag's single byte this makes four, which puts the next float back on a four-byte
    // boundary.
    in.Skip(3);
    read.speedMin = ReadFloat(in);
    read.speedMax = ReadFloat(in);
    read.gravityMin = ReadFloat(in);
    read.gravityMax = ReadFloat(in);
    read.radialAccelMin = ReadFloat(in);
    read.radialAccelMax = ReadFloat(in);
    read.tangentialAccelMin = ReadFloat(in);
    read.tangentialAccelMax = ReadFloat(in);
    read.sizeStart = ReadFloat(in);
    read.sizeEnd = ReadFloat(in);
    read.sizeVar = ReadFloat(in);
    read.spinStart = ReadFloat(in);
    read.spinEnd = ReadFloat(in);
    read.spinVar = ReadFloat(in);
    read.colorStart = ReadColor(in);
    read.colorEnd = ReadColor(in);
    read.colorVar = ReadFloat(in);
    read.alphaVar = ReadFloat(in);
    info = read;
    return in.Ok();
}

hgeParticleSystem::hgeParticleSystem(const char* filename, hgeSprite* sprite, float rate) {
    s_hge = hgeCreate(HGE_VERSION);
    if (filename) {
        // A short file leaves the description empty: such a system never emits.
        if (const QX::CPackFile file(s_hge, filename); file) ReadParticleSystemInfo(file.Data(), file.Size(), info);
    }
    info.sprite = sprite;
    // A rate of 50 gives steps of 0.02. A rate of 0 gives interval 0, which makes Update step by
    // whatever time it is handed.
    m_updateInterval = rate != 0.0f ? 1.0f / rate : 0.0f;
    m_box.Clear();
}

hgeParticleSystem::~hgeParticleSystem() { s_hge->Release(); }

// Restarts only the emitter: particles still alive from an earlier run go on.
void hgeParticleSystem::Fire() {
    m_age = info.lifetime == kEndless ? kEndless : 0.0f;
    m_timeResidue = 0.0f;
}

// Without kill only the emission ends; later updates still move the live particles until they die
// of age.
void hgeParticleSystem::Stop(bool kill) {
    m_age = kStopped;
    if (kill) {
        m_particlesAlive = 0;
        m_box.Clear();
    }
}

void hgeParticleSystem::MoveTo(float x, float y, bool moveParticles) {
    if (moveParticles) {
        const float dx = x - m_location.x;
        const float dy = y - m_location.y;
        for (int i = 0; i < m_particlesAlive; ++i) {
            m_particles[i].location.x += dx;
            m_particles[i].location.y += dy;
        }
        // The previous position shifts along with the rest, so this move does not itself stretch
        // the path on which new particles are spread.
        m_prevLocation.x += dx;
        m_prevLocation.y += dy;
    } else {
        // A stopped emitter jumps; a running one spreads its next particles
        // along the path it moved.
        m_prevLocation = m_age == kStopped ? hgeVector(x, y) : m_location;
    }
    m_location = hgeVector(x, y);
}

void hgeParticleSystem::Update(float dt) {
    // A time that is no number would stop the clock for good.
    if (!std::isfinite(dt)) return;
    if (m_updateInterval <= 0.0f) {
        Step(dt);
        return;
    }
    m_timeResidue += dt;
    if (m_timeResidue < m_updateInterval) return;
    // At most one step is made per call. With an interval of 0.5, a time of 1.25 makes one step
    // and leaves 0.25; the other 0.5 is dropped, so a stall does not bring a burst.
    Step(m_updateInterval);
    // The same as taking whole intervals off one by one, without a loop
    // that a long stall would make long.
    m_timeResidue = std::fmod(m_timeResidue, m_updateInterval);
}

// The order matters. The clock runs first, so an emitter whose lifetime ends emits nothing in that
// step. The box is emptied before moving and emitting fill it again. The previous position is
// updated last, because emission needs the path since the step before.
void hgeParticleSystem::Step(float t) {
    if (m_age >= 0.0f) {
        m_age += t;
        if (m_age >= info.lifetime) m_age = kStopped;
    }
    if (m_trackBox) m_box.Clear();
    MoveParticles(t);
    if (m_age != kStopped) Emit(t);
    m_prevLocation = m_location;
}

void hgeParticleSystem::MoveParticles(float t) {
    for (int i = 0; i < m_particlesAlive;) {
        hgeParticle& p = m_particles[i];
        p.age += t;
        if (p.age >= p.life) {
            // The last live particle takes this slot, which is handled again.
            --m_particlesAlive;
            // Removal costs one copy and keeps the live ones in front, at the price of their
            // order. The index stays put because the particle moved here has not been aged yet.
            p = m_particles[m_particlesAlive];
            continue;
        }
        hgeVector radial = p.location - m_location;
        radial.Normalize();
        // The outward direction turned by a right angle, (x, y) to (-y, x). It has to be taken
        // before the next line scales radial, or it would carry the radial acceleration as well.
        const hgeVector tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
        radial *= p.radialAccel;
        p.velocity += (radial + tangential) * t;
        p.velocity.y += p.gravity * t;
        p.location += p.velocity;
        p.spin += p.spinDelta * t;
        p.size += p.sizeDelta * t;
        p.color += p.colorDelta * t;
        if (m_trackBox) m_box.Encapsulate(p.location.x, p.location.y);
        ++i;
    }
}

void hgeParticleSystem::Emit(float t) {
    const float needed = static_cast<float>(info.emission) * t + m_emissionResidue;
    const long count = RoundParticles(needed);
    // The rounding error goes into the next step, so the average rate holds. An emission of 10
    // with steps of 0.125 asks for 1.25 each time and yields 1, 2, 1, 1: five particles in half a
    // unit of time. The residue may be negative after rounding up.
    m_emissionResidue = needed - static_cast<float>(count);
    const auto random = [](float low, float high) { return s_hge->Random_Float(low, high); };
    // Once the array is full the rest of the count is dropped, not carried over.
    for (long n = 0; n < count && m_particlesAlive < kMaxParticles; ++n) {
        hgeParticle& p = m_particles[m_particlesAlive];
        p.age = 0.0f;
        p.life = random(info.particleLifeMin, info.particleLifeMax);

        // A random point on the path since the last step, so a fast emitter leaves a continuous
        // trail instead of clumps.
        p.location = m_prevLocation + (m_location - m_prevLocation) * random(0.0f, 1.0f);
        p.location.x += random(-2.0f, 2.0f);
        p.location.y += random(-2.0f, 2.0f);

        // Direction 0 becomes -pi/2, a velocity with negative y. The spread is centred on the
        // direction: a spread of 1 deviates by at most 0.5 to either side.
        float angle =
            info.direction - std::numbers::pi_v<float> / 2.0f + random(0.0f, info.spread) - info.spread / 2.0f;
        // Measures the direction from the way back along the emitter's path. The added pi/2
        // cancels the one subtracted above, so direction 0 points straight behind the movement.
        if (info.relative) angle += (m_prevLocation - m_location).Angle() + std::numbers::pi_v<float> / 2.0f;
        p.velocity = hgeVector(std::cos(angle), std::sin(angle)) * random(info.speedMin, info.speedMax);

        p.gravity = random(info.gravityMin, info.gravityMax);
        p.radialAccel = random(info.radialAccelMin, info.radialAccelMax);
        p.tangentialAccel = random(info.tangentialAccelMin, info.tangentialAccelMax);

        // The variation sets how far towards the end value a particle may start. Start 2, end 4
        // and variation 0.5 give a size from 2 to 3; one that starts at 3 and lives 2 grows by 0.5
        // per unit of time and reaches 4 as it dies. Spin and colour follow the same scheme.
        p.size = random(info.sizeStart, info.sizeStart + (info.sizeEnd - info.sizeStart) * info.sizeVar);
        p.sizeDelta = (info.sizeEnd - p.size) / p.life;
        p.spin = random(info.spinStart, info.spinStart + (info.spinEnd - info.spinStart) * info.spinVar);
        p.spinDelta = (info.spinEnd - p.spin) / p.life;

        const hgeColor& from = info.colorStart;
        const hgeColor& to = info.colorEnd;
        // Each channel has a random draw of its own, so the variation can shift the hue as well as
        // the brightness; alpha has its own variation factor.
        p.color.r = random(from.r, from.r + (to.r - from.r) * info.colorVar);
        p.color.g = random(from.g, from.g + (to.g - from.g) * info.colorVar);
        p.color.b = random(from.b, from.b + (to.b - from.b) * info.colorVar);
        p.color.a = random(from.a, from.a + (to.a - from.a) * info.alphaVar);
        p.colorDelta = hgeColor((to.r - p.color.r) / p.life, (to.g - p.color.g) / p.life, (to.b - p.color.b) / p.life,
                                (to.a - p.color.a) / p.life);

        if (m_trackBox) m_box.Encapsulate(p.location.x, p.location.y);
        ++m_particlesAlive;
    }
}

void hgeParticleSystem::Render() {
    hgeSprite* sprite = info.sprite;
    if (!sprite) return;
    // The sprite belongs to the caller and may be drawn elsewhere, so its colour is put back after
    // the particles have tinted it.
    const std::uint32_t kept = sprite->GetColor(0);
    for (int i = 0; i < m_particlesAlive; ++i) {
        const hgeParticle& p = m_particles[i];
        sprite->SetColor(p.color.GetARGB());
        // The angle is spin times age: a spin of 2 at age 0.5 turns the sprite by 1 radian.
        sprite->RenderEx(p.location.x, p.location.y, p.spin * p.age, p.size);
    }
    sprite->SetColor(kept);
}
