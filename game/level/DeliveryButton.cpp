#include "game/level/DeliveryButton.h"

#include "framework/app/Screen.h"
#include "framework/media/Resource.h"

DeliveryButtonHolder CDeliveryButton::Create(const QX::AnimationHolder& animation) {
    DeliveryButtonHolder button(new CDeliveryButton());
    button->SetAnimation(animation);
    return button;
}

CDeliveryButton::~CDeliveryButton() = default;

void CDeliveryButton::SetAnimation(const QX::AnimationHolder& animation) {
    m_animation = animation;
    const char* name = m_animation ? m_animation->GetName() : nullptr;
    QX::HGENS::CBaseControl::Attach(name ? name : "", nullptr);
    const wchar_t* text = QX::HGENS::CResource::GetInstance()->GetText("item_" + GetName());
    SetText(text ? text : L"");
    UpdateLook();
    if (!m_animation) return;
    m_animation->UpdateTransform();
    SetClickRect(m_animation->GetBoundingRect());
}

bool CDeliveryButton::Update(const float& dt) {
    if (m_animation) SetClickRect(m_animation->GetBoundingRect());
    if (IsVisible()) return UpdateState(dt);
    return true;
}
