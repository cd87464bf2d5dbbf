#pragma once
// The base of the interface controls. A control draws nothing itself: it is
// bound by name to a part of its screen's layout and shows its looks by
// playing parts of that animation. A small mouse state machine, run once per
// frame, decides over, leave, down, up and click; what happens is published
// through event lists whose delegates get a holder of the control.

#include <string>

#include "framework/core/Event.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"

namespace QX {

struct IScreen;

// A counted state of an owner's state machine. Update returns true while the
// state stays, false once it has put another state in its owner's place.
template <class TOwner>
class CBaseState : public CRefCount {
public:
    explicit CBaseState(int id) : m_id(id) {}

    virtual bool Enter(TOwner* owner) {
        m_owner = owner;
        return true;
    }
    virtual bool Update(const float& dt) = 0;

    int GetId() const { return m_id; }

protected:
    int m_id;
    // The owner holds the state; the state does not hold the owner.
    TOwner* m_owner = nullptr;
};

}  // namespace QX

namespace QX::HGENS {

class CBaseControl;

using ControlHolder = THolder<CBaseControl>;
using ScreenHolder = THolder<IScreen>;
using TControlEvent = TEvent1<ControlHolder>;
// Control, mouse position in whole pixels, mouse-button mask of the frame.
using TControlMouseEvent = TEvent3<ControlHolder, const TPoint<int>&, int>;
using TControlResetEvent = TEventList<IDelegateN<void, ControlHolder, ScreenHolder>>;
using ControlState = CBaseState<CBaseControl>;

// State ids.
enum EControlState : int {
    CS_OUT = 1,
    CS_OVER = 2,
    CS_DOWN = 3,
    CS_DISABLED = 4,
    CS_INIT = 5,
};

// Bits of GetMouseButtons.
constexpr int kMouseLeft = 0x01;
constexpr int kMouseRight = 0x02;
constexpr int kMouseMiddle = 0x04;

class CBaseControl : public CRefCount {
public:
    CBaseControl() = default;
    ~CBaseControl() override;

    // Runs the current state's update; always true.
    virtual bool UpdateState(const float& dt);
    virtual void OnDetach(ControlHolder self);
    // Keeps the name and clears the hover flag; the screen is not used here.
    virtual void Attach(const std::string& name, const ScreenHolder& screen);
    virtual void Detach();
    // A hidden control keeps its state until it is shown again.
    virtual bool Update(const float& dt);
    // Enters the Out state (which fires OnLeave), then ResetEvent.
    virtual void Reset(ControlHolder self, ScreenHolder screen);
    virtual void OnOver(ControlHolder self);
    virtual void OnLeave(ControlHolder self);
    virtual void OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons);
    virtual void OnUp(ControlHolder self, const TPoint<int>& mouse, int buttons);
    virtual void OnClick(ControlHolder self, const TPoint<int>& mouse, int buttons);
    virtual void OnVisibleChanged(ControlHolder self);
    virtual void OnEnabledChanged(ControlHolder self);
    virtual void UpdateRect() {}

    void SetVisible(bool visible);
    // Enabling enters Init, disabling enters Disabled from any state.
    void SetEnabled(bool enabled);
    // The new state is entered while the old one is still current. When its
    // entering already put yet another state in place (a handler that
    // disabled the control, say), that later choice stands and false is
    // answered.
    bool SetState(const THolder<ControlState>& state);
    // Reads the mouse into `mouse`; true when it lies in the click rectangle,
    // every bound included.
    bool HitTest(TPoint<int>& mouse) const;
    // Left, right and middle button as bits 0, 1 and 2.
    static int GetMouseButtons();

    // True while `state` is the one installed.
    bool IsCurrentState(const ControlState* state) const { return m_state.Get() == state; }
    int GetStateId() const { return m_state ? m_state->GetId() : 0; }

    const std::string& GetName() const { return m_name; }
    bool IsVisible() const { return m_visible; }
    bool IsEnabled() const { return m_enabled; }
    bool IsHovered() const { return m_hover; }
    const TRect<int>& GetClickRect() const { return m_clickRect; }
    void SetClickRect(const TRect<int>& rect) { m_clickRect = rect; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    TControlResetEvent ResetEvent;
    TControlEvent DetachEvent;
    TControlEvent OverEvent;
    TControlEvent LeaveEvent;
    TControlMouseEvent DownEvent;
    TControlMouseEvent UpEvent;
    TControlMouseEvent ClickEvent;
    TControlEvent VisibleChangedEvent;
    TControlEvent EnabledChangedEvent;

protected:
    static void FireEvent(TControlEvent& list, ControlHolder control);
    static void FireEvent(TControlMouseEvent& list, ControlHolder control, const TPoint<int>& mouse, int buttons);
    static void FireEvent(TControlResetEvent& list, ControlHolder control, ScreenHolder screen);

    ControlHolder Self() { return ControlHolder(this); }

    bool m_hover = false;
    std::string m_name;
    TRect<int> m_clickRect{};
    int m_tag = 0;
    THolder<ControlState> m_state;
    bool m_visible = true;
    bool m_enabled = true;
};

// The mouse states. Each change of state makes a fresh object.
class CBaseControlOutState : public ControlState {
public:
    CBaseControlOutState() : ControlState(CS_OUT) {}
    bool Enter(CBaseControl* owner) override;
    bool Update(const float& dt) override;
};

class CBaseControlOverState : public ControlState {
public:
    CBaseControlOverState() : ControlState(CS_OVER) {}
    bool Enter(CBaseControl* owner) override;
    bool Update(const float& dt) override;

private:
    // The left button was held when the pointer arrived and has not been
    // seen released since: such a press never starts a click.
    bool m_heldOnArrival = false;
};

class CBaseControlDownState : public ControlState {
public:
    CBaseControlDownState() : ControlState(CS_DOWN) {}
    bool Update(const float& dt) override;
};

class CBaseControlDisabledState : public ControlState {
public:
    CBaseControlDisabledState() : ControlState(CS_DISABLED) {}
    bool Update(const float&) override { return true; }
};

class CBaseControlInitState : public ControlState {
public:
    CBaseControlInitState() : ControlState(CS_INIT) {}
    bool Update(const float& dt) override;
};

}  // namespace QX::HGENS
