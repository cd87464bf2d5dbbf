/*
 * Turns each record of a modifier list into a slowly varying number and adds the results to an
 * element's transform. Reset builds one entry per record, in the same order, so an index into the
 * records also fits the entries. Update recomputes the entries' values, and GetValue reads them
 * without computing anything. In a frame SwayPosition comes first, as it alone moves the clock;
 * SwayRotation reads what that left.
 */
#include "framework/media/ParamModifier.h"

#include <cmath>
#include <numbers>

#include "framework/core/EngineRef.h"

namespace QX::HGENS {

namespace {

constexpr int kSineWave = 1;
// Each component is this much weaker than the one before.
constexpr float kWeightStep = 1.5f;

}  // namespace

THolder<IParamModifier> CParamModifier::Create() { return THolder<IParamModifier>(new CParamModifier()); }

THolder<IParamModifier> MakeParamModifier(const THolder<ParamModifierList>& records) {
    if (!records || records->Get().empty()) return THolder<IParamModifier>();
    THolder<IParamModifier> modifier = CParamModifier::Create();
    modifier->SetData(records);
    return modifier;
}

void CParamModifier::SetData(const THolder<ParamModifierList>& records) {
    m_records = records;
    m_clock = 0.0f;
    Reset();
}

void CParamModifier::Reset() {
    m_entries.clear();
    if (!m_records) return;
    CEngineRef engine;
    for (const CParamModifierData& record : m_records->Get()) {
        CEntry entry;
        float weight = 1.0f;
        for (int i = 0; i < record.components; ++i) {
            // Without an engine there is no random source, and the shortest period is used as it
            // stands.
            const float period =
                engine.Get() ? engine->Random_Float(record.periodMin, record.periodMax) : record.periodMin;
            entry.components.push_back(CComponent{period, weight});
            // Three components get the weights 1, 0.667 and 0.444.
            weight /= kWeightStep;
        }
        m_entries.push_back(std::move(entry));
    }
}

// Each wave is divided by the count and then weighted, and the weights are not normalised. With
// low 0, high 10 and two components, time 0 gives 10 / 2 * 0.5 * (1 + 0.667), about 4.17. A wave
// other than kSineWave adds 0.
float CParamModifier::ComputeValue(std::size_t index, float time) const {
    const CParamModifierData& record = m_records->Get()[index];
    const float count = static_cast<float>(record.components);
    float value = 0.0f;
    for (const CComponent& component : m_entries[index].components) {
        float part = 0.0f;
        if (record.wave == kSineWave) {
            // A period of 0 has no wave: the component rests at the middle
            // of its range, where every wave starts.
            const float phase =
                component.period != 0.0f ? std::sin(2.0f * std::numbers::pi_v<float> * time / component.period) : 0.0f;
            part = record.low + (record.high - record.low) * (0.5f + 0.5f * phase);
        }
        value += part / count * component.weight;
    }
    return value;
}

bool CParamModifier::Update(const float& dt) {
    const float step = dt;
    if (step != 0.0f) {
        // Uses the clock before this step is added: after SetData, steps of 0.02 evaluate times 0,
        // 0.02, 0.04.
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_entries[i].value = ComputeValue(i, m_clock);
    }
    m_clock += step;
    return true;
}

// Until the first update with a step other than 0, a matching record also gives 0.
float CParamModifier::GetValue(int parameter) {
    if (!m_records) return 0.0f;
    const std::vector<CParamModifierData>& records = m_records->Get();
    for (std::size_t i = 0; i < records.size() && i < m_entries.size(); ++i) {
        if (records[i].parameter == parameter) return m_entries[i].value;
    }
    return 0.0f;
}

void SwayPosition(IParamModifier& modifier, CTransform& transform) {
    CEngineRef engine;
    const float dt = engine.Get() ? engine->Timer_GetDelta() : 0.0f;
    modifier.Update(dt);
    const float x = transform.position.x + modifier.GetValue(kModifyX);
    const float y = transform.position.y + modifier.GetValue(kModifyY);
    // A zero sway must not mark the position as changed.
    if (x == transform.position.x && y == transform.position.y) return;
    transform.position = TPoint<float>{x, y};
    transform.changeMask |= CTransform::kChangePosition;
}

void SwayRotation(IParamModifier& modifier, CTransform& transform) {
    const float angle = transform.angle + modifier.GetValue(kModifyRotation);
    if (angle == transform.angle) return;
    transform.SetAngle(angle);
    transform.changeMask |= CTransform::kChangeRotation;
}

}  // namespace QX::HGENS
