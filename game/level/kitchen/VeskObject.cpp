/*
 * Builds a clickable level object from its file entry and tests clicks against its shape. Creation
 * looks up the description, makes the animation in the game scene, applies the entry's placement
 * and records the bounding rectangle. HitTest first rejects points outside that rectangle, then
 * maps the rest into the object's own frame and reads the mask cell there. Clear, which the
 * destructor also runs, ends the hold on both animation and description.
 */
#include "game/level/kitchen/VeskObject.h"

#include <cmath>

#include "framework/core/EngineRef.h"
#include "game/level/field/GameScene.h"

VeskObjectHolder CreateVeskObject(const CLevelObjectEntry& entry) {
    VeskObjectHolder object(new CVeskObject());
    object->m_descript = FindObjectDescript(entry.Name);
    const GameSceneHolder scene = GetGameScene();
    if (scene) object->m_animation = scene->CreateAnimation(entry.Name);
    QX::IAnimation* animation = object->m_animation.Get();
    // The object is returned even without an animation; its rectangle then stays zero and HitTest
    // refuses every point.
    if (!animation) {
        QX::CEngineRef engine;
        if (engine.Get()) engine->System_Log("[W] OBJECT %s has no animation", entry.Name.c_str());
        return object;
    }
    animation->SetPosition(QX::TPoint<float>{entry.X, entry.Y});
    animation->SetScaleX(entry.ScaleX);
    animation->SetScaleY(entry.ScaleY);
    animation->SetRotation(entry.Rotation);
    animation->SetOpacity(entry.Opacity);
    animation->SetLayer(entry.Layer);
    const float settle = 0.0f;
    // The bounds are read after all the placement setters and this zero-length update, and are not
    // refreshed later: m_rect describes the object as first placed.
    animation->Update(settle);
    object->m_rect = animation->GetBoundingRect();
    return object;
}

CVeskObject::~CVeskObject() { Clear(); }

void CVeskObject::Clear() {
    if (m_animation) {
        // The local holder keeps the animation alive through its Clear, while the member is
        // already empty should that call lead back here.
        const QX::AnimationHolder animation = m_animation;
        m_animation.Reset();
        animation->Clear();
    }
    m_descript.Reset();
}

bool CVeskObject::HitTest(const QX::TPoint<int>& point) const {
    if (point.x < m_rect.left || point.x > m_rect.right || point.y < m_rect.top || point.y > m_rect.bottom) {
        return false;
    }
    if (!m_animation || !m_descript || !m_descript->Mask) return false;
    const CMask& mask = *m_descript->Mask;
    const QX::TPoint<float> local = m_animation->GetTransform().ToLocal(
        QX::TPoint<float>{static_cast<float>(point.x), static_cast<float>(point.y)});
    // A flattened object maps points to no finite place.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    // A local x of 12.7 with an OriginX of 4 gives column 8. The range is checked in double,
    // before the casts, because converting a negative or huge value to an index would be undefined
    // or wrong.
    const double mx = std::trunc(static_cast<double>(local.x)) - mask.OriginX;
    const double my = std::trunc(static_cast<double>(local.y)) - mask.OriginY;
    if (mx < 0 || my < 0 || mx >= mask.Width || my >= mask.Height - 1) return false;
    // Cells are stored row by row: in a mask 10 wide, column 3 of row 2 is cell 23. A cell value
    // of 0 counts as solid.
    const std::size_t cell = static_cast<std::size_t>(my) * static_cast<std::size_t>(mask.Width) +
                             static_cast<std::size_t>(mx);
    if (cell >= mask.Cells.size()) return false;
    return mask.Cells[cell] == 0;
}

// The bounds are compared as floats, so a fractional point is not rounded first: x = 10.4 lies
// outside a right edge of 10.
bool PointInRect(const QX::TPoint<float>& point, const QX::TRect<std::int32_t>& rect) {
    return static_cast<float>(rect.left) <= point.x && point.x <= static_cast<float>(rect.right) &&
           static_cast<float>(rect.top) <= point.y && point.y <= static_cast<float>(rect.bottom);
}
