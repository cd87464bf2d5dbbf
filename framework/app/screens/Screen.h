#pragma once
// The screen interface that every screen of the program implements, through
// the screen base CScreenAbstract. The game manager creates a screen through
// a registered factory, names it, loads it, begins it, updates and draws it
// while it is the top screen, ends it when it has finished and destroys it.
// Controls reach their screen through it: the layout animation they bind to
// (GetAnimation) and the factories that make the controls they are built of.

#include <string>

#include "framework/core/AnimationObject.h"
#include "framework/core/Event.h"
#include "framework/core/Holder.h"
#include "framework/media/Scene.h"

namespace QX::HGENS {
class CBaseControl;
class CButtonControl;
class CCheckBoxControl;
class CEditControl;
class CListBoxControl;
class CRadioGroupControl;
class CSliderControl;
}  // namespace QX::HGENS

namespace QX {
struct IScreen;
}  // namespace QX

namespace QX::HGENS {
// The screen event lists: delegates called with a holder of the screen.
using TScreenEvent = TEvent1<THolder<IScreen>>;
}  // namespace QX::HGENS

namespace QX {

struct IScreen : public CRefCount {
    // Control factories: each control is bound to the layout part of its
    // name, reset, and kept by the screen (updated while it is active,
    // rect-updated once it is shown, detached when it is destroyed).
    virtual THolder<HGENS::CListBoxControl> CreateListBox(const std::string& name, bool withSlider) = 0;
    // A maximum length of -1 sets no limit.
    virtual THolder<HGENS::CEditControl> CreateEdit(const std::string& name, int maxLength) = 0;
    virtual THolder<HGENS::CSliderControl> CreateSlider(const std::string& name, int value, int minimum, int maximum,
                                                        bool horizontal) = 0;
    // A selection of -1 selects nothing.
    virtual THolder<HGENS::CRadioGroupControl> CreateRadioGroup(const std::string& name, int selected) = 0;
    virtual THolder<HGENS::CCheckBoxControl> CreateCheckBox(const std::string& name, bool checked) = 0;
    virtual THolder<HGENS::CButtonControl> CreateButton(const std::string& name) = 0;
    // The first control of that exact name, in creation order; empty when none.
    virtual THolder<HGENS::CBaseControl> FindControl(const std::string& name) = 0;
    virtual int GetControlCount() = 0;
    // Empty before Load.
    virtual THolder<HGENS::CScene> GetScene() = 0;
    // Posts a result from code or a menu button (menu screens only).
    virtual void Close(const std::string& result, int flags) = 0;
    // A button on a layout part that closes the screen with a result (menu
    // screens only).
    virtual void AddMenuButton(const std::string& name, const std::string& result, bool askConfirmation, int flags) = 0;
    // Binds a game key id to a result; flags are EScreenFlags bits.
    virtual void AddHotkey(int key, const std::string& name, bool askConfirmation, int flags) = 0;
    // The layout ("module.animation") in the given scene; an empty holder
    // makes the screen create its own scene. The extra argument may be null.
    virtual void Load(const std::string& layout, const THolder<HGENS::CScene>& scene, const char* extra) = 0;
    virtual void Render() = 0;
    // The layout animation; empty when the layout was not found.
    virtual AnimationHolder GetAnimation() = 0;
    virtual const std::string& GetResult() = 0;
    virtual const std::string& GetName() = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual HGENS::TScreenEvent& GetActivatedEvent() = 0;
    virtual HGENS::TScreenEvent& GetDeactivatedEvent() = 0;
    virtual HGENS::TScreenEvent& GetLoadedEvent() = 0;
    virtual HGENS::TScreenEvent& GetDestroyedEvent() = 0;
    virtual HGENS::TScreenEvent& GetExtraEvent1() = 0;
    virtual HGENS::TScreenEvent& GetExtraEvent2() = 0;
    // False once the screen has finished.
    virtual bool Update(const float& dt) = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual void Destroy() = 0;
    virtual void RaiseExtraEvent1() = 0;
    virtual void RaiseExtraEvent2() = 0;
    virtual bool IsPopup() = 0;
    virtual void SetPopup(bool popup) = 0;
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;
    virtual void OnLoaded() = 0;
    virtual void OnDestroyed() = 0;
    virtual void OnExtraEvent1() = 0;
    virtual void OnExtraEvent2() = 0;
    // Removes every binding of the key.
    virtual void RemoveHotkey(int key) = 0;
    virtual void Show() = 0;
    virtual bool PhaseAppearing(const float& dt) = 0;
    virtual void OnShown() = 0;
    virtual bool PhaseActive(const float& dt) = 0;
    virtual void Hide() = 0;
    virtual bool PhaseClosing(const float& dt) = 0;
    // Sees a result just before it is posted.
    virtual void OnClose(const std::string& result) = 0;
};

}  // namespace QX
