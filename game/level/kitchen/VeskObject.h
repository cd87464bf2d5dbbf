#pragma once
// A placed kitchen object the player clicks: its animation in the game
// scene with its description, whose hit mask tests a click against the
// object's visible shape in the object's own frame.

#include <cstdint>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"
#include "game/data/LevelDescript.h"
#include "game/data/ObjectDescript.h"

class CVeskObject;
using VeskObjectHolder = QX::THolder<CVeskObject>;
// The placed objects of a level, in the order of its file.
using VeskObjectList = std::vector<VeskObjectHolder>;

class CVeskObject : public QX::CRefCount {
public:
    ~CVeskObject() override;

    QX::AnimationHolder GetAnimation() const { return m_animation; }
    QX::THolder<CObjectDescript> GetDescript() const { return m_descript; }
    // The rectangle taken when the object was made.
    const QX::TRect<std::int32_t>& GetRect() const { return m_rect; }

    // Inside the first rectangle (bounds included), then on a solid mask
    // cell in the object's frame. An object without a description, a mask or
    // an animation takes no hit; the mask's last row never does.
    bool HitTest(const QX::TPoint<int>& point) const;

    // Takes the animation out of its scene and lets it and the description go.
    void Clear();

    // Taking an ingredient hides the object; showing it again sets this.
    bool Visible = true;
    // False while the heroine is on her way to it or a device works.
    bool Enabled = true;

private:
    friend VeskObjectHolder CreateVeskObject(const CLevelObjectEntry& entry);
    CVeskObject() = default;

    QX::TRect<std::int32_t> m_rect{};
    QX::AnimationHolder m_animation;
    QX::THolder<CObjectDescript> m_descript;
};

// The object of a level file's entry, its animation made in the game scene
// and placed, scaled, turned, faded and layered as the entry says.
VeskObjectHolder CreateVeskObject(const CLevelObjectEntry& entry);

// Left <= x <= right and top <= y <= bottom.
bool PointInRect(const QX::TPoint<float>& point, const QX::TRect<std::int32_t>& rect);
