#pragma once
// The button: a control bound to the layout part "_item_" + name, whose
// hosted animation gives its looks ("_up", "_over", "_leave", "_down",
// "_disabled"), its text ("_text", from the text key "item_" + name) and its
// clickable area ("_button_rect", else the whole hosted animation). It is the
// base of the check box, the edit field, the list box and the slider.

#include <string>

#include "framework/app/controls/BaseControl.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Drawable.h"

namespace QX::HGENS {

class CButtonControl : public CBaseControl {
public:
    CButtonControl() = default;

    void Reset(ControlHolder self, ScreenHolder screen) override;
    void OnOver(ControlHolder self) override;
    void OnLeave(ControlHolder self) override;
    void OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    void OnUp(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    void OnVisibleChanged(ControlHolder self) override;
    void OnEnabledChanged(ControlHolder self) override;
    void OnDetach(ControlHolder self) override;
    void UpdateRect() override;
    // Binds to the screen's layout; a layout that hosts the real interface
    // in its first element works as well.
    void Attach(const std::string& name, const ScreenHolder& screen) override;

    // "_up" when enabled, "_disabled" when not.
    virtual void UpdateLook();
    virtual void SetText(const std::wstring& text);
    // Null without an animation or without "_text".
    virtual const wchar_t* GetText();
    // Empty while unbound.
    virtual AnimationHolder GetAnimation();

protected:
    // Plays a part of the button's animation with its own loop count.
    void PlayPart(const char* part);
    // Binds to the part "_item_" + name of `layout`; true when the button
    // has an animation afterwards.
    bool BindTo(const AnimationHolder& layout);

    AnimationHolder m_animation;
    TSmartIPtr<IDrawable, IID_IDrawable> m_rectElement;
    // 0 right after a release, so that the return to Over replays "_over"
    // without a second over event.
    int m_overEventFlag = 1;
};

// The layout animation of a screen; empty without a screen or a layout.
AnimationHolder LayoutOf(const ScreenHolder& screen);
// The first animation hosted in `element` when it is a substituted
// container; empty otherwise.
AnimationHolder FirstHosted(const TSmartIPtr<IDrawable, IID_IDrawable>& element);

}  // namespace QX::HGENS
