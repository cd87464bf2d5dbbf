/*
 * Drives a screen from loading to destruction. Begin fires the activation event and starts
 * "_show"; Update then calls the current phase through a member pointer, going from appearing to
 * active to closing, and a phase that returns false finishes the screen. Hotkeys are polled inside
 * the phases and either post their result at once or first open a yes/no popup, whose answer comes
 * back through the popup's deactivation event. The layout and the scene refer to each other, so
 * they are taken apart explicitly.
 */
#include "framework/app/screens/ScreenAbstract.h"

#include <utility>

#include "framework/app/controls/BaseControl.h"
#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/IAnimationData.h"
#include "framework/core/Drawable.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Sprite.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

namespace {

constexpr const char* kConfirmLayout = "main_menu.confirm_screen";

}  // namespace

CScreenAbstract::CScreenAbstract() = default;

CScreenAbstract::~CScreenAbstract() {
    // The popup's event list holds a delegate bound to this screen and would call into a destroyed
    // object if it stayed there.
    ForgetConfirmation();
    // A screen dropped without Destroy still breaks the references between
    // its layout and its scene, so neither outlives it.
    ReleaseLayout();
}

void CScreenAbstract::ReleaseLayout() {
    if (m_root) {
        // A popup shares the scene of the screen that asked, so it clears only its own layout;
        // clearing the scene would wipe the other screen's drawables as well. After the holders
        // are reset a second call does nothing, which lets the destructor follow Destroy.
        if (m_popup) {
            m_root->Clear();
        } else {
            m_root->ReleaseAll();
        }
    }
    if (m_scene && !m_popup) m_scene->Clear();
    m_scene.Reset();
    m_root.Reset();
}

void CScreenAbstract::FireScreenEvent(TScreenEvent& list) { CGameManager::FireEvent1(list, THolder<IScreen>(this)); }

void CScreenAbstract::OnActivated() { FireScreenEvent(m_activated); }
void CScreenAbstract::OnDeactivated() { FireScreenEvent(m_deactivated); }
void CScreenAbstract::OnLoaded() { FireScreenEvent(m_loaded); }
void CScreenAbstract::OnDestroyed() { FireScreenEvent(m_destroyed); }
void CScreenAbstract::OnExtraEvent1() { FireScreenEvent(m_extra1); }
void CScreenAbstract::OnExtraEvent2() { FireScreenEvent(m_extra2); }

void CScreenAbstract::RaiseExtraEvent2() {
    GetGameManager()->ResetEffect();
    OnExtraEvent2();
}

void CScreenAbstract::AddHotkey(int key, const std::string& name, bool askConfirmation, int flags) {
    // Order matters: of several bindings of one key that fit the phase, the first added uses up
    // the press.
    m_hotkeys.push_back(HotkeyBinding{askConfirmation, flags, key, name});
}

void CScreenAbstract::RemoveHotkey(int key) {
    // Removing entries shifts the later ones down. With bindings A, B, C and C pending (2),
    // removing A's key gives 1, while removing C's own key gives -1, so a later "yes" has no
    // effect.
    int pending = m_pendingConfirmation;
    int index = 0;
    std::vector<HotkeyBinding> kept;
    for (HotkeyBinding& binding : m_hotkeys) {
        if (binding.key != key) {
            kept.push_back(std::move(binding));
        } else if (index < m_pendingConfirmation) {
            --pending;
        } else if (index == m_pendingConfirmation) {
            pending = -1;
        }
        ++index;
    }
    m_hotkeys.swap(kept);
    // The pending answer keeps pointing at its own binding, or at none.
    m_pendingConfirmation = pending;
}

void CScreenAbstract::Load(const std::string& layout, const THolder<CScene>& scene, const char*) {
    if (m_root) ReleaseLayout();
    m_scene = scene ? scene : THolder<CScene>(new CScene());
    // No layout asked for is no layout missing.
    const THolder<IAnimationData> data = layout.empty() ? nullptr : GetResource()->GetAnimationDataByPath(layout);
    if (data) m_root.AssignAs(data->CreateAnimation());
    if (m_root) {
        m_root->SetScene(m_scene);
        m_root->SetDrawablesScene(m_scene);
        // The layout's origin is the middle of the screen.
        const THolder<CGameProperties> properties = GetGameProperties();
        // A width of 1024 and a height of 768 put the origin at 512, 384; an odd width of 1025
        // keeps its half, 512.5.
        m_root->SetX(static_cast<float>(properties->m_width) * 0.5f);
        m_root->SetY(static_cast<float>(properties->m_height) * 0.5f);
        m_root->UpdateTransform();
    }
    // Runs last so that overrides can bind controls to the finished layout. It also runs when no
    // layout was found, so an override must cope with an empty m_root.
    OnLoaded();
}

void CScreenAbstract::Render() {
    if (m_scene) m_scene->Render();
}

bool CScreenAbstract::Update(const float& dt) {
    const auto keepAlive = KeepAlive(this);
    if (!(this->*m_phase)(dt)) return false;
    if (m_scene) m_scene->Update(dt);
    return true;
}

void CScreenAbstract::Begin() {
    OnActivated();
    // Without a replay the screen goes on in the phase it was left in, with its result untouched.
    if (!m_replayShow) return;
    Show();
    m_deferredKey = -1;
}

void CScreenAbstract::Destroy() {
    const auto keepAlive = KeepAlive(this);
    // The handlers run first, while controls, scene and layout are still in place.
    OnDestroyed();
    const std::vector<THolder<CBaseControl>> controls = m_controls;
    for (const THolder<CBaseControl>& control : controls) control->Detach();
    ForgetConfirmation();
    ReleaseLayout();
}

void CScreenAbstract::Show() {
    m_result.clear();
    m_command.clear();
    m_phase = &CScreenAbstract::PhaseAppearing;
    if (m_root) m_root->PlayPart("_show", 1, false);
}

bool CScreenAbstract::PhaseAppearing(const float&) {
    // A hotkey that posts here finishes the screen at once, without "_hide"; hence the negation.
    // Without a layout there is nothing to wait for and the screen counts as shown on its first
    // update.
    if (m_root && !m_root->IsFinished()) return !ProcessHotkeys(SF_APPEARING);
    OnShown();
    return true;
}

void CScreenAbstract::OnShown() {
    m_phase = &CScreenAbstract::PhaseActive;
    if (m_root) m_root->PlayPart("_idle", 0, false);
    if (m_deferredKey != -1) {
        // Puts the press back into the keyset, so the first active update finds it as if the key
        // had just been hit.
        GetKeyset()->KeyState(m_deferredKey) = 1;
        m_deferredKey = -1;
    }
    // The hit rectangles come from the layout as it stands once "_show" is over.
    const std::vector<THolder<CBaseControl>> controls = m_controls;
    for (const THolder<CBaseControl>& control : controls) control->UpdateRect();
}

bool CScreenAbstract::PhaseActive(const float& dt) {
    // A click handler may add controls or close the screen while this walks.
    const std::vector<THolder<CBaseControl>> controls = m_controls;
    for (const THolder<CBaseControl>& control : controls) control->Update(dt);
    // Once a confirmed hotkey has set m_closed, no further key is read that could replace its
    // result.
    const bool posted = !m_closed && ProcessHotkeys(SF_ACTIVE);
    if (!posted && !m_closed) return true;
    if (!m_playHide) return false;
    Hide();
    return true;
}

void CScreenAbstract::Hide() {
    m_phase = &CScreenAbstract::PhaseClosing;
    if (m_root) m_root->PlayPart("_hide", 1, false);
}

bool CScreenAbstract::PhaseClosing(const float&) {
    if (m_root && !m_root->IsFinished()) return !ProcessHotkeys(SF_CLOSING);
    // ProcessHotkeys writes m_command only in the active phase. A key that acts during "_hide"
    // therefore returns above with its own name as the result, while an undisturbed "_hide" ends
    // with the result chosen before it.
    m_result = m_command;
    return false;
}

bool CScreenAbstract::ProcessHotkeys(int phase) {
    const THolder<CKeyset> keyset = GetKeyset();
    for (std::size_t i = 0; i < m_hotkeys.size(); ++i) {
        // A copy: the handlers below may add or remove bindings.
        const HotkeyBinding binding = m_hotkeys[i];
        // Skipped before the key state is touched, so a press meant for another phase is not used
        // up here.
        if ((binding.flags & phase) == 0) continue;
        std::uint8_t& state = keyset->KeyState(binding.key);
        const bool pressed = state != 0;
        // The press is used up whether or not anything comes of it.
        state = 0;
        if (!pressed) continue;

        if (phase == SF_APPEARING && (binding.flags & SF_DEFER) != 0) {
            // Only one key is remembered: a second deferred press during the same "_show" replaces
            // the first.
            m_deferredKey = binding.key;
            return false;
        }
        if (binding.askConfirmation) {
            // The screen goes on while the question is open. If the popup cannot be opened, the
            // press is simply dropped, which amounts to a "no".
            if (OpenConfirmation("confirm_" + binding.name,
                                 MakeDelegate(this, &CScreenAbstract::OnHotkeyConfirmAnswer))) {
                m_pendingConfirmation = static_cast<int>(i);
            }
            return false;
        }
        m_replayShow = (binding.flags & SF_REPLAY_SHOW) != 0;
        if (phase == SF_ACTIVE) {
            m_command = binding.name;
            m_playHide = (binding.flags & SF_PLAY_HIDE) != 0;
        }
        // Set before OnClose and the game manager are called, so handlers that ask for the result
        // already see it.
        m_result = binding.name;
        OnClose(m_result);
        GetGameManager()->FireScreenResult(THolder<IScreen>(this));
        return true;
    }
    return false;
}

bool CScreenAbstract::OpenConfirmation(const std::string& phraseKey, const ConfirmationAnswer& answer) {
    ForgetConfirmation();
    const THolder<CGameManager> manager = GetGameManager();
    manager->OpenScreen(CConfirmMenuScreen::kTypeName, kConfirmLayout, m_scene, phraseKey.c_str());
    const THolder<IScreen> popup = manager->GetTopScreen();
    // The top screen shows whether the popup really opened: if it is still this screen, or carries
    // another name, nobody can answer and nothing is subscribed.
    if (!popup || popup.Get() == this || popup->GetName() != CConfirmMenuScreen::kTypeName) return false;
    popup->GetDeactivatedEvent().push_back(answer);
    m_confirmation = popup;
    m_confirmationAnswer = answer;
    return true;
}

void CScreenAbstract::ForgetConfirmation() {
    // The local holder keeps the popup alive until its event list has been cleaned.
    const THolder<IScreen> popup = std::move(m_confirmation);
    const ConfirmationAnswer answer = std::move(m_confirmationAnswer);
    if (popup && answer) UnsubscribeDelegate(popup->GetDeactivatedEvent(), answer);
}

void CScreenAbstract::OnHotkeyConfirmAnswer(THolder<IScreen> confirmation) {
    const auto keepAlive = KeepAlive(this);
    ForgetConfirmation();
    const int pending = std::exchange(m_pendingConfirmation, -1);
    // The range check covers a binding removed while the question was open, which left -1 behind.
    if (confirmation && confirmation->GetResult() == "yes" && pending >= 0 &&
        pending < static_cast<int>(m_hotkeys.size())) {
        const HotkeyBinding& binding = m_hotkeys[static_cast<std::size_t>(pending)];
        m_replayShow = (binding.flags & SF_REPLAY_SHOW) != 0;
        m_command = binding.name;
        m_result = binding.name;
        m_playHide = (binding.flags & SF_PLAY_HIDE) != 0;
        // The screen does not end here: the next active update sees the flag and finishes, through
        // "_hide" when the binding asks for it.
        m_closed = true;
    }
    // That very popup goes, not an older one of the same type.
    if (confirmation) GetGameManager()->DestroyScreen(confirmation);
}

THolder<CBaseControl> CScreenAbstract::FindControl(const std::string& name) {
    for (const THolder<CBaseControl>& control : m_controls) {
        if (control->GetName() == name) return control;
    }
    return {};
}

int CScreenAbstract::GetControlCount() { return static_cast<int>(m_controls.size()); }

void CScreenAbstract::BindControl(const THolder<CBaseControl>& control, const std::string& name) {
    const THolder<IScreen> self(this);
    // The control is not added to m_controls here; until it is, neither FindControl nor the
    // updates reach it.
    control->Attach(name, self);
    control->Reset(control, self);
}

void CScreenAbstract::SetTitle(const THolder<IScreen>& screen, const std::string& textKey) {
    if (!screen) return;
    const AnimationHolder root = screen->GetAnimation();
    if (!root || root->GetDrawableCount() <= 0) return;
    const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> first(root->GetDrawable(0));
    if (!first) return;
    const HostedHolder hosted = first->GetSubstituted(0);
    if (!hosted) return;
    const wchar_t* text = GetResource()->GetText(textKey);
    // The title may be a text on the hosted animation itself or sit one level deeper, in an
    // animation hosted by the "_title" element. This sets the outer one; the steps below try the
    // inner one and stop quietly at the first missing link.
    hosted->SetText("_title", text);
    const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> titleElement(hosted->FindDrawable("_title"));
    if (!titleElement) return;
    const HostedHolder titleAnimation = titleElement->GetSubstituted(0);
    if (!titleAnimation) return;
    const TSmartIPtr<ITextSprite, IID_ITextSprite> sprite(titleAnimation->FindDrawable("_title"));
    if (sprite) sprite->SetText(text);
}

}  // namespace QX::HGENS
