#include "game/level/orders/DeliveryButton.h"

#include <string>

#include "framework/app/screens/Screen.h"
#include "framework/media/Resource.h"

CDeliveryButton::~CDeliveryButton() = default;

DeliveryButtonHolder CDeliveryButton::Create(QX::AnimationHolder animation) {
    DeliveryButtonHolder button(new CDeliveryButton());
    // No screen resets this button, so it starts where enabling puts a
    // control: waiting for the pointer. Without a state it would never react.
    button->SetState(QX::THolder<QX::HGENS::ControlState>(new QX::HGENS::CBaseControlInitState()));
    button->SetAnimation(std::move(animation));
    return button;
}

void CDeliveryButton::SetAnimation(QX::AnimationHolder animation) {
    m_animation = std::move(animation);
    const char* name = m_animation ? m_animation->GetName() : nullptr;
    CBaseControl::Attach(name ? name : "", QX::HGENS::ScreenHolder());

    const wchar_t* text = QX::HGENS::GetResource()->GetOptionalText("item_" + m_name);
    SetText(text ? std::wstring(text) : std::wstring());
    UpdateLook();
    if (!m_animation) return;
    m_animation->UpdateTransform();
    m_clickRect = m_animation->GetBoundingRect();
}

bool CDeliveryButton::Update(const float& dt) {
    if (m_animation) m_clickRect = m_animation->GetBoundingRect();
    return m_visible ? UpdateState(dt) : true;
}
