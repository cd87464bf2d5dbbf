/*
 * Builds a layout's animation in the given or a new scene, places it at (400, 300), and on each
 * update steps the controls before the scene. Load leaves no root when the layout has no data.
 */
#include "tests/framework/app/ControlScreen.h"

#include "framework/core/AnimationData.h"
#include "framework/media/Resource.h"

namespace QX::Testing {

void CControlScreen::Load(const std::string& layout, const THolder<HGENS::CScene>& scene, const char*) {
    m_scene = scene ? scene : THolder<HGENS::CScene>(new HGENS::CScene());
    const THolder<IAnimationData> data = HGENS::GetResource()->GetAnimationDataByPath(layout);
    if (!data) return;
    m_root = AnimationHolder(data->CreateAnimation());
    m_root->SetScene(SceneHolder(m_scene));
    m_root->SetDrawablesScene(SceneHolder(m_scene));
    m_root->SetX(400.0f);
    m_root->SetY(300.0f);
    m_root->UpdateTransform();
}

// A control's update may destroy the screen: `keep` holds the object until the return, and a
// missing scene ends the update with false.
bool CControlScreen::Update(const float& dt) {
    const THolder<IScreen> keep(this);
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const THolder<HGENS::CBaseControl> control = m_controls[i];
        control->Update(dt);
        if (!m_scene) return false;
    }
    m_scene->Update(dt);
    return true;
}

void CControlScreen::UpdateRects() {
    for (const auto& control : m_controls) control->UpdateRect();
}

}  // namespace QX::Testing
