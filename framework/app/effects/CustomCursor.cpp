/*
 * Draws an animation at the mouse's place and hides the system pointer while one is held.
 * SetCursor drops the old animation before it makes the new one, then sets the pointer's state by
 * whether that worked; Update carries the animation to the mouse and Render draws its elements.
 * Reset, Update and Render return at once while m_animation is empty.
 */
#include "framework/app/effects/CustomCursor.h"

#include "framework/app/shell/Mouse.h"
#include "framework/core/IAnimationData.h"
#include "framework/core/Drawable.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

void CCustomCursor::Drop() {
    // Needs a held animation, which the callers test for first. The local holder keeps it alive
    // until Clear has returned.
    const AnimationHolder animation = std::move(m_animation);
    animation->Clear();
}

void CCustomCursor::SetCursor(const std::string& path) {
    if (m_animation) Drop();
    if (const THolder<IAnimationData> data = GetResource()->GetAnimationDataByPath(path)) {
        m_animation.AssignAs(data->CreateAnimation());
    }
    if (m_animation) m_animation->PlayPart("all", 0, false);
    // The engine shows or hides the pointer at once; there is no need to
    // move it to make the change visible.
    CEngineRef()->System_SetStateBool(HGE_HIDEMOUSE, static_cast<bool>(m_animation));
}

void CCustomCursor::Reset() {
    if (!m_animation) return;
    Drop();
    CEngineRef()->System_SetStateBool(HGE_HIDEMOUSE, false);
}

void CCustomCursor::Update(const float* dt) {
    if (!m_animation) return;
    const THolder<CMouse> mouse = GetMouse();
    m_animation->SetPosition(TPoint<float>{mouse->m_fx, mouse->m_fy});
    m_animation->Update(*dt);
}

void CCustomCursor::Render() {
    if (!m_animation) return;
    const THolder<CGameProperties> properties = GetGameProperties();
    const TPoint<float>& at = m_animation->GetPosition();
    // The last pixel is the limit: a width of 800 gives 799, so a cursor at 799.5 is not drawn.
    const float right = static_cast<float>(properties->m_width) - 1.0f;
    const float bottom = static_cast<float>(properties->m_height) - 1.0f;
    if (at.x < 0.0f || at.x > right || at.y < 0.0f || at.y > bottom) return;
    const int count = m_animation->GetDrawableCount();
    for (int i = 0; i < count; ++i) {
        if (const TSmartIPtr<IDrawable, IID_IDrawable> drawable = m_animation->GetDrawable(i)) drawable->Render();
    }
}

}  // namespace QX::HGENS
