#pragma once
// The screen base: owns the layout animation (the root, made from a named
// animation description) and the scene it is drawn in, runs the three phases
// (appearing with "_show", active with "_idle", closing with "_hide") from
// the game manager's frame step, binds keys to results, optionally behind a
// yes/no confirmation, makes the controls bound to named layout parts and
// raises six event lists.
//
// What the screen asks of its controls (CBaseControl and its kinds):
//   Attach(name, screen holder), Reset(control holder, screen holder),
//   Update(const float& dt), UpdateRect(), Detach(), GetName();
//   CListBoxControl::SetScrollSlider(bool, screen holder),
//   CEditControl::SetMaxLength(int), CSliderControl::SetRange(int, int),
//   SetHorizontal(bool) and SetValue(int, bool),
//   CRadioGroupControl::SetSelection(int), CCheckBoxControl::SetChecked(bool).

#include <string>
#include <vector>

#include "framework/app/controls/BaseControl.h"
#include "framework/app/screens/Screen.h"
#include "framework/core/Holder.h"

namespace QX::HGENS {

// Bits of a binding's flags and of the flags given to Close and AddMenuButton.
enum EScreenFlags : int {
    // The binding counts in that phase.
    SF_APPEARING = 0x01,
    SF_ACTIVE = 0x02,
    SF_CLOSING = 0x04,
    // With SF_APPEARING: a press while appearing is kept and pressed again
    // when the active phase starts, instead of being acted on.
    SF_DEFER = 0x08,
    // After this result the next Begin plays "_show" again.
    SF_REPLAY_SHOW = 0x10,
    // A result posted while active plays "_hide" first.
    SF_PLAY_HIDE = 0x20,
};

class CScreenAbstract : public IScreen {
public:
    ~CScreenAbstract() override;

    THolder<CListBoxControl> CreateListBox(const std::string& name, bool withSlider) override;
    THolder<CEditControl> CreateEdit(const std::string& name, int maxLength) override;
    THolder<CSliderControl> CreateSlider(const std::string& name, int value, int minimum, int maximum,
                                         bool horizontal) override;
    THolder<CRadioGroupControl> CreateRadioGroup(const std::string& name, int selected) override;
    THolder<CCheckBoxControl> CreateCheckBox(const std::string& name, bool checked) override;
    THolder<CButtonControl> CreateButton(const std::string& name) override;
    THolder<CBaseControl> FindControl(const std::string& name) override;
    int GetControlCount() override;
    THolder<CScene> GetScene() override { return m_scene; }
    void Close(const std::string&, int) override {}
    void AddMenuButton(const std::string&, const std::string&, bool, int) override {}
    void AddHotkey(int key, const std::string& name, bool askConfirmation, int flags) override;
    void Load(const std::string& layout, const THolder<CScene>& scene, const char* extra) override;
    void Render() override;
    AnimationHolder GetAnimation() override { return m_root; }
    const std::string& GetResult() override { return m_result; }
    const std::string& GetName() override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }
    TScreenEvent& GetActivatedEvent() override { return m_activated; }
    TScreenEvent& GetDeactivatedEvent() override { return m_deactivated; }
    TScreenEvent& GetLoadedEvent() override { return m_loaded; }
    TScreenEvent& GetDestroyedEvent() override { return m_destroyed; }
    TScreenEvent& GetExtraEvent1() override { return m_extra1; }
    TScreenEvent& GetExtraEvent2() override { return m_extra2; }
    bool Update(const float& dt) override;
    void Begin() override;
    void End() override { OnDeactivated(); }
    void Destroy() override;
    void RaiseExtraEvent1() override { OnExtraEvent1(); }
    void RaiseExtraEvent2() override;
    bool IsPopup() override { return m_popup; }
    void SetPopup(bool popup) override { m_popup = popup; }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    void OnExtraEvent1() override;
    void OnExtraEvent2() override;
    void RemoveHotkey(int key) override;
    void Show() override;
    bool PhaseAppearing(const float& dt) override;
    void OnShown() override;
    bool PhaseActive(const float& dt) override;
    void Hide() override;
    bool PhaseClosing(const float& dt) override;
    void OnClose(const std::string&) override {}

    // True when a binding of the phase (SF_APPEARING, SF_ACTIVE or
    // SF_CLOSING) posted a result.
    bool ProcessHotkeys(int phase);
    // The confirmation popup of a hotkey has ended.
    void OnHotkeyConfirmAnswer(THolder<IScreen> confirmation);

    // Writes the text of the key into the layout's title: the "_title"
    // element of the animation hosted first in the root's first drawable,
    // and the "_title" text sprite of the animation hosted in that element.
    // Any missing link skips the rest.
    static void SetTitle(const THolder<IScreen>& screen, const std::string& textKey);

protected:
    CScreenAbstract();

    // Fires one of the screen's lists with a holder of this screen.
    void FireScreenEvent(TScreenEvent& list);
    // Binds a control made by a factory to its part, and resets it.
    void BindControl(const THolder<CBaseControl>& control, const std::string& name);
    // Appends it to the controls the screen updates and detaches.
    template <class T>
    THolder<T> KeepControl(const THolder<T>& control);
    using ConfirmationAnswer = THolder<IDelegate1<void, THolder<IScreen>>>;
    // Opens the yes/no popup with the phrase on this screen's scene and has
    // its end call `answer`. False when no confirmation screen could be
    // opened, which counts as "no".
    bool OpenConfirmation(const std::string& phraseKey, const ConfirmationAnswer& answer);
    // Takes the answer off the popup: a screen that goes first leaves no
    // call to itself behind.
    void ForgetConfirmation();
    // Breaks the references between the layout and the scene and drops both:
    // a popup only takes its layout out of the shared scene.
    void ReleaseLayout();

    struct HotkeyBinding {
        bool askConfirmation;
        int flags;
        int key;
        std::string name;
    };
    using PhaseHandler = bool (CScreenAbstract::*)(const float& dt);

    std::string m_name;
    // Chosen while active; becomes the result when the closing phase ends.
    std::string m_command;
    AnimationHolder m_root;
    THolder<CScene> m_scene;
    TScreenEvent m_activated;
    TScreenEvent m_deactivated;
    TScreenEvent m_loaded;
    TScreenEvent m_destroyed;
    TScreenEvent m_extra1;
    TScreenEvent m_extra2;
    std::vector<HotkeyBinding> m_hotkeys;
    PhaseHandler m_phase = &CScreenAbstract::PhaseAppearing;
    bool m_replayShow = true;
    std::vector<THolder<CBaseControl>> m_controls;
    std::string m_result;
    int m_deferredKey = -1;
    bool m_playHide = true;
    bool m_popup = false;
    int m_pendingConfirmation = -1;
    // Set when a confirmed hotkey posts its result, and never cleared: every
    // active phase of the screen then ends at its first update.
    bool m_closed = false;
    // The popup asked, and the delegate on its deactivated event.
    THolder<IScreen> m_confirmation;
    ConfirmationAnswer m_confirmationAnswer;
};

}  // namespace QX::HGENS
