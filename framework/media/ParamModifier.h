#pragma once
// A slow, irregular sway of an element's position or rotation: per record, a
// sum of sine waves whose periods are drawn at random once, each weaker than
// the one before. Elements add the values to their transform every frame.

#include <vector>

#include "framework/core/Holder.h"
#include "framework/core/IObjectData.h"
#include "framework/core/RefCount.h"
#include "framework/core/Transform.h"

namespace QX {

class IParamModifier : public CRefCount {
public:
    // dt in seconds; always true.
    virtual bool Update(const float& dt) = 0;
    // The value of the first record of that parameter; 0 when none has it.
    virtual float GetValue(int parameter) = 0;
    virtual void SetData(const THolder<ParamModifierList>& records) = 0;
};

namespace HGENS {

// Parameters the elements read.
constexpr int kModifyRotation = 1;
constexpr int kModifyX = 2;
constexpr int kModifyY = 3;

class CParamModifier : public IParamModifier {
public:
    static THolder<IParamModifier> Create();

    // Values are recomputed at the current clock only when dt is not 0;
    // then the clock moves on by dt.
    bool Update(const float& dt) override;
    float GetValue(int parameter) override;
    // Keeps the records, sets the clock to 0 and draws the periods.
    void SetData(const THolder<ParamModifierList>& records) override;

private:
    struct CComponent {
        float period;  // s
        float weight;
    };
    struct CEntry {
        std::vector<CComponent> components;
        float value = 0.0f;
    };

    CParamModifier() = default;
    void Reset();
    float ComputeValue(std::size_t index, float time) const;

    THolder<ParamModifierList> m_records;
    std::vector<CEntry> m_entries;
    float m_clock = 0.0f;  // s since SetData
};

// The modifier an element keeps for its data's records: a fresh one for a
// non-empty list, none for an empty one.
THolder<IParamModifier> MakeParamModifier(const THolder<ParamModifierList>& records);

// Moves the modifier on by the engine's last frame time (not the animation's
// frame time) and adds its x and y values to the transform's position,
// marking the position changed when it moved.
void SwayPosition(IParamModifier& modifier, CTransform& transform);
// Adds the rotation value to the angle; call after SwayPosition.
void SwayRotation(IParamModifier& modifier, CTransform& transform);

}  // namespace HGENS

}  // namespace QX
