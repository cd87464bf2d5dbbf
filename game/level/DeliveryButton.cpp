/*
 * Keeps a button's click area on its moving animation and turns a left press inside it into a
 * click event. SetAnimation binds the picture; after that Update has to run each frame, since it
 * refreshes the area and polls the mouse.
 */
#include "game/level/DeliveryButton.h"

#include "framework/app/Keyset.h"
#include "framework/app/Mouse.h"
#include "framework/media/Resource.h"

DeliveryButtonHolder CDeliveryButton::Create(const QX::AnimationHolder& animation) {
    DeliveryButtonHolder button(new CDeliveryButton());
    button->SetAnimation(animation);
    return button;
}

void CDeliveryButton::SetAnimation(const QX::AnimationHolder& animation) {
    m_animation = animation;
    const char* name = animation ? animation->GetName() : nullptr;
    m_name = name ? name : "";
    if (!m_animation) return;
    if (const wchar_t* text = QX::HGENS::CResource::GetInstance()->GetText("item_" + m_name)) {
        m_animation->SetText("_text", text);
    }
    // SetEnabled skips an unchanged state, so a newly bound animation gets its look here.
    UpdateLook();
    m_animation->UpdateTransform();
    m_rect = m_animation->GetBoundingRect();
}

void CDeliveryButton::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    UpdateLook();
}

void CDeliveryButton::UpdateLook() {
    if (m_animation) m_animation->SetObjectVisible("_disabled", !m_enabled);
}

bool CDeliveryButton::Update(const float&) {
    if (!m_animation) return true;
    m_rect = m_animation->GetBoundingRect();
    if (!m_enabled || !m_animation->IsShown()) return true;
    std::uint8_t& press = QX::GetKeyset()->KeyState(QX::KEY_LBUTTON);
    if (press == 0) return true;
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    const QX::TPoint<int> point{mouse->m_x, mouse->m_y};
    // All four edges count as inside: with right at 180, x = 180 hits and 181 misses. A press
    // outside stays in the key state for others.
    if (point.x < m_rect.left || point.x > m_rect.right || point.y < m_rect.top || point.y > m_rect.bottom) {
        return true;
    }
    press = 0;
    // Holds a reference so that a handler letting go of the button cannot destroy it during Fire.
    const DeliveryButtonHolder self(this);
    m_click.Fire(self, point, 0);
    return true;
}
